/*
 * Turns a UTF-8 script into back-end actions, one for each line that is neither blank nor a
 * comment. ParseScript splits the text into lines, strips leading blanks and skips comment lines.
 * It then hands each line to ParseLine, which picks the action by its first word and fills the
 * Action; ParseId and ParseKey read control ids and key specs. Texts and paths are converted to
 * code page 932 here, so the back end receives them in the form the dialogs use. Parsing stops at
 * the first malformed line.
 */
#include "gui/script/ScriptParser.h"

#include <sstream>
#include <string_view>

#include "gui/script/ScriptTexts.h"
#include "platform/text/Cp932.h"
#include "platform/text/IniText.h"
#include "platform/window/WindowTypes.h"

namespace ferrolin {

namespace {

using Kind = ScriptBackend::Action::Kind;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // A trailing '\r' is dropped too, so a script with CRLF line ends reads the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits off the first word; `rest` is what follows the single blank after it.
std::string_view FirstWord(std::string_view s, std::string_view* rest) {
    // Only the one blank after the word is skipped; `rest` keeps any further blanks.
    const std::size_t blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos) {
        *rest = {};
        return s;
    }
    *rest = s.substr(blank + 1);
    return s.substr(0, blank);
}

bool ParseId(std::string_view word, int* id) {
    // At most nine digits, so the value stays below 2^31 and cannot overflow an int; an empty
    // word, a sign or any other character is refused.
    if (word.empty() || word.size() > 9) return false;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    *id = value;
    return true;
}

bool ParseKey(std::string_view spec, ScriptBackend::Action* action) {
    // Modifiers before each '+' are read in any order and case, e.g. "ctrl+Shift+Enter" sets ctrl
    // and shift, then VK_RETURN; an empty modifier ("+Enter") or an empty key ("Ctrl+") fails.
    for (;;) {
        const std::size_t plus = spec.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view modifier = spec.substr(0, plus);
        if (EqualsIgnoringAsciiCase(modifier, "Shift")) {
            action->shift = true;
        } else if (EqualsIgnoringAsciiCase(modifier, "Ctrl")) {
            action->ctrl = true;
        } else if (EqualsIgnoringAsciiCase(modifier, "Alt")) {
            action->alt = true;
        } else {
            return false;
        }
        spec.remove_prefix(plus + 1);
    }
    struct Name {
        const char* name;
        int key;
    };
    // Only these five names are known, compared without regard to ASCII case.
    static const Name kNames[] = {
        {"Enter", VK_RETURN}, {"F12", VK_F12}, {"Esc", VK_ESCAPE}, {"Tab", VK_TAB}, {"F4", VK_F4}};
    for (const Name& n : kNames) {
        if (EqualsIgnoringAsciiCase(spec, n.name)) {
            action->key = n.key;
            return true;
        }
    }
    return false;
}

// The line's action, or its problem in the user's Japanese.
Result<void> ParseLine(std::string_view line, ScriptBackend::Action* action) {
    std::string_view rest;
    const std::string_view command = FirstWord(line, &rest);
    if (command == "type" || command == "click" || command == "focus") {
        std::string_view text;
        // Only the id is trimmed in front, so the text keeps its inner blanks: "type 1001  ab "
        // gives id 1001 and text " ab".
        const std::string_view idWord = FirstWord(Trim(rest), &text);
        if (!ParseId(idWord, &action->id))
            return Failure{"'" + std::string(command) + "'" + script_texts::kNeedsControlId};
        if (command == "click") {
            action->kind = Kind::Click;
        } else if (command == "focus") {
            action->kind = Kind::Focus;
        } else {
            // Type returns early, so the extra-text check below applies only to click and focus.
            action->kind = Kind::Type;
            const auto cp932 = Utf8ToCp932(text);
            if (!cp932) return Failure{script_texts::kTextNotCp932};
            action->text = *cp932;
            return {};
        }
        if (!Trim(text).empty()) return Failure{script_texts::kExtraAfterControlId};
        return {};
    }
    if (command == "key") {
        action->kind = Kind::Key;
        if (!ParseKey(Trim(rest), action)) {
            return Failure{script_texts::kUnknownKey};
        }
        return {};
    }
    if (command == "answer") {
        action->kind = Kind::Answer;
        const std::string_view word = Trim(rest);
        // Unlike key names this is case-sensitive, so "Yes" is refused.
        if (word != "yes" && word != "no") return Failure{script_texts::kAnswerNeedsYesOrNo};
        action->yes = word == "yes";
        return {};
    }
    if (command == "save") {
        action->kind = Kind::Save;
        rest = Trim(rest);
        if (rest.empty()) return Failure{script_texts::kSaveNeedsPath};
        // The converted form is not kept; this only refuses a path with no code page 932 form at
        // all.
        if (!Utf8ToCp932(rest)) return Failure{script_texts::kPathNotCp932};
        // As a file chooser hands over a name: taken only when it converts back to itself; a
        // name that only a one-way form reaches is chosen, but the system cannot name it.
        if (const auto cp932 = NameToCp932(rest)) {
            action->text = *cp932;
        } else {
            action->text = std::string(rest);
            action->unnamable = true;
        }
        return {};
    }
    if (command == "cancel") {
        action->kind = Kind::Cancel;
        if (!Trim(rest).empty()) return Failure{script_texts::kExtraAfterCancel};
        return {};
    }
    // The unknown first word is named in quotes between the two parts of the message.
    return Failure{script_texts::kUnknownActionBefore + ("'" + std::string(command) + "'") +
                   script_texts::kUnknownActionAfter};
}

}  // namespace

// Blanks around a line are ignored (so TEXT and PATH never end in one); a line whose first
// non-blank character is '#' is a comment, a '#' anywhere else is part of the text.
Result<std::vector<ScriptBackend::Action>> ParseScript(const std::string& utf8Script) {
    std::vector<ScriptBackend::Action> actions;
    std::istringstream in(utf8Script);
    std::string raw;
    int number = 0;
    // getline splits only at '\n', so a '\r' inside a line stays part of it.
    while (std::getline(in, raw)) {
        // Every line is counted, blank and comment lines included, so numbers match the script as
        // written.
        ++number;
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // Leading blanks are already gone, so front() is the first non-blank character; Trim
        // catches lines made only of blanks.
        if (Trim(line).empty() || line.front() == '#') continue;
        ScriptBackend::Action action;
        action.line = number;
        // The failure is the line number, the unit text, the problem, ": " and the line without
        // its leading blanks; no later line is read.
        if (auto parsed = ParseLine(line, &action); !parsed) {
            return Failure{std::to_string(number) + script_texts::kLineNumberUnit + parsed.Why() +
                           ": " + std::string(line)};
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace ferrolin
