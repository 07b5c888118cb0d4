#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/Cp932.h"
#include "platform/text/FixedText.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

using test::Hex;
using test::Sjis;

// 表 is 95 5C: its trail byte is the backslash byte, and must never count as one.
const std::string kHyou = "\x95\x5C";

TEST(Cp932Walk, TrailByteBackslashIsNoSeparator) {
    const std::string path = "C:\\" + kHyou + "\\" + kHyou;
    EXPECT_EQ(FindLastChar(path, '\\'), 5u);
    EXPECT_EQ(FindFirstChar(path, '\\', 3), 5u);
    EXPECT_FALSE(EndsWithChar(path, '\\'));
    EXPECT_TRUE(EndsWithChar(path + "\\", '\\'));
    EXPECT_TRUE(IsDoubleByteAt(path, 6));
    EXPECT_TRUE(IsDoubleByteAt(path, 7));
    EXPECT_FALSE(IsDoubleByteAt(path, 5));
}

TEST(Cp932Walk, LeadByteAtTheEndStandsAlone) {
    const std::string text = "ab\x88";
    EXPECT_EQ(CharLengthAt(text, 2), 1u);
    EXPECT_FALSE(IsDoubleByteAt(text, 2));
    EXPECT_EQ(CutToWholeChars(text, 3), text);
}

TEST(Cp932Walk, CutNeverSplitsACharacter) {
    const std::string text = "a" + Sjis("亜亜");  // 61 88 9F 88 9F
    EXPECT_EQ(Hex(CutToWholeChars(text, 2)), "61");
    EXPECT_EQ(Hex(CutToWholeChars(text, 3)), "61 88 9F");
    EXPECT_EQ(Hex(CutToWholeChars(text, 4)), "61 88 9F");
    EXPECT_EQ(CutToWholeChars(text, 10), text);
    // A lead byte that ends the text stands alone: kept when it fits, never taken with nothing.
    EXPECT_EQ(Hex(CutToWholeChars("a\x88", 2)), "61 88");
    EXPECT_EQ(Hex(CutToWholeChars("ab\x88", 2)), "61 62");
    EXPECT_EQ(CutToWholeChars(text, 0), "");
}

TEST(Cp932Conversion, RoundTripsAndRefusesWhatHasNoForm) {
    EXPECT_EQ(Hex(Sjis("決算書")), "8C 88 8E 5A 8F 91");
    EXPECT_EQ(Cp932ToUtf8("\x8C\x88\x8E\x5A\x8F\x91").value(), "決算書");
    EXPECT_FALSE(Cp932ToUtf8("\x81").has_value());              // lone lead byte
    EXPECT_FALSE(Utf8ToCp932("\xF0\x9F\x98\x80").has_value());  // an emoji
    EXPECT_EQ(Cp932ToUtf8Lossy("a\x81"), "a\xEF\xBF\xBD");
}

