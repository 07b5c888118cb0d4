// The host's saved statement texts (the settings text with InputMode and its [Note_ sections, the
// note switch text with Note=) and the saved notes text split into the report's note lines.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "aggregation/NotesText.h"
#include "aggregation/StatementSettings.h"
#include "fuzz/FuzzSupport.h"
#include "host/HostStatementStore.h"

namespace ferrolin {
namespace {

// A decimal value taken exactly, however many digits it has: blanks, a sign, digits up to the
// first other byte. It is above 0 when it has no minus sign and a digit other than 0.
bool ValueAboveZero(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    bool nonZero = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        nonZero = nonZero || text[pos] != '0';
    }
    return nonZero && !negative;
}

// The value from `start` up to its line's end.
std::string_view LineFrom(std::string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string_view::npos ? end : end - start);
}

void CheckSwitches(std::string_view text) {
    // InputMode: the value follows the first "=" after the key, possibly on a later line.
    bool inputMode = false;
    if (const std::size_t key = text.find("InputMode"); key != std::string_view::npos) {
        const std::size_t equals = text.find('=', key + 1);
        inputMode = equals != std::string_view::npos && ValueAboveZero(LineFrom(text, equals + 1));
    }
    FUZZ_CHECK(TextSetsInputMode(text) == inputMode);

    bool note = false;
    if (const std::size_t key = text.find("Note="); key != std::string_view::npos) {
        note = ValueAboveZero(LineFrom(text, key + 5));
    }
    FUZZ_CHECK(TextSetsNote(text) == note);
}

// One byte per [Note_ section at most: bytes beyond the sections found are never written.
void CheckDisplayFlags(std::string_view text) {
    constexpr std::uint8_t kUntouched = 0xA5;
    std::array<std::uint8_t, kNoteDisplayFlagCount> flags;
    flags.fill(kUntouched);
    FillNoteDisplayFlags(text, flags);
    std::size_t sections = 0;
    for (std::size_t at = text.find("[Note_"); at != std::string_view::npos;
         at = text.find("[Note_", at + 1)) {
        ++sections;
    }
    for (std::size_t i = std::min(sections, flags.size()); i < flags.size(); ++i) {
        FUZZ_CHECK(flags[i] == kUntouched);
    }
}

// Note lines never hold a CR LF; a text without entities is its lines joined again.
void CheckNotes(const std::string& text) {
    std::vector<std::string> notes{"left over from an earlier split"};
    SplitNotesText(text, notes);
    if (text.empty()) FUZZ_CHECK(notes.empty());
    std::string joined;
    for (const std::string& line : notes) {
        FUZZ_CHECK(line.find("\r\n") == std::string::npos);
        joined += line + "\r\n";
    }
    if (text.find('&') == std::string::npos && !text.empty()) {
        FUZZ_CHECK(joined == (text.ends_with("\r\n") ? text : text + "\r\n"));
    }
    FUZZ_CHECK(joined.size() <= text.size() + 2);
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string text = fuzz::AsText(data, size);
    CheckSwitches(text);
    CheckDisplayFlags(text);
    CheckNotes(text);
    return 0;
}
