// The command line that launch hands a program on Windows splits into the same words again by
// the C runtime's rules (a word with blanks or quotes quoted, backslashes doubled only before a
// quote). The round trip through a real program is the Windows launch test's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/tool/WindowsCommandLine.h"

namespace quorvel {
namespace {

TEST(WindowsCommandLine, QuotesWhatTheRuntimeWouldSplitOrLose) {
    const struct {
        std::vector<std::string> words;
        std::string line;
    } cases[] = {
        {{"prog.exe", "100,1024,7,"}, "prog.exe 100,1024,7,"},
        {{"C:\\Program Files\\p.exe", "a b"}, "\"C:\\Program Files\\p.exe\" \"a b\""},
        {{"p", ""}, "p \"\""},
        {{"p", "x\"y"}, "p \"x\\\"y\""},
        // Backslashes stand as they are, except before a quote, written or closing.
        {{"p", "C:\\out\\r.xml"}, "p C:\\out\\r.xml"},
        {{"p", "C:\\my dir\\"}, "p \"C:\\my dir\\\\\""},
        {{"p", "a\\\"b c"}, "p \"a\\\\\\\"b c\""},
        {{"p", "tab\there"}, "p \"tab\there\""},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowsCommandLine(c.words), c.line) << c.line;
}

}  // namespace
}  // namespace quorvel
