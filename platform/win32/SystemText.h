#pragma once
// What Windows hands a program as text, taken in UTF-16 and given back in UTF-8: the arguments
// and the environment. Never through the ANSI code page, which would turn a name it cannot hold
// into question marks. Plain C++ types only (see WideText.h).

#include <optional>
#include <string>
#include <vector>

namespace ferrolin {

// The arguments after the program's name, split by Windows' own rules (CommandLineToArgvW); none
// when the command line cannot be read or an argument is not Unicode text.
std::optional<std::vector<std::string>> ProgramArguments();
// The value of an environment variable; none when it is unset or not Unicode text.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace ferrolin