TEST(Cp932Conversion, TheSingleBytesOnlyWindowsDecodesConvertBothWays) {
    struct Case {
        std::string cp932;
        std::string utf8;
    } cases[] = {
        {"\x80", "\u0080"},
        {"\xA0", "\uF8F0"},
        {"\xFD", "\uF8F1"},
        {"\xFE", "\uF8F2"},
        {"\xFF", "\uF8F3"},
        {"a\x80z\xFD\xFE\xFF", "a\u0080z\uF8F1\uF8F2\uF8F3"},
        {kHyou + "\xA0" + Sjis("決算書") + "\xFF", "表\uF8F0決算書\uF8F3"},
        // After a lead byte they are trail bytes: 81 80 is the division sign, 81 A0 a square.
        {"\x81\x80\x81\xA0", "÷□"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << Hex(c.cp932);
        EXPECT_EQ(Cp932ToUtf8Lossy(c.cp932), c.utf8) << Hex(c.cp932);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << Hex(c.cp932);
        EXPECT_EQ(NameToCp932(c.utf8), c.cp932) << Hex(c.cp932);
        const std::optional<std::u16string> utf16 = Cp932ToUtf16(c.cp932);
        ASSERT_TRUE(utf16.has_value()) << Hex(c.cp932);
        EXPECT_EQ(Utf16ToCp932(*utf16), c.cp932) << Hex(c.cp932);
        EXPECT_EQ(Utf16NameToCp932(*utf16), c.cp932) << Hex(c.cp932);
    }
}

// glibc's nine one-way mappings: the character encodes, its bytes decode to another character,
// so a name holding it is refused.
TEST(Cp932Conversion, OneWayMappingsEncodeButNamesRefuseThem) {
    struct Case {
        char16_t point;
        std::string cp932;
        char16_t decoded;
    } cases[] = {
        {u'\u00A5', "\x5C", u'\\'},         {u'\u203E', "\x7E", u'~'},
        {u'\u2014', "\x81\x5C", u'\u2015'}, {u'\u00A2', "\x81\x91", u'\uFFE0'},
        {u'\u00A3', "\x81\x92", u'\uFFE1'}, {u'\u00AC', "\x81\xCA", u'\uFFE2'},
        {u'\u2016', "\x81\x61", u'\u2225'}, {u'\u2212', "\x81\x7C", u'\uFF0D'},
        {u'\u301C', "\x81\x60", u'\uFF5E'},
    };
    for (const Case& c : cases) {
        const std::u16string point(1, c.point);
        const std::u16string decoded(1, c.decoded);
        EXPECT_EQ(Utf16ToCp932(point), c.cp932) << Hex(c.cp932);
        EXPECT_EQ(Cp932ToUtf16(c.cp932), decoded) << Hex(c.cp932);
        EXPECT_EQ(Utf16NameToCp932(point), std::nullopt) << Hex(c.cp932);
        // What it decodes to is the character's own code, which a name keeps.
        EXPECT_EQ(Utf16NameToCp932(decoded), c.cp932) << Hex(c.cp932);
    }
    EXPECT_EQ(Utf8ToCp932("prog\u301Cx"), "prog\x81\x60x");
    EXPECT_EQ(NameToCp932("prog\u301Cx"), std::nullopt);
    EXPECT_EQ(NameToCp932("C:\u00A5data"), std::nullopt);  // would hold a separator
}

// Across the whole plane only those nine characters convert but do not come back.
TEST(Cp932Conversion, NamesRefuseExactlyTheCharactersThatDoNotComeBack) {
    int refused = 0;
    for (char32_t point = 0; point < 0x10000; ++point) {
        const std::u16string text(1, static_cast<char16_t>(point));
        const std::optional<std::string> any = Utf16ToCp932(text);
        const std::optional<std::string> name = Utf16NameToCp932(text);
        if (name) {
            ASSERT_EQ(name, any);
            ASSERT_EQ(Cp932ToUtf16(*name), text);
        } else if (any) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 9);
}

TEST(Cp932Conversion, NamesFromTheSystem) {
    struct Case {
        std::string utf8;
        std::optional<std::string> cp932;
    } cases[] = {
        {"/home/山田/決算書 2024.xml",
         "/home/" + Sjis("山田") + "/" + Sjis("決算書") + " 2024.xml"},
        {"表～ｶﾅ①Ⅰ", Sjis("表～ｶﾅ①Ⅰ")},  // a 5C trail byte, FF5E, half-width kana, NEC rows
        {"", ""},
        {"a\U0001F600", std::nullopt},  // beyond the plane
        {"a\xE8\xA1", std::nullopt},    // a cut character
        {"\u00A5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameToCp932(c.utf8), c.cp932) << c.utf8;
    }
    EXPECT_EQ(Utf16NameToCp932(u"山田\\決算書.xml"), Sjis("山田") + "\\" + Sjis("決算書") + ".xml");
}

TEST(Cp932Conversion, Utf16RefusesSurrogatesAndDecodesStrictly) {
    EXPECT_EQ(Cp932ToUtf16(Sjis("決算書") + "\xA0"), u"決算書\uF8F0");
    EXPECT_EQ(Cp932ToUtf16("a\x81"), std::nullopt);
    EXPECT_EQ(Cp932ToUtf16("\x85\x40"), std::nullopt);
    for (const std::u16string& utf16 : {std::u16string(u"\U0001F600"), std::u16string(1, u'\xD800'),
                                        std::u16string{u'a', u'\xDC00'}}) {
        EXPECT_EQ(Utf16ToCp932(utf16), std::nullopt);
        EXPECT_EQ(Utf16NameToCp932(utf16), std::nullopt);
    }
}

TEST(Cp932Conversion, WhatHasNoMappingStaysRefused) {
    for (const std::string cp932 : {"\x81", "\x81\xFD", "\xFD\x81", "\xFDz\x81\x7F"}) {
        EXPECT_EQ(Cp932ToUtf8(cp932), std::nullopt) << Hex(cp932);
    }
    for (const std::string utf8 : {"\u0081", "\uF8EF", "\uF8F4", "\xE3\x81\u0080", "\xEF\xA3"}) {
        EXPECT_EQ(Utf8ToCp932(utf8), std::nullopt) << Hex(utf8);
    }
    // For display the lead byte that forms no character is replaced and the byte after it is
    // read on its own.
    EXPECT_EQ(Cp932ToUtf8Lossy("\x81\xFD"), "\uFFFD\uF8F1");
    EXPECT_EQ(Cp932ToUtf8Lossy("\xFD\x81"), "\uF8F1\uFFFD");
}

TEST(Cp932Pairs, ExactlyThePairsThatConvert) {
    // Windows' table has 9,604 double-byte characters (the user-defined area included).
    int pairs = 0;
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const bool isChar = IsDoubleByteChar(static_cast<unsigned char>(lead),
                                                 static_cast<unsigned char>(trail));
            pairs += isChar ? 1 : 0;
            if (!IsLeadByte(static_cast<unsigned char>(lead))) {
                EXPECT_FALSE(isChar) << lead;
                continue;
            }
            const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
            ASSERT_EQ(isChar, Cp932ToUtf8(pair).has_value()) << Hex(pair);
        }
    }
    EXPECT_EQ(pairs, 9604);
    struct Case {
        unsigned char lead, trail;
        bool isChar;
    } cases[] = {
        {0x81, 0x40, true},  {0x88, 0x9F, true},  {0x95, 0x5C, true},  {0xF0, 0x40, true},
        {0xF9, 0xFC, true},  {0xFC, 0x4B, true},  {0x83, 0xD7, false}, {0x81, 0x7F, false},
        {0x85, 0x40, false}, {0xFC, 0x4C, false}, {0x83, 0x3C, false}, {0xEF, 0x40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDoubleByteChar(c.lead, c.trail), c.isChar)
            << int(c.lead) << " " << int(c.trail);
}

TEST(FullWidth, MapsHalfWidthAndKeepsDoubleByte) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"AB 1", Sjis("ＡＢ　１")},
        {"\\~\"'", "\x81\x5F\x81\x60\xFA\x57\xFA\x56"},  // the code page's own choices
        {Sjis("ｶﾞﾊﾟｳﾞ"), Sjis("ガパヴ")},
        {Sjis("ﾜﾞｱﾟ"), Sjis("ワ゛ア゜")},  // no composed form: spacing marks
        {Sjis("ｯﾞ"), Sjis("ッ゛")},
        {Sjis("ﾃﾞﾄﾞﾂﾞ"), Sjis("デドヅ")},
        {Sjis("ｰ｡"), Sjis("ー。")},
        {kHyou + "A", kHyou + Sjis("Ａ")},
        {"\t", "\t"},
        // Single bytes that are neither ASCII nor katakana stay as they are.
        {"\x80\xA0\xFD\xFE\xFF", "\x80\xA0\xFD\xFE\xFF"},
        {"A\xFD", Sjis("Ａ") + "\xFD"},
        {"\xFD\xDE", "\xFD" + Sjis("゛")},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(ToFullWidth(c.in)), Hex(c.out)) << Hex(c.in);
}

TEST(FixedText, HoldsItsCodePageBytes) {
    static constexpr FixedText kCaption{"決算書"};
    EXPECT_EQ(Hex(kCaption.Cp932()), "8C 88 8E 5A 8F 91");
    EXPECT_EQ(&kCaption.Cp932(), &kCaption.Cp932());  // converted once
}

}  // namespace
}  // namespace ferrolin
