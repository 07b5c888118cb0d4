#pragma once
// Reads the text of a UI script into actions.

#include <string>
#include <vector>

#include "gui/script/ScriptBackend.h"
#include "platform/result/Result.h"

namespace ferrolin {

// The script's actions, or a failure naming its first malformed line ("3 行目: ...").
Result<std::vector<ScriptBackend::Action>> ParseScript(const std::string& utf8Script);

}  // namespace ferrolin
