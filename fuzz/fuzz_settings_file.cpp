// The remembered-settings file: one record line per host user and data set. The fuzzer's first
// line names the user and data set of the run ("USER01/1/3"); the rest is the file as found.
// Loading reads that run's record; saving puts the run's record at the end and must keep every
// other line byte for byte, whoever wrote it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/text/Decimal.h"
#include "ui/SettingsRecord.h"

namespace ferrolin {
namespace {

// The file's lines without their line feeds; a last line without one counts too.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        lines.push_back(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    }
    return lines;
}

bool SameValues(const SettingsValues& a, const SettingsValues& b) {
    return a.startMonth == b.startMonth && a.endMonth == b.endMonth && a.choice == b.choice &&
           a.path == b.path;
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string input = fuzz::AsText(data, size);
    const std::size_t feed = input.find('\n');
    if (feed == std::string::npos) return 0;
    const std::string_view run = std::string_view(input).substr(0, feed);
    const std::string_view file = std::string_view(input).substr(feed + 1);

    // A user ID ends at its first slash (the host's IDs hold none) and, as the host hands it
    // over, at a NUL.
    const std::size_t slash = run.find('/');
    std::string_view userId = run.substr(0, slash);
    userId = userId.substr(0, userId.find('\0'));
    std::string_view numbers = slash == std::string_view::npos ? "" : run.substr(slash + 1);
    const std::int32_t no1 = ParseDecimal(numbers);
    const std::size_t second = numbers.find('/');
    const std::int32_t no2 =
        second == std::string_view::npos ? 0 : ParseDecimal(numbers.substr(second + 1));
    const std::string key = FormatSettingsKey(userId, no1, no2);

    const std::optional<SettingsValues> loaded = ReadSettingsRecord(file, key);
    SettingsValues values = loaded.value_or(SettingsValues{4, 3, 1, "C:\\out\\report.xml"});
    // The save refuses a user ID or path holding a line end: such a record is never written.
    if (key.find_first_of("\r\n") != std::string::npos ||
        values.path.find_first_of("\r\n") != std::string::npos) {
        return 0;
    }

    const std::string line = FormatSettingsLine(key, values);
    const std::string saved = PutSettingsRecord(file, key, line);

    // Every line but the run's first record stays, in its order and byte for byte; the run's
    // record comes last.
    std::vector<std::string_view> expected;
    bool replaced = false;
    std::size_t records = 0;
    for (std::string_view old : Lines(file)) {
        const bool ours = old.substr(0, key.size()) == key;
        records += ours ? 1 : 0;
        if (ours && !replaced) {
            replaced = true;
            continue;
        }
        expected.push_back(old);
    }
    expected.push_back(std::string_view(line).substr(0, line.size() - 1));
    FUZZ_CHECK(!saved.empty() && saved.back() == '\n');
    FUZZ_CHECK(Lines(saved) == expected);

    // What was loaded is what loads again after the save, unless an older duplicate of the
    // record comes first.
    if (records <= 1) {
        const std::optional<SettingsValues> again = ReadSettingsRecord(saved, key);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(SameValues(*again, values));
    }
    return 0;
}
