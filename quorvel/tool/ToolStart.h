#pragma once
// How the tool takes its words and writes its output on this system. On Windows the words come
// from the wide command line (main's arguments there hold the ANSI code page, which cannot carry
// every path), and the standard streams are switched to bytes: a line ends in "\n" on both
// systems, so the lines of `launch` and the text of `schema` are the same bytes everywhere.

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The words after the tool's name, in UTF-8; nullopt when the command line is no valid text.
std::optional<std::vector<std::string>> ToolWords(int argc, char** argv);

void WriteStandardStreamsAsBytes();

}  // namespace quorvel
