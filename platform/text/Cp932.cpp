#include "platform/text/Cp932.h"

#include <iconv.h>

#include <bitset>
#include <cerrno>
#include <cstdint>
#include <vector>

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

// The single bytes that Windows' code page 932 decodes and glibc's "CP932" refuses, with the
// UTF-8 of their characters; both directions map them to each other.
struct WindowsOnlyByte {
    unsigned char byte;
    std::string_view utf8;
};
constexpr WindowsOnlyByte kWindowsOnlyBytes[] = {
    {0x80, "\xC2\x80"},      // U+0080
    {0xA0, "\xEF\xA3\xB0"},  // U+F8F0
    {0xFD, "\xEF\xA3\xB1"},  // U+F8F1
    {0xFE, "\xEF\xA3\xB2"},  // U+F8F2
    {0xFF, "\xEF\xA3\xB3"},  // U+F8F3
};

const WindowsOnlyByte* WindowsOnlyByteOf(char byte) {
    for (const WindowsOnlyByte& entry : kWindowsOnlyBytes) {
        if (entry.byte == static_cast<unsigned char>(byte)) return &entry;
    }
    return nullptr;
}

const WindowsOnlyByte* WindowsOnlyCharAt(std::string_view utf8, std::size_t pos) {
    // Every such character starts with C2 or EF: other bytes are passed at once.
    const unsigned char first = static_cast<unsigned char>(utf8[pos]);
    if (first != 0xC2 && first != 0xEF) return nullptr;
    for (const WindowsOnlyByte& entry : kWindowsOnlyBytes) {
        if (utf8.substr(pos, entry.utf8.size()) == entry.utf8) return &entry;
    }
    return nullptr;
}

// An iconv descriptor, closed with its owner. Opening one loads and sets up the converter, which
// costs more than converting an account name, so each direction has one per thread (below) that
// every conversion reuses from its initial state.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `input` onto `out`; returns how many bytes of it converted before the first
    // sequence that does not (all of them when none fails).
    std::size_t Append(std::string_view input, std::string& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[1024];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        return input.size() - inLeft;
    }

private:
    iconv_t m_cd;
};

Converter& ToUtf8() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& FromUtf8() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

// Code page 932 to UTF-8: iconv "CP932" for everything but the Windows-only single bytes.
// `lossy` replaces the first byte of a character that does not convert with U+FFFD and reads the
// next byte on its own (only for display).
std::optional<std::string> Decode(std::string_view cp932, bool lossy) {
    Converter& converter = ToUtf8();
    if (!converter.Ok()) return std::nullopt;
    std::string out;
    for (std::size_t pos = 0; pos < cp932.size();) {
        // The characters up to the next Windows-only byte that stands as a character of its own
        // (as the trail byte of a lead byte it belongs to that pair).
        std::size_t end = pos;
        while (end < cp932.size()) {
            const std::size_t length = CharLengthAt(cp932, end);
            if (length == 1 && WindowsOnlyByteOf(cp932[end])) break;
            end += length;
        }
        if (end == pos) {
            out += WindowsOnlyByteOf(cp932[pos])->utf8;
            ++pos;
            continue;
        }
        const std::size_t converted = converter.Append(cp932.substr(pos, end - pos), out);
        if (converted == end - pos) {
            pos = end;
            continue;
        }
        if (!lossy) return std::nullopt;
        out += "\xEF\xBF\xBD";
        pos += converted + 1;
    }
    return out;
}

// UTF-8 to code page 932, strict, by iconv. UTF-8 resynchronises at every lead byte, so a
// Windows-only character found by its bytes is always a whole character of valid text, and the
// pieces between them fail exactly where the whole text would.
std::optional<std::string> EncodeFully(std::string_view utf8) {
    Converter& converter = FromUtf8();
    if (!converter.Ok()) return std::nullopt;
    std::string out;
    std::size_t pieceStart = 0;
    auto flush = [&](std::size_t end) {
        const std::string_view piece = utf8.substr(pieceStart, end - pieceStart);
        return converter.Append(piece, out) == piece.size();
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        const WindowsOnlyByte* entry = WindowsOnlyCharAt(utf8, pos);
        if (!entry) {
            ++pos;
            continue;
        }
        if (!flush(pos)) return std::nullopt;
        out += static_cast<char>(entry->byte);
        pos += entry->utf8.size();
        pieceStart = pos;
    }
    if (!flush(utf8.size())) return std::nullopt;
    return out;
}

