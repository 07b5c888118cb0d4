// The UI script of the script back end (FERROLIN_UI=script:FILE): one user action a line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "gui/script/ScriptParser.h"
#include "platform/text/Cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    using Kind = ScriptBackend::Action::Kind;
    const std::string script = fuzz::AsText(data, size);

    const auto parsed = ParseScript(script);
    if (!parsed) {
        // A refused script names the line at fault: "N 行目: ".
        const std::string& error = parsed.Why();
        const std::size_t mark = error.find(" 行目: ");
        FUZZ_CHECK(mark != std::string::npos && mark > 0 &&
                   error.find_first_not_of("0123456789") == mark);
        return 0;
    }
    const std::vector<ScriptBackend::Action>& actions = *parsed;

    int lines = 0;
    for (char c : script) lines += c == '\n' ? 1 : 0;
    if (!script.empty() && script.back() != '\n') ++lines;

    int previousLine = 0;
    for (const ScriptBackend::Action& action : actions) {
        FUZZ_CHECK(action.line > previousLine && action.line <= lines);
        previousLine = action.line;
        if (action.kind != Kind::Type && action.kind != Kind::Save) continue;
        // Texts and paths reach the dialog as code page 932 and never end in a blank; a path
        // whose name only a one-way form reaches stays UTF-8 and is handed to no one.
        if (action.unnamable) {
            FUZZ_CHECK(action.kind == Kind::Save && Utf8ToCp932(action.text).has_value() &&
                       !NameToCp932(action.text).has_value());
        } else {
            FUZZ_CHECK(Cp932ToUtf8(action.text).has_value());
        }
        if (!action.text.empty()) {
            const char last = action.text.back();
            FUZZ_CHECK(last != ' ' && last != '\t' && last != '\r');
        }
        if (action.kind == Kind::Save) FUZZ_CHECK(!action.text.empty());
    }
    return 0;
}
