#pragma once
// Keys as the dialogs' key handling names them (the window model's virtual keys), from wx codes.

#include <optional>

namespace ferrolin {

// The virtual key of a wx key code (wxKeyEvent::GetKeyCode); nullopt for a key that has none.
std::optional<int> VirtualKeyOf(int wxKeyCode);

}  // namespace ferrolin
