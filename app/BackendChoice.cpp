/*
 * Maps the FERROLIN_UI value and desktop presence to a back end choice.
 */
#include "app/BackendChoice.h"

#include <string_view>

namespace ferrolin {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

BackendChoice ChooseBackend(const char* ferrolinUi, bool desktopPresent) {
    constexpr std::string_view kScriptPrefix = "script:";
    if (IsSet(ferrolinUi)) {
        const std::string_view ui(ferrolinUi);
        if (ui == "wx") return {BackendChoice::Wx, {}};
        // A bare "script:" with no file name falls to Unknown, like any other set value.
        if (ui.starts_with(kScriptPrefix) && ui.size() > kScriptPrefix.size())
            return {BackendChoice::Script, std::string(ui.substr(kScriptPrefix.size()))};
        return {BackendChoice::Unknown, {}};
    }
    // Only an unset variable defers to the desktop check.
    if (desktopPresent) return {BackendChoice::Wx, {}};
    return {BackendChoice::None, {}};
}

}  // namespace ferrolin
