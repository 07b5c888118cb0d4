/*
 * Pins how statement settings text is parsed. TextSetsInputMode and TextSetsNote report whether
 * their key carries a non-zero value. FillNoteDisplayFlags writes one byte per Note section, in
 * order, from that section's Disp value. Values are read as exact decimal integers, so a huge or
 * very negative number never wraps to zero and zero never wraps to non-zero. The flag bytes then
 * keep only the low eight bits of the exact value.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "aggregation/StatementSettings.h"
#include "host/HostStatementStore.h"

namespace ferrolin {
namespace {

// The value is read after the first "=" that follows the key, even on a later line, so
// "InputMode\r\nLevel=5" counts as set. With no "=" at all, the key is unset. Leading blanks
// before the digits are skipped.
TEST(TextSetsInputMode, ValueAfterTheFirstEqualsSign) {
    struct Case {
        std::string text;
        bool set;
    } cases[] = {
        {"[Setting]\r\nInputMode=1\r\n", true},
        {"InputMode=0\r\n", false},
        {"InputMode=\r\nOther=1\r\n", false},  // empty value
        {"InputMode=-2", false},
        {"InputMode= 3", true},
        {"Mode=1\r\n", false},
        // The key ends its line; the first "=" after it belongs to the next setting.
        {"InputMode\r\nLevel=5\r\n", true},
        {"InputMode", false},
        {"", false},
        // Taken exactly: no 32-bit wrap turns a set value off or an unset one on.
        {"InputMode=4294967296\r\n", true},
        {"InputMode=-4294967295\r\n", false},
        {"InputMode=-0", false},
        {"InputMode=000", false},
        {"InputMode=0001", true},
        {"InputMode=99999999999999999999999999999\r\n", true},
    };
    for (const Case& c : cases) EXPECT_EQ(TextSetsInputMode(c.text), c.set) << c.text;
}

// The value must follow "Note=" directly. Digits are read up to the first other byte, so
// "Note=2abc" is set, while "Note=\r\n5" is not. "Notes" is not the key.
TEST(TextSetsNote, ValueRightAfterTheKey) {
    struct Case {
        std::string text;
        bool set;
    } cases[] = {
        {"Note=1\r\n", true},
        {"A=0\r\nNote=2\r\n", true},
        {"Note=0", false},
        {"Note=", false},
        {"X=1\r\nNote=", false},
        {"Note= 1", true},
        {"Note=2abc", true},
        {"Note=\r\n5", false},
        {"Notes=1", false},
        {"", false},
        // Taken exactly, as InputMode is.
        {"Note=4294967296", true},
        {"Note=-4294967295", false},
        {"Note=18446744073709551616", true},
        {"Note=-18446744073709551615", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TextSetsNote(c.text), c.set) << c.text;
}

using Flags = std::array<std::uint8_t, kNoteDisplayFlagCount>;

// Starts from all zeros, so untouched bytes read as 0.
Flags FlagsOf(const std::string& text) {
    Flags flags{};
    FillNoteDisplayFlags(text, flags);
    return flags;
}

TEST(FillNoteDisplayFlags, OneByteForEachSection) {
    Flags expected{};
    expected[0] = 1;
    expected[2] = 1;
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=1\r\n[Note_02]\r\nDisp=0\r\n[Note_03]\r\nDisp=1\r\n"),
              expected);
}

TEST(FillNoteDisplayFlags, ASectionWithoutDispTakesTheNextOne) {
    Flags expected{};
    expected[0] = 7;  // section 01 takes section 02's value
    expected[1] = 9;  // section 03's value moves up
    EXPECT_EQ(FlagsOf("[Note_01]\r\nX=1\r\n[Note_02]\r\nDisp=7\r\n[Note_03]\r\nDisp=9\r\n"),
              expected);
}

// -1 becomes 255, its low eight bits in two's complement.
TEST(FillNoteDisplayFlags, LowEightBitsAndTheEnds) {
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=300\r\n")[0], 44);
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=-1\r\n")[0], 255);
    // The low 8 bits of the exact value: 2^32 + 1, 10^29 - 1 (10^8 and up are multiples of 256),
    // -(2^64 + 1), -(10^20 - 1).
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=4294967297\r\n")[0], 1);
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=99999999999999999999999999999\r\n")[0], 255);
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=-18446744073709551617\r\n")[0], 255);
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=-99999999999999999999\r\n")[0], 1);
    // An empty value gives 0, and a section header that never closes writes nothing.
    EXPECT_EQ(FlagsOf("[Note_01]\r\nDisp=")[0], 0);
    EXPECT_EQ(FlagsOf(""), Flags{});
    EXPECT_EQ(FlagsOf("[Note_"), Flags{});

    std::string many;
    // Sections numbered 10 to 69 still fill from byte 0, since bytes follow section order, not
    // section numbers; 60 sections cover every flag.
    for (int i = 0; i < 60; ++i) many += "[Note_" + std::to_string(10 + i) + "]\r\nDisp=3\r\n";
    Flags all;
    all.fill(3);
    EXPECT_EQ(FlagsOf(many), all);
}

// Bytes with no matching section keep their earlier value, so callers must clear the array first.
TEST(FillNoteDisplayFlags, LeavesBytesWithoutSection) {
    Flags flags;
    flags.fill(0xEE);
    FillNoteDisplayFlags("[Note_01]\r\nDisp=1\r\n", flags);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0xEE);
}

}  // namespace
}  // namespace ferrolin
