// Windows initialisation files (VantoroDef.ini, the drive map): the INI text parser and
// GetPrivateProfileStringA reading the same text from a file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/io/ProfileReader.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/IniText.h"

namespace ferrolin {
namespace {

std::string g_unixFile;
std::string g_windowsFile;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks around keys and values are trimmed, and neither runs past its line's end.
bool IsTrimmedLinePart(std::string_view text) {
    return (text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back()))) &&
           text.find_first_of("\r\n") == std::string_view::npos;
}

// The profile reader gives a value written in matching quotation marks without them.
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string SwapAsciiCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Section and key names worth asking for: the product's own, and the names the text itself uses
// (taken roughly: they only pick the questions, the answers are checked below).
std::vector<std::pair<std::string, std::string>> Questions(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> questions{
        {"ProgramLevel", "MZ31"}, {"Drives", "C"}, {"Shares", "\\\\server\\share"}};
    std::string section;
    while (!text.empty() && questions.size() < 12) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && (IsBlank(line.front()) || line.front() == '\r'))
            line.remove_prefix(1);
        while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r'))
            line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            std::string_view key = line.substr(0, equals);
            while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
            questions.emplace_back(section, std::string(key));
        }
    }
    return questions;
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ferrolin;
    static fuzz::TempFolder folder;
    g_unixFile = folder.Path() + "/VantoroDef.ini";
    g_windowsFile = ToWindowsPath(g_unixFile).value_or(std::string());
    if (g_windowsFile.empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string text = fuzz::AsText(data, size);
    const IniText ini = IniText::Parse(text);
    fuzz::WriteFile(g_unixFile, text);
    // The buffer size given to the file reader, from 0 (nothing fits) upwards.
    const std::size_t bufferSize = size == 0 ? 0 : data[0] % 48;

    for (const auto& [section, key] : Questions(text)) {
        const std::optional<std::string> found = ini.Find(section, key);

        // Find is the first entry of the section with that key, whatever the letters' case.
        std::optional<std::string> first;
        for (const auto& [entryKey, value] : ini.Entries(section)) {
            FUZZ_CHECK(IsTrimmedLinePart(entryKey) && IsTrimmedLinePart(value));
            FUZZ_CHECK(entryKey.find('=') == std::string::npos);
            if (!first && EqualsIgnoringAsciiCase(entryKey, key)) first = value;
        }
        FUZZ_CHECK(found == first);
        FUZZ_CHECK(ini.Find(SwapAsciiCase(section), SwapAsciiCase(key)) == found);

        // The file reader answers as the text does, cut to the buffer at a whole character.
        const std::string fallback = "(none)";
        const std::string expected = found ? std::string(WithoutQuotes(*found)) : fallback;
        const std::string value =
            GetPrivateProfileStringA(section, key, fallback, bufferSize, g_windowsFile);
        const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
        FUZZ_CHECK(value.size() <= room);
        FUZZ_CHECK(expected.compare(0, value.size(), value) == 0);
        FUZZ_CHECK(fuzz::IsCharBoundary(expected, value.size()));
        if (value.size() < expected.size()) {
            FUZZ_CHECK(value.size() + CharLengthAt(expected, value.size()) > room);
        }
    }
    return 0;
}
