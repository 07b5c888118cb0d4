#pragma once
// The argument text after the program name, as the host's process start hands it over, in code
// page 932 like every text of the system.

#include <string>
#include <string_view>

namespace ferrolin {

// This process's argument text: on Linux its arguments (CommandLineFromArguments), on Windows
// the command line the system keeps for it (GetCommandLineW, CommandLineFromSystem).
std::string ProcessCommandLine(int argc, const char* const* argv);

// Arguments from a Unix process start, joined with single spaces. They arrive in UTF-8 and are
// converted; text that is not UTF-8, or holds a character code page 932 lacks, is taken as its
// bytes as they stand.
std::string CommandLineFromArguments(int argc, const char* const* argv);

// The text after the program name of a Windows command line, verbatim, as a Windows program's
// own start finds it: the program name ends at the first blank outside double quotation marks,
// and the blanks after it are skipped. Taken into code page 932 character by character, and only
// where a character's form reads back as itself: any other (〜 U+301C, ¥ U+00A5, a character
// the code page lacks) becomes '?', which no number field reads and which the output path's
// check refuses, so the host's fields keep their values and a path never names another file.
std::string CommandLineFromSystem(std::u16string_view commandLine);

}  // namespace ferrolin
