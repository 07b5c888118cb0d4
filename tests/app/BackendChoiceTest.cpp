/*
 * Checks ChooseBackend, which picks the UI backend from a setting string and a desktop flag.
 * "script:" with a path picks the script backend and "wx" picks wx. An unset or empty value gives
 * wx only with a desktop, and None without one. Anything else, "script:" alone included, is
 * Unknown.
 */
#include <gtest/gtest.h>

#include "app/BackendChoice.h"

namespace ferrolin {
namespace {

TEST(BackendChoice, FollowsFerrolinUiThenTheDesktop) {
    struct Case {
        const char* ui;
        bool desktop;
        BackendChoice::Kind kind;
        const char* script;
    };
    const Case cases[] = {
        {"script:/tmp/run.script", true, BackendChoice::Script, "/tmp/run.script"},
        {"script:C:\\run.script", false, BackendChoice::Script, "C:\\run.script"},
        {"wx", false, BackendChoice::Wx, ""},
        {nullptr, true, BackendChoice::Wx, ""},
        {"", true, BackendChoice::Wx, ""},
        {"", false, BackendChoice::None, ""},
        {nullptr, false, BackendChoice::None, ""},
        {"script:", true, BackendChoice::Unknown, ""},
        {"headless", true, BackendChoice::Unknown, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ui ? c.ui : "(unset)");
        const BackendChoice choice = ChooseBackend(c.ui, c.desktop);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.scriptPath, c.script);
    }
}

}  // namespace
}  // namespace ferrolin
