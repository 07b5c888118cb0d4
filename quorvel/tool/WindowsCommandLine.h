#pragma once
// A program's words joined into the one command line that Windows hands a new process, quoted so
// that the program's C runtime (and CommandLineToArgvW) splits it into the same words again: a
// word with a blank or a quote, or an empty one, is put in quotes; inside them a quote is
// preceded by a backslash, and the backslashes before a quote or the closing quote are doubled.
// The program's own name is quoted the same way (a Windows path holds no quote).

#include <string>
#include <vector>

namespace quorvel {

std::string WindowsCommandLine(const std::vector<std::string>& words);

}  // namespace quorvel
