#pragma once
// The strings that are removed from account names before they become labels, in the order in
// which they are tried at each byte of the name: their code page 932 bytes.

#include <array>
#include <string_view>

namespace ferrolin {

const std::array<std::string_view, 11>& NameRemovalTable();

}  // namespace ferrolin
