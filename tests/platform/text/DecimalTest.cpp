/*
 * Checks two ways of reading a decimal number from text. ParseDecimal gives a 32-bit integer: it
 * skips leading whitespace, takes one sign, stops at the first non-digit and gives 0 when no digit
 * follows, and larger values wrap modulo 2^32. ExactDecimal::Parse reads text the same way but
 * keeps the value exact, and the tests read that value back only through IsPositive, CompareWith
 * and Low8Bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/text/Decimal.h"

namespace ferrolin {
namespace {

TEST(Decimal, ReadsAsTheRunTimeDoes) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {{"12", 12}, {"  -7x", -7},   {"+3", 3}, {"abc", 0},
                 {"", 0},    {"\t\r\n 5", 5}, {"2a", 2}, {"- 1", 0}};
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

// 4294967298 is 2^32 + 2 and wraps to 2, 2^32 wraps to 0 and -(2^32 - 1) wraps to 1, while 2^31
// lands on the smallest 32-bit value.
TEST(Decimal, TheCommandLineFieldsKeepTheir32BitWrap) {
    EXPECT_EQ(ParseDecimal("4294967298"), 2);
    EXPECT_EQ(ParseDecimal("4294967296"), 0);
    EXPECT_EQ(ParseDecimal("-4294967295"), 1);
    EXPECT_EQ(ParseDecimal("2147483648"), std::numeric_limits<std::int32_t>::min());
}

TEST(ExactDecimal, ReadsLikeTheRunTimeAndNeverWraps) {
    struct Case {
        const char* text;
        // IsPositive is false for zero, for negatives and for text with no digits.
        bool positive;
        int againstTwo;  // the sign of CompareWith(2)
        // Low8Bits is the value modulo 256 as an unsigned byte, so 300 gives 44, -1 and -257 give
        // 255, and -256 gives 0.
        std::uint8_t low8;
    } cases[] = {
        {"2", true, 0, 2},
        {"1", true, -1, 1},
        {"3", true, 1, 3},
        {"  +2x", true, 0, 2},
        {"\t\r\n\v\f 0002", true, 0, 2},
        {"0", false, -1, 0},
        {"-0", false, -1, 0},
        {"000", false, -1, 0},
        {"", false, -1, 0},
        {"abc", false, -1, 0},
        {"- 1", false, -1, 0},
        {"-1", false, -1, 255},
        {"300", true, 1, 44},
        {"-256", false, -1, 0},
        {"-257", false, -1, 255},
        // Past 32 and 64 bits the value stays itself: a wrap would give 2, 0, 1 and 2.
        {"4294967298", true, 1, 2},
        {"4294967296", true, 1, 0},
        {"-4294967295", false, -1, 1},
        {"18446744073709551618", true, 1, 2},
        // 10^29 - 1 and -(10^20 - 1): 10^8 and up are multiples of 256.
        {"99999999999999999999999999999", true, 1, 255},
        {"-99999999999999999999", false, -1, 1},
    };
    for (const Case& c : cases) {
        const ExactDecimal value = ExactDecimal::Parse(c.text);
        EXPECT_EQ(value.IsPositive(), c.positive) << c.text;
        const int order = value.CompareWith(2);
        // Only the sign of CompareWith's result is checked, so the result is reduced to -1, 0 or 1
        // here.
        EXPECT_EQ((order > 0) - (order < 0), c.againstTwo) << c.text;
        EXPECT_EQ(value.Low8Bits(), c.low8) << c.text;
    }
}

// The last four cases sit on the 64-bit limits, where text one past a limit must still compare as
// larger or smaller rather than wrap.
TEST(ExactDecimal, ComparesWithAnyWholeNumber) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* text;
        std::int64_t other;
        int order;
    } cases[] = {
        {"-5", -5, 0},
        {"-5", -4, -1},
        {"-5", -6, 1},
        {"-5", 5, -1},
        {"5", -5, 1},
        {"10", 9, 1},
        {"9", 10, -1},
        {"19", 21, -1},
        {"-0", 0, 0},
        {"0", -1, 1},
        {"9223372036854775807", kMax, 0},
        {"9223372036854775808", kMax, 1},
        {"-9223372036854775808", kMin, 0},
        {"-9223372036854775809", kMin, -1},
    };
    for (const Case& c : cases) {
        const int order = ExactDecimal::Parse(c.text).CompareWith(c.other);
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.text << " against " << c.other;
    }
}

}  // namespace
}  // namespace ferrolin
