/*
 * Parses initialisation text into one flat list of section, key and value lines. Section headers
 * are not stored; every kept line carries the name of the header above it. Find and Entries scan
 * that list in file order and compare section and key names without regard to ASCII case.
 */
#include "platform/text/IniText.h"

namespace ferrolin {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

IniText IniText::Parse(std::string_view text) {
    IniText ini;
    // An optional rather than an empty string, so that a "[]" header starts a real section named
    // "" while lines above any header stay sectionless.
    std::optional<std::string> section;  // none before the first header
    while (!text.empty()) {
        // CR, LF and CR LF all end a line; an empty line between CR and LF is skipped anyway.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = Trim(text.substr(0, end));
        // After CR LF only the CR is consumed. The LF then ends an empty line on the next pass,
        // and the empty-line check drops it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A line is a comment only when ';' is its first byte after trimming.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // Takes the text between '[' and the first ']' and ignores anything after it. "[abc"
            // with no ']' takes the rest of the line.
            section = std::string(Trim(line.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines without '=' or before the first header are dropped. A value keeps any further '='
        // it holds.
        if (equals == std::string_view::npos || !section) continue;
        ini.m_lines.push_back({*section, std::string(Trim(line.substr(0, equals))),
                               std::string(Trim(line.substr(equals + 1)))});
    }
    return ini;
}

std::optional<std::string> IniText::Find(std::string_view section, std::string_view key) const {
    for (const Line& line : m_lines) {
        if (EqualsIgnoringAsciiCase(line.section, section) &&
            EqualsIgnoringAsciiCase(line.key, key)) {
            // The first match wins, so a key repeated later, even in a repeated section, never
            // shadows it.
            return line.value;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> IniText::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Line& line : m_lines) {
        if (EqualsIgnoringAsciiCase(line.section, section))
            entries.emplace_back(line.key, line.value);
    }
    return entries;
}

}  // namespace ferrolin
