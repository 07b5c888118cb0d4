/*
 * Tests CopyEntryName, which copies a name field into a buffer of kEntryNameBytes plus a
 * terminator; the cases expect at most thirty bytes, cut only between whole double-byte
 * characters. Cut builds a zero-padded 57-byte field and returns the copied bytes up to the first
 * NUL. The cases compare hex dumps so that differing bytes can be read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aggregation/EntryName.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

std::string Cut(const std::string& name) {
    char field[57] = {};
    std::memcpy(field, name.data(), std::min(name.size(), sizeof field));
    char entry[kEntryNameBytes + 1];
    // The 0x7F fill makes the check below fail if CopyEntryName leaves the terminator slot
    // unwritten.
    std::memset(entry, 0x7F, sizeof entry);
    CopyEntryName(entry, field, sizeof field);
    EXPECT_EQ(entry[kEntryNameBytes], '\0');
    // strnlen is bounded by the buffer, so a missing terminator cannot lead the read past it.
    return std::string(entry, strnlen(entry, sizeof entry));
}

// With a29 plus a two-byte character, the character would take bytes 30 and 31, so it is dropped
// and 29 bytes remain. With a28 plus ai, the character ends exactly at byte 30 and is kept, even
// though its trail byte lies in the lead range, so bytes are paired from the start.
TEST(CopyEntryName, CutsAtThirtyBytesByCharacter) {
    const std::string a28(28, 'a');
    const std::string a29(29, 'a');
    const std::string kanji = "\x8A\xBF";  // 漢
    const std::string ai = "\x88\x9F";     // 亜: its trail byte lies in the lead byte range
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"short", "abc", "abc"},
        {"exactly 30", std::string(30, 'b'), std::string(30, 'b')},
        {"longer single bytes", std::string(40, 'c'), std::string(30, 'c')},
        {"double-byte character at bytes 30 and 31", a29 + kanji, a29},
        {"30th byte is the trail byte of a character", a28 + ai + "zz", a28 + ai},
        {"trail 5C is no backslash", a28 + "\x95\x5C" + "x", a28 + "\x95\x5C"},
        {"whole field of double-byte characters",
         [&] {
             std::string s;
             // 28 two-byte characters fill 56 of the field's 57 bytes; the expected result keeps
             // 15 of them, 30 bytes.
             for (int i = 0; i < 28; ++i) s += ai;
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 15; ++i) s += ai;
             return s;
         }()},
        {"half-width katakana are single bytes", std::string(31, '\xB1'), std::string(30, '\xB1')},
        // The host's bytes stay; the report writer leaves out what is not a character.
        {"lone lead byte ending a short name stays", "ab\x8A", "ab\x8A"},
        {"lone lead byte as the 30th and last byte stays", a29 + "\x8A", a29 + "\x8A"},
        {"lead byte before a byte that makes no character", a28 + "\x83\xD7", a28 + "\x83\xD7"},
    };
    for (const Case& c : cases) EXPECT_EQ(test::Hex(Cut(c.in)), test::Hex(c.out)) << c.name;
}

// The field has no NUL; the length passed in bounds the read, and the copy is still terminated.
TEST(CopyEntryName, ReadsAFieldWithoutTerminatorOnlyToItsEnd) {
    char field[4] = {'w', 'x', 'y', 'z'};
    char entry[kEntryNameBytes + 1];
    CopyEntryName(entry, field, sizeof field);
    EXPECT_STREQ(entry, "wxyz");
}

}  // namespace
}  // namespace ferrolin
