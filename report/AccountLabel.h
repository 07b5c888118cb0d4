#pragma once
// An account's name as the report's label: without the strings of NameRemovalTable.

#include <string>
#include <string_view>

namespace ferrolin {

// A byte search, like the other keyword searches of the host's texts: the strings are tried in
// table order at every byte, so a match may also begin inside a double-byte character.
std::string CleanAccountName(std::string_view name);

}  // namespace ferrolin
