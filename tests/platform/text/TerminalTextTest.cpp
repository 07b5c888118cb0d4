#include <gtest/gtest.h>

#include <string>

#include "platform/text/TerminalText.h"

namespace ferrolin {
namespace {

TEST(TerminalText, ShowsControlBytesAndKeepsTheRest) {
    using namespace std::string_literals;
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"plain C:\\out\\report.xml", "plain C:\\out\\report.xml"},  // backslashes stay
        {"\x1B]0;title\x07\x1B[2J", "\\x1B]0;title\\x07\\x1B[2J"},
        {"a\nb\r\tc"s + '\0' + "d", "a\\x0Ab\\x0D\\x09c\\x00d"},
        {"del\x7F~ ", "del\\x7F~ "},
        {"\\x1B", "\\x1B"},  // already shown: unchanged, so showing twice does no harm
        // UTF-8 characters stay whole, also those whose later bytes lie in 0x80-0x9F.
        {"決算書 ＡＢＣ ｱ é €", "決算書 ＡＢＣ ｱ é €"},
        // The C1 controls as UTF-8 characters (U+0080, CSI U+009B), and U+00A0 after them.
        {"\xC2\x80\xC2\x9B"
         "2J\xC2\xA0",
         "\\xC2\\x80\\xC2\\x9B2J\xC2\xA0"},
        // 8-bit C1 controls outside any character; other stray bytes of broken UTF-8 stay.
        {"\x9B"
         "2J \x85 \xFF \xE3\x81",
         "\\x9B2J \\x85 \xFF \xE3\\x81"},
        // Overlong forms, surrogates and a cut character are no characters: their 0x80-0x9F
        // bytes are shown.
        {"\xC1\x9B \xE0\x80\x9B \xED\xA0\x80 \xF4\x90\x80\x80 \xE6\xB1",
         "\xC1\\x9B \xE0\\x80\\x9B \xED\xA0\\x80 \xF4\\x90\\x80\\x80 \xE6\xB1"},
        {"𝄞 \xF0\x9F\x98\x80", "𝄞 \xF0\x9F\x98\x80"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace ferrolin
