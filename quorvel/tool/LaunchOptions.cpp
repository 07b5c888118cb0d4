/*
 * Parses the words after "launch" into LaunchOptions: option and value pairs up to "--", with
 * every word after it forming the program. Checks then enforce numeric values and the rules
 * between options: the fields need --window, and --window needs either --message and --function or
 * --args. CommandLine builds the program's last argument from these options.
 */
#include "quorvel/tool/LaunchOptions.h"

#include <charconv>

namespace quorvel {
namespace {

// The whole text has to be consumed and fit in T, so "12x" fails, and so does "2147483648" for
// int32_t, while "-2147483648" passes.
template <class T>
bool ParseInteger(const std::string& text, T* value) {
    if (text.empty() || text[0] == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// --args wins even when a window is given; the parser ensures message and function are present
// otherwise, so window 5, message 273, function 1 and no path give "5,273,1,".
std::optional<std::string> LaunchOptions::CommandLine() const {
    if (args) return args;
    if (!window) return std::nullopt;
    return std::to_string(*window) + "," + *message + "," + *function + "," + path.value_or("");
}

ferrolin::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& words) {
    LaunchOptions options;
    std::size_t i = 0;
    // Every option takes the next word as its value; the loop stops with i at "--", or at
    // words.size() when there is none.
    for (; i < words.size() && words[i] != "--"; ++i) {
        const std::string& option = words[i];
        // "--" is never taken as a value, so "--store --" fails instead of storing "--".
        if (i + 1 >= words.size() || words[i + 1] == "--") {
            return ferrolin::Failure{option + " needs a value"};
        }
        // A repeated option keeps its last value.
        const std::string& value = words[++i];
        std::optional<std::string>* text = nullptr;
        if (option == "--store") {
            text = &options.store;
        } else if (option == "--message") {
            text = &options.message;
        } else if (option == "--function") {
            text = &options.function;
        } else if (option == "--path") {
            text = &options.path;
        } else if (option == "--args") {
            text = &options.args;
        } else if (option == "--window") {
            std::int32_t window = 0;
            if (!ParseInteger(value, &window)) {
                return ferrolin::Failure{"--window needs a signed 32-bit decimal number, not " +
                                         value};
            }
            options.window = window;
            // continue skips the text assignment below, since the window is kept as a number.
            continue;
        } else {
            return ferrolin::Failure{"unknown option " + option};
        }
        *text = value;
    }
    // Checked as 64-bit integers but kept as text, so the command line carries them exactly as
    // given.
    for (const auto* number : {&options.message, &options.function}) {
        std::int64_t ignored = 0;
        if (*number && !ParseInteger(**number, &ignored)) {
            return ferrolin::Failure{"--message and --function need decimal numbers, not " +
                                     **number};
        }
    }
    const bool fields = options.message || options.function || options.path;
    if (fields && !options.window) {
        return ferrolin::Failure{"--message, --function and --path need --window"};
    }
    if (options.window && !options.args && (!options.message || !options.function)) {
        return ferrolin::Failure{"--window needs --message and --function (or --args)"};
    }
    // Fails both when no "--" was found and when "--" is the last word.
    if (i + 1 >= words.size()) {
        return ferrolin::Failure{"no program after --"};
    }
    options.program.assign(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
    return options;
}

}  // namespace quorvel
