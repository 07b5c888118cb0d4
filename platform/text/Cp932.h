#pragma once
// Code page 932 text: every text inside the system is a byte string in this code page. These
// helpers walk such texts by character (a lead byte and the byte after it are one step, whatever
// that byte is; a lead byte that ends the text stands alone), so a trail byte 0x5C is never taken
// for a backslash and a double-byte character is never cut. Conversion to and from UTF-8 happens
// only at the edges (display, Unix paths, fixtures).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// 0x81-0x9F and 0xE0-0xFC. Inline: every walk by character asks it at each byte.
inline bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
// 0x40-0x7E and 0x80-0xFC.
bool IsTrailByte(unsigned char byte);
// True when the two bytes are one double-byte character of Windows' table (the user-defined area
// F040-F9FC included); a lead byte followed by any other byte is half a character there.
bool IsDoubleByteChar(unsigned char lead, unsigned char trail);

// Bytes of the character that starts at `pos`: 2 for a lead byte with a byte after it, else 1.
std::size_t CharLengthAt(std::string_view text, std::size_t pos);
// True when the byte at `index` is the first or the second byte of a double-byte character.
bool IsDoubleByteAt(std::string_view text, std::size_t index);
// Byte index of the last (first from `from`) single-byte character `c`, by character; npos if none.
std::size_t FindLastChar(std::string_view text, char c);
std::size_t FindFirstChar(std::string_view text, char c, std::size_t from = 0);
// True when the text's last character is the single-byte character `c`.
bool EndsWithChar(std::string_view text, char c);
// The longest prefix of whole characters that holds at most `maxBytes` bytes, and its length
// (which copies names into fixed fields without making a string).
std::string CutToWholeChars(std::string_view text, std::size_t maxBytes);
std::size_t WholeCharsPrefix(std::string_view text, std::size_t maxBytes);

// Strict conversions with Windows' table, the project's own (Cp932Table.h): glibc's iconv
// "CP932", plus the single bytes that Windows decodes and glibc does not (80 <-> U+0080,
// A0 <-> U+F8F0, FD FE FF <-> U+F8F1-U+F8F3); nullopt when a byte sequence or a character has no
// counterpart. Encoding takes the one-way mappings too (U+00A5 ¥ becomes 5C).
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
// The same into `out`, reusing its room (a reader converting name after name); false, with `out`
// in any state, when a character has no code page 932 form.
bool Utf8ToCp932(std::string_view utf8, std::string* out);
// For display only: the first byte of a character that does not convert becomes U+FFFD and the
// byte after it is read on its own.
std::string Cp932ToUtf8Lossy(std::string_view cp932);
// The strict conversions in UTF-16, for the calls of Windows that take and give it. A surrogate
// has no form.
std::optional<std::u16string> Cp932ToUtf16(std::string_view cp932);
std::optional<std::string> Utf16ToCp932(std::u16string_view utf16);

// For text that names a file and comes from the system (a folder, a chooser's choice, the command
// line): its code page 932 form only when that form decodes back to the same text. A one-way
// mapping would name another file: U+00A5 ¥ would become 5C, a separator, and U+301C 〜 the
// 81 60 that reads back as U+FF5E. nullopt when any character has no such form.
std::optional<std::string> NameToCp932(std::string_view utf8);
std::optional<std::string> Utf16NameToCp932(std::u16string_view utf16);

// The full-width mapping of the company name: ASCII 0x21-0x7E to U+FF01-U+FF5E, space to U+3000,
// half-width katakana to full-width with a following voiced or semi-voiced mark composed where
// the composed kana exists (else the spacing mark after the kana); double-byte characters stay.
std::string ToFullWidth(std::string_view cp932);

}  // namespace ferrolin
