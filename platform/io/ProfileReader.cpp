/*
 * Reads the whole initialisation file once, parses it with IniText and looks the key up in the
 * section, falling back to the default. Both entry points share ValueOrDefault. They differ only
 * in whether an unreadable file gives the default or nullopt.
 */
#include "platform/io/ProfileReader.h"

#include <string_view>

#include "platform/paths/WholeFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/IniText.h"

namespace ferrolin {
namespace {

// A value that begins and ends with the same quotation mark is given without the pair.
std::string_view WithoutQuotes(std::string_view value) {
    // At least two bytes are needed, so a lone quotation mark stays as it is; 'x' gives x, while a
    // value opened with one kind of mark and closed with the other keeps both.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string ValueOrDefault(const std::optional<std::string>& text, const std::string& section,
                           const std::string& key, const std::string& defaultValue,
                           std::size_t size) {
    // A size of 0 leaves no room even for the terminator that size - 1 counts, so the result is
    // empty and the text is never parsed.
    if (size == 0) return std::string();
    std::optional<std::string> found;
    if (text) found = IniText::Parse(*text).Find(section, key);
    const std::string_view value =
        found ? WithoutQuotes(*found) : WithoutTrailingBlanks(defaultValue);
    // With size 5, at most 4 bytes are kept, cut back so that no character is split.
    return CutToWholeChars(value, size - 1);
}

}  // namespace

std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, std::size_t size,
                                     const std::string& windowsPath) {
    return ValueOrDefault(ReadWholeFile(windowsPath), section, key, defaultValue, size);
}

std::optional<std::string> ReadProfileString(const std::string& section, const std::string& key,
                                             const std::string& defaultValue, std::size_t size,
                                             const std::string& windowsPath) {
    const std::optional<std::string> text = ReadWholeFile(windowsPath);
    // Returned before any parsing, so a caller can tell an unreadable file from a missing key.
    if (!text) return std::nullopt;
    return ValueOrDefault(text, section, key, defaultValue, size);
}

}  // namespace ferrolin
