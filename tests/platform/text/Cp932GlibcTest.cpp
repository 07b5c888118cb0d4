// The conversions against glibc's iconv "CP932" at run time, the independent oracle on Linux: the
// table was generated from it, and these tests would catch a table that no longer matches it or
// a conversion that reads the table wrongly. Left out of a build without iconv.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Cp932.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

using test::Hex;

// glibc's "CP932" on its own, without the Windows-only bytes.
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

// Each character of the Basic Multilingual Plane, alone and inside a text, converts as glibc
// converts it (the five Windows-only characters aside), in UTF-8 and in UTF-16 alike; what glibc
// refuses stays refused wherever it stands.
TEST(Cp932Conversion, EveryCharacterOfTheBasicPlaneEncodesAsGlibcDoes) {
    const std::vector<char32_t> windowsOnly = {0x80, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3};
    for (char32_t point = 0; point < 0x10000; ++point) {
        if (std::find(windowsOnly.begin(), windowsOnly.end(), point) != windowsOnly.end()) continue;
        const std::string utf8 = Utf8Of(point);
        const auto expected = Glibc("CP932", "UTF-8", utf8);
        ASSERT_EQ(Utf8ToCp932(utf8), expected) << Hex(utf8);
        ASSERT_EQ(Utf16ToCp932(std::u16string(1, static_cast<char16_t>(point))), expected)
            << Hex(utf8);
        const std::string text = "A" + utf8 + "\xE8\xA1\xA8" + utf8;  // A, the point, 表
        ASSERT_EQ(Utf8ToCp932(text), Glibc("CP932", "UTF-8", text)) << Hex(text);
    }
    // Sequences that are not characters of the plane: a four-byte character, an overlong form,
    // a cut character, a stray trail byte.
    for (const std::string utf8 :
         {"\xF0\x9F\x98\x80", "\xE0\x80\xAF", "\xC0\xAF", "\xE8\xA1", "\x80", "a\xE8"}) {
        EXPECT_EQ(Utf8ToCp932(utf8), std::nullopt) << Hex(utf8);
        EXPECT_EQ(Glibc("CP932", "UTF-8", utf8), std::nullopt) << Hex(utf8);
    }
}

}  // namespace
}  // namespace ferrolin
