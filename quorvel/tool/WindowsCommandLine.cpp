/*
 * Joins words into one Windows command line, one space apart; a plain word goes as it is, any
 * other is quoted, and each run of backslashes is held back until the next character decides how
 * many are written.
 */
#include "quorvel/tool/WindowsCommandLine.h"

#include <cstddef>

namespace quorvel {
namespace {

void AppendQuoted(const std::string& word, std::string* line) {
    if (!word.empty() && word.find_first_of(" \t\n\v\"") == std::string::npos) {
        *line += word;
        return;
    }
    line->push_back('"');
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each stands for half of what is written.
        line->append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line->push_back(c);
    }
    line->append(2 * backslashes, '\\');
    line->push_back('"');
}

}  // namespace

std::string WindowsCommandLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line.push_back(' ');
        AppendQuoted(word, &line);
    }
    return line;
}

}  // namespace quorvel
