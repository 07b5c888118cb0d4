#pragma once
// An account's name as the report's label: without the strings of NameRemovalTable.

#include <string>
#include <string_view>

namespace ferrolin {

// The strings are tried in table order at every byte, as the host's names may put them anywhere.
std::string CleanAccountName(std::string_view name);

}  // namespace ferrolin
