#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// glibc's "CP932" on its own, as the system used it before the Windows-only bytes.
std::optional<std::string> Glibc(const char* to, const char* from, std::string_view input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(input.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Cp932Conversion, EveryOtherByteAndPairConvertsAsGlibcDoes) {
    std::vector<std::string> samples;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) continue;
        samples.emplace_back(1, static_cast<char>(byte));
    }
    // Lead bytes from each block of the table (symbols, level 1 and 2 kanji, the NEC and IBM
    // extensions, the user-defined area), each with every byte after it.
    for (int lead :
         {0x81, 0x82, 0x87, 0x88, 0x9F, 0xE0, 0xEA, 0xED, 0xEE, 0xF0, 0xF9, 0xFA, 0xFC}) {
        for (int trail = 0; trail < 256; ++trail) {
            samples.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    for (const std::string& cp932 : samples) {
        const auto utf8 = Cp932ToUtf8(cp932);
        ASSERT_EQ(utf8, Glibc("UTF-8", "CP932", cp932)) << Hex(cp932);
        if (utf8) {
            EXPECT_EQ(Cp932ToUtf8Lossy(cp932), *utf8) << Hex(cp932);
            EXPECT_EQ(Utf8ToCp932(*utf8), Glibc("CP932", "UTF-8", *utf8)) << Hex(cp932);
        } else if (cp932.size() == 2) {
            EXPECT_EQ(Cp932ToUtf8Lossy(cp932), "\uFFFD" + Cp932ToUtf8Lossy(cp932.substr(1)))
                << Hex(cp932);
        }
    }
}

// UTF-8 of one code point, as a text would hold it (surrogates too, which are not UTF-8).
std::string Utf8Of(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// Texts convert character by character from a table filled as characters are met: each
// character of the Basic Multilingual Plane, met once and again inside texts, converts as
// glibc converts it (the five Windows-only characters aside), and what glibc refuses stays
// refused wherever it stands.
TEST(Cp932Conversion, EveryCharacterOfTheBasicPlaneEncodesAsGlibcDoes) {
    const std::vector<char32_t> windowsOnly = {0x80, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3};
    for (int pass = 0; pass < 2; ++pass) {
        for (char32_t point = 0; point < 0x10000; ++point) {
            if (std::find(windowsOnly.begin(), windowsOnly.end(), point) != windowsOnly.end())
                continue;
            const std::string utf8 = Utf8Of(point);
            const auto expected = Glibc("CP932", "UTF-8", utf8);
            ASSERT_EQ(Utf8ToCp932(utf8), expected) << Hex(utf8);
            const std::string text = "A" + utf8 + "\xE8\xA1\xA8" + utf8;  // A, the point, 表
            ASSERT_EQ(Utf8ToCp932(text), Glibc("CP932", "UTF-8", text)) << Hex(text);
        }
    }
    // Sequences that are not characters of the plane: a four-byte character, an overlong form,
    // a cut character, a stray trail byte.
    for (const std::string utf8 :
         {"\xF0\x9F\x98\x80", "\xE0\x80\xAF", "\xC0\xAF", "\xE8\xA1", "\x80", "a\xE8"}) {
        EXPECT_EQ(Utf8ToCp932(utf8), std::nullopt) << Hex(utf8);
        EXPECT_EQ(Glibc("CP932", "UTF-8", utf8), std::nullopt) << Hex(utf8);
    }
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
