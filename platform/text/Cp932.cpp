#include "platform/text/Cp932.h"

#include <array>
#include <cstdint>

#include "platform/text/Cp932Table.h"

namespace ferrolin {

bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

std::size_t CharLengthAt(std::string_view text, std::size_t pos) {
    if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos]))) return 2;
    return 1;
}

bool IsDoubleByteAt(std::string_view text, std::size_t index) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        if (index < pos + length) return length == 2;
        pos += length;
    }
    return false;
}

std::size_t FindFirstChar(std::string_view text, char c, std::size_t from) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        if (length == 1 && pos >= from && text[pos] == c) return pos;
        pos += length;
    }
    return std::string_view::npos;
}

std::size_t FindLastChar(std::string_view text, char c) {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        if (length == 1 && text[pos] == c) found = pos;
        pos += length;
    }
    return found;
}

bool EndsWithChar(std::string_view text, char c) {
    return !text.empty() && FindLastChar(text, c) == text.size() - 1;
}

std::size_t WholeCharsPrefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();  // a lead byte at the end stands alone
    // The text goes on past the limit, so every lead byte met before it has its byte after it.
    std::size_t end = 0;
    for (;;) {
        const std::size_t length = IsLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + length > maxBytes) return end;
        end += length;
    }
}

std::string CutToWholeChars(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, WholeCharsPrefix(text, maxBytes)));
}

namespace {

using cp932table::kNone;

// The code point of a lead and trail pair, or kNone.
char16_t PairPoint(unsigned char lead, unsigned char trail) {
    if (!IsLeadByte(lead) || trail < cp932table::kTrailFirst || trail > cp932table::kTrailLast)
        return kNone;
    const unsigned row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9F - 0x81 + 1);
    return cp932table::kPairs[row * cp932table::kTrailSpan + (trail - cp932table::kTrailFirst)];
}

// The character at `pos`: its code point (kNone when it has none) and its length in bytes. A lead
// byte with a byte after it is a pair; a lead byte that ends the text decodes to nothing.
struct Decoded {
    char16_t point;
    std::size_t length;
};
Decoded DecodeAt(std::string_view cp932, std::size_t pos) {
    const auto byte = static_cast<unsigned char>(cp932[pos]);
    if (!IsLeadByte(byte)) return {cp932table::kSingleBytes[byte], 1};
    if (pos + 1 == cp932.size()) return {kNone, 1};
    return {PairPoint(byte, static_cast<unsigned char>(cp932[pos + 1])), 2};
}

// Decodes the whole text, handing each code point to `append`. Strict: false at the first
// character that has none. `lossy` puts U+FFFD for the first byte of such a character instead
// and reads the byte after it on its own (only for display).
template <typename Append>
bool Decode(std::string_view cp932, bool lossy, Append append) {
    for (std::size_t pos = 0; pos < cp932.size();) {
        const Decoded decoded = DecodeAt(cp932, pos);
        if (decoded.point == kNone) {
            if (!lossy) return false;
            append(u'\uFFFD');
            ++pos;
            continue;
        }
        append(decoded.point);
        pos += decoded.length;
    }
    return true;
}