// The length and code point of the well-formed UTF-8 character of one to three bytes at `pos`
// that is not a surrogate; length 0 for anything else (a four-byte character, a malformed
// sequence), which only the full conversion judges.
std::size_t BmpCharAt(std::string_view utf8, std::size_t pos, char32_t* point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[pos + i]); };
    const std::size_t left = utf8.size() - pos;
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        *point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && (byte(1) & 0xC0) == 0x80) {
        *point = static_cast<char32_t>((lead & 0x1F) << 6 | (byte(1) & 0x3F));
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && (byte(1) & 0xC0) == 0x80 &&
        (byte(2) & 0xC0) == 0x80) {
        *point =
            static_cast<char32_t>((lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
        const bool overlong = *point < 0x800;
        const bool surrogate = *point >= 0xD800 && *point <= 0xDFFF;
        return overlong || surrogate ? 0 : 3;
    }
    return 0;
}

// The code page 932 form of each character of the Basic Multilingual Plane met so far, found by
// the full conversion of that character alone. Code page 932 is stateless, so a text converts as
// its characters do one by one; names repeat a few hundred characters, and a look-up here costs a
// fraction of a call into iconv. One table per thread, as the descriptors are.
class KnownForms {
public:
    enum class Result { Converted, NoForm, NotKnown };

    // Sets `out` to the code page 932 form of `utf8`, or says that a character of it has none;
    // NotKnown (with `out` in any state) when it holds a character that only the full conversion
    // judges. A form is never longer than its UTF-8, so `out` is sized once.
    Result Convert(std::string_view utf8, std::string& out) {
        out.resize(utf8.size());
        std::size_t written = 0;
        for (std::size_t pos = 0; pos < utf8.size();) {
            char32_t point = 0;
            const std::size_t length = BmpCharAt(utf8, pos, &point);
            if (length == 0) return Result::NotKnown;
            std::uint16_t& form = m_forms[point];
            if (form == kUnknown) form = FormOf(utf8.substr(pos, length));
            if (form == kNone) return Result::NoForm;
            if (form == kNotKept) return Result::NotKnown;
            if (form > 0xFF) out[written++] = static_cast<char>(form >> 8);
            out[written++] = static_cast<char>(form & 0xFF);
            pos += length;
        }
        out.resize(written);
        return Result::Converted;
    }

private:
    // Beyond every form: single bytes are 00-FF, double bytes have a lead byte below FD.
    static constexpr std::uint16_t kUnknown = 0xFFFF;
    static constexpr std::uint16_t kNone = 0xFFFE;
    static constexpr std::uint16_t kNotKept = 0xFFFD;

    static std::uint16_t FormOf(std::string_view utf8Char);

    std::vector<std::uint16_t> m_forms = std::vector<std::uint16_t>(0x10000, kUnknown);
};

// Every pair of a lead byte and a trail byte that iconv "CP932" decodes; glibc and Windows agree on
// these pairs (their differences are single bytes only).
std::bitset<0x10000> BuildDoubleByteChars() {
    std::bitset<0x10000> chars;
    Converter& converter = ToUtf8();
    if (!converter.Ok()) return chars;
    std::string ignored;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            ignored.clear();
            if (converter.Append(std::string_view(pair, 2), ignored) == 2)
                chars.set(lead << 8 | trail);
        }
    }
    return chars;
}

}  // namespace

bool IsDoubleByteChar(unsigned char lead, unsigned char trail) {
    static const std::bitset<0x10000> chars = BuildDoubleByteChars();
    return chars.test(static_cast<std::size_t>(lead) << 8 | trail);
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) { return Decode(cp932, false); }

std::uint16_t KnownForms::FormOf(std::string_view utf8Char) {
    const std::optional<std::string> form = EncodeFully(utf8Char);
    if (!form) return kNone;
    // Kept only when no longer than the character's UTF-8, which Convert relies on.
    if (form->empty() || form->size() > utf8Char.size()) return kNotKept;
    const auto first = static_cast<unsigned char>((*form)[0]);
    if (form->size() == 1) return first;
    if (form->size() == 2 && first < 0xFD) {
        return static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>((*form)[1]));
    }
    return kNotKept;
}

bool Utf8ToCp932(std::string_view utf8, std::string* out) {
    thread_local KnownForms knownForms;
    switch (knownForms.Convert(utf8, *out)) {
        case KnownForms::Result::Converted:
            return true;
        case KnownForms::Result::NoForm:
            return false;
        case KnownForms::Result::NotKnown:
            break;
    }
    std::optional<std::string> converted = EncodeFully(utf8);
    if (!converted) return false;
    *out = std::move(*converted);
    return true;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    std::string out;
    if (!Utf8ToCp932(utf8, &out)) return std::nullopt;
    return out;
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
    return Decode(cp932, true).value_or(std::string());
}

}  // namespace ferrolin
