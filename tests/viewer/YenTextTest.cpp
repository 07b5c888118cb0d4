/*
 * Tests ParseReportYen and FormatYen. Parsing accepts only an optional minus sign followed by at
 * most 18 digits, and it reads an empty Amount as 0. Formatting groups digits in threes and marks
 * a negative value with △ instead of a minus sign, across the whole range of Yen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

TEST(YenTextTest, ReadsTheReportsAmountsExactly) {
    const struct {
        const char* text;
        Yen yen;
    } cases[] = {
        {"", 0},  // the writer's empty Amount for 0
        {"0", 0},
        {"1234567", 1234567},
        {"-17020000", -17020000},
        {"999999999999999999", 999999999999999999},
        {"-999999999999999999", -999999999999999999},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseReportYen(c.text), c.yen) << c.text;
}

TEST(YenTextTest, RefusesWhatTheWriterNeverWrites) {
    // Signs, spaces, separators, exponents, a full-width digit and stray letters are all refused.
    // So are 10^18 and its negative, the first values past the 18 nines accepted above.
    for (const char* text : {"+5", " 5", "5 ", "1.5", "1,000", "-", "--1", "1e3", "０", "12a",
                             "1000000000000000000", "-1000000000000000000"}) {
        EXPECT_EQ(ParseReportYen(text), std::nullopt) << text;
    }
}

TEST(YenTextTest, WritesThousandsSeparatorsAndTheAccountingSign) {
    const struct {
        Yen yen;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1, "△1"},
        {-999, "△999"},
        {-1234567, "△1,234,567"},
        {std::numeric_limits<Yen>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<Yen>::min(), "△9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatYen(c.yen), c.text) << c.yen;
}

}  // namespace
}  // namespace ferrolin::view