// Writes the UTF-8 of `point` at `out`, returning the end. A character of code page 932 is
// never more than three times its bytes in UTF-8 (nor is U+FFFD for one byte), so the caller
// sizes the text once.
char* PutUtf8(char16_t point, char* out) {
    if (point < 0x80) {
        *out++ = static_cast<char>(point);
    } else if (point < 0x800) {
        *out++ = static_cast<char>(0xC0 | point >> 6);
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | point >> 12);
        *out++ = static_cast<char>(0x80 | (point >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

std::optional<std::string> DecodeToUtf8(std::string_view cp932, bool lossy) {
    std::string out(cp932.size() * 3, '\0');
    char* end = out.data();
    if (!Decode(cp932, lossy, [&](char16_t point) { end = PutUtf8(point, end); }))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

// The form of every code point of the Basic Multilingual Plane (kNone when it has none): the
// decode tables inverted in byte order, then the table's exceptions. Built once, on first use.
class Forms {
public:
    Forms() {
        m_forms.fill(kNone);
        for (unsigned byte = 0; byte < 0x100; ++byte) {
            const char16_t point = cp932table::kSingleBytes[byte];
            if (point != kNone) m_forms[point] = static_cast<std::uint16_t>(byte);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            for (unsigned trail = cp932table::kTrailFirst; trail <= cp932table::kTrailLast;
                 ++trail) {
                const char16_t point =
                    PairPoint(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (point != kNone) m_forms[point] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
        for (std::size_t i = 0; i < cp932table::kEncodeExceptionCount; ++i) {
            const cp932table::EncodeException& exception = cp932table::kEncodeExceptions[i];
            m_forms[exception.point] = exception.form;
        }
    }

    std::uint16_t Of(char16_t point) const { return m_forms[point]; }

    static const Forms& Get() {
        static const Forms forms;
        return forms;
    }

private:
    std::array<std::uint16_t, 0x10000> m_forms;
};

// What an encoding takes: any character with a form, or only those whose form decodes back to
// the same character (a name from the system, where a one-way mapping would change it).
enum class Take { AnyForm, RoundTrip };

// Writes the form of `point` at `out` and returns its end; nullptr when it has none (or, for
// RoundTrip, when its form stands for another character). `out` has room for two bytes more.
template <Take take>
char* PutForm(const Forms& forms, char16_t point, char* out) {
    const std::uint16_t form = forms.Of(point);
    if (form == kNone) return nullptr;
    if (form > 0xFF) {
        const auto lead = static_cast<unsigned char>(form >> 8);
        const auto trail = static_cast<unsigned char>(form & 0xFF);
        if (take == Take::RoundTrip && PairPoint(lead, trail) != point) return nullptr;
        *out++ = static_cast<char>(lead);
        *out++ = static_cast<char>(trail);
        return out;
    }
    if (take == Take::RoundTrip && cp932table::kSingleBytes[form] != point) return nullptr;
    *out++ = static_cast<char>(form);
    return out;
}

// The length and code point of the well-formed UTF-8 character of one to three bytes at `pos`
// that is not a surrogate; 0 for anything else (a four-byte character, which has no form in code
// page 932, or a malformed sequence).
std::size_t BmpCharAt(std::string_view utf8, std::size_t pos, char16_t* point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[pos + i]); };
    const std::size_t left = utf8.size() - pos;
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        *point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && (byte(1) & 0xC0) == 0x80) {
        *point = static_cast<char16_t>((lead & 0x1F) << 6 | (byte(1) & 0x3F));
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && (byte(1) & 0xC0) == 0x80 &&
        (byte(2) & 0xC0) == 0x80) {
        *point =
            static_cast<char16_t>((lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
        const bool overlong = *point < 0x800;
        const bool surrogate = *point >= 0xD800 && *point <= 0xDFFF;
        return overlong || surrogate ? 0 : 3;
    }
    return 0;
}

// A form is never longer than the character's UTF-8, so `out` is sized once.
template <Take take>
bool EncodeUtf8(std::string_view utf8, std::string& out) {
    const Forms& forms = Forms::Get();
    out.resize(utf8.size());
    char* end = out.data();
    for (std::size_t pos = 0; pos < utf8.size();) {
        char16_t point = 0;
        const std::size_t length = BmpCharAt(utf8, pos, &point);
        if (length == 0) return false;
        end = PutForm<take>(forms, point, end);
        if (!end) return false;
        pos += length;
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return true;
}

template <Take take>
std::optional<std::string> EncodeUtf8(std::string_view utf8) {
    std::string out;
    if (!EncodeUtf8<take>(utf8, out)) return std::nullopt;
    return out;
}

// A surrogate is either half of a character beyond the plane, which has no form, or no
// character at all. A form is at most two bytes, so `out` holds twice the units.
template <Take take>
std::optional<std::string> EncodeUtf16(std::u16string_view utf16) {
    const Forms& forms = Forms::Get();
    std::string out(utf16.size() * 2, '\0');
    char* end = out.data();
    for (const char16_t unit : utf16) {
        if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
        end = PutForm<take>(forms, unit, end);
        if (!end) return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace

bool IsDoubleByteChar(unsigned char lead, unsigned char trail) {
    return PairPoint(lead, trail) != kNone;
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
    return DecodeToUtf8(cp932, false);
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
    return DecodeToUtf8(cp932, true).value_or(std::string());
}

bool Utf8ToCp932(std::string_view utf8, std::string* out) {
    return EncodeUtf8<Take::AnyForm>(utf8, *out);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    return EncodeUtf8<Take::AnyForm>(utf8);
}

std::optional<std::u16string> Cp932ToUtf16(std::string_view cp932) {
    std::u16string out;
    out.reserve(cp932.size());
    if (!Decode(cp932, false, [&](char16_t point) { out += point; })) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16ToCp932(std::u16string_view utf16) {
    return EncodeUtf16<Take::AnyForm>(utf16);
}

std::optional<std::string> NameToCp932(std::string_view utf8) {
    return EncodeUtf8<Take::RoundTrip>(utf8);
}

std::optional<std::string> Utf16NameToCp932(std::u16string_view utf16) {
    return EncodeUtf16<Take::RoundTrip>(utf16);
}

}  // namespace ferrolin
