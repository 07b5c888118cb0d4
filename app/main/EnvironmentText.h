#pragma once
// A variable of the process's environment as native text (UTF-8 on both systems), so that a path
// in it names the file the user wrote: on Windows the C runtime's getenv gives the value through
// the ANSI code page, where a character it lacks becomes '?'.

#include <string>

namespace ferrolin {

// Empty when the variable is unset (or, on Windows, holds no well-formed UTF-16).
std::string EnvironmentText(const char* name);

}  // namespace ferrolin
