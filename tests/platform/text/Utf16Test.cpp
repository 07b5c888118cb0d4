/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions, each of which gives a result
 * that tests false when its input is not valid text.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf16.h"

namespace ferrolin {
namespace {

TEST(Utf16, RoundTripsEveryKindOfSequence) {
    const std::string text =
        "C:\\out\\決算書 \xC2\xA5 \xF0\x9F\x93\x84.xml";  // ¥ and a plane-1 character
    const auto wide = Utf8ToUtf16(text);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, u"C:\\out\\決算書 \u00A5 \U0001F4C4.xml");
    EXPECT_EQ(Utf16ToUtf8(*wide), text);
}

TEST(Utf16, RefusesWhatIsNotText) {
    for (const std::string bad :
         {"\x80", "\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(Utf8ToUtf16(bad)) << testing::PrintToString(bad);
    }
    for (const std::u16string& bad : {std::u16string(1, u'\xD800'), std::u16string(1, u'\xDC00'),
                                      std::u16string{u'\xD800', u'a'}}) {
        EXPECT_FALSE(Utf16ToUtf8(bad));
    }
}

}  // namespace
}  // namespace ferrolin
