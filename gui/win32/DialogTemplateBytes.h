#pragma once
// A dialog's template as the system's dialog manager reads it (the extended template: header,
// font, then each control aligned to four bytes), built in memory from the model's template, so
// the model stays the one source of every dialog's layout.

#include <cstdint>
#include <vector>

#include "gui/win32/NativeDialog.h"

namespace ferrolin {

// In 16-bit words, aligned as CreateDialogIndirectParamW needs.
std::vector<std::uint16_t> DialogTemplateBytes(const NativeDialogSpec& spec);

}  // namespace ferrolin
