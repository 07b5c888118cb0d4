// The report writer's escaping of a value taken from outside (account names, notes lines, the
// support file's values): whatever the bytes, the element that holds the value reads as code page
// 932 and as XML, and a value that already does is written unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/text/Cp932.h"
#include "report/xml/XmlWriter.h"

namespace ferrolin {
namespace {

// The control bytes that are no character of XML 1.0; NUL is none either.
bool IsForbiddenControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

bool IsSpecial(unsigned char byte) {
    return byte == '&' || byte == '<' || byte == '>' || byte == '"' || byte == '\'';
}

// The single-byte characters of the text, walked by character, as the target's reader sees them.
template <typename Visit>
void ForEachSingleByte(std::string_view text, Visit visit) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = CharLengthAt(text, pos);
        if (length == 1) visit(pos, static_cast<unsigned char>(text[pos]));
        pos += length;
    }
}

bool StartsAnEscape(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    for (std::string_view escape : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
        if (rest.starts_with(escape)) return true;
    }
    return false;
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string value = fuzz::AsText(data, size);
    const std::string escaped = CXmlWriter::EscapeText(value);

    FUZZ_CHECK(Cp932ToUtf8("<Line>" + escaped + "</Line>").has_value());
    ForEachSingleByte(escaped, [&](std::size_t pos, unsigned char byte) {
        FUZZ_CHECK(!IsForbiddenControl(byte));
        FUZZ_CHECK(byte != '<' && byte != '>' && byte != '"' && byte != '\'');
        if (byte == '&') FUZZ_CHECK(StartsAnEscape(escaped, pos));
    });

    bool plain = Cp932ToUtf8(value).has_value();
    ForEachSingleByte(value, [&](std::size_t, unsigned char byte) {
        if (IsForbiddenControl(byte) || IsSpecial(byte)) plain = false;
    });
    if (plain) FUZZ_CHECK(escaped == value);
    return 0;
}
