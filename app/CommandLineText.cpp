/*
 * Builds the code page 932 argument text, either by joining Unix arguments or by cutting the
 * program name off a Windows command line and converting the rest.
 */
#include "app/CommandLineText.h"

#include <optional>

#include "platform/text/Cp932.h"

namespace ferrolin {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string CommandLineFromArguments(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    // When conversion fails, the joined UTF-8 bytes are returned unchanged.
    return Utf8ToCp932(text).value_or(text);
}

std::string CommandLineFromSystem(std::u16string_view commandLine) {
    std::size_t pos = 0;
    bool quoted = false;
    // Quotation marks toggle quoting, so blanks inside them stay in the program name: for "a b" c
    // the scan stops at the blank before c.
    while (pos < commandLine.size() && (commandLine[pos] > u' ' || quoted)) {
        if (commandLine[pos] == u'"') quoted = !quoted;
        ++pos;
    }
    while (pos < commandLine.size() && commandLine[pos] <= u' ') ++pos;

    std::string text;
    while (pos < commandLine.size()) {
        // A valid surrogate pair is converted as one character; a lone surrogate is converted
        // alone.
        const std::size_t length = IsHighSurrogate(commandLine[pos]) &&
                                           pos + 1 < commandLine.size() &&
                                           IsLowSurrogate(commandLine[pos + 1])
                                       ? 2
                                       : 1;
        const std::optional<std::string> bytes = Utf16NameToCp932(commandLine.substr(pos, length));
        text += bytes ? *bytes : std::string("?");
        pos += length;
    }
    return text;
}

}  // namespace ferrolin
