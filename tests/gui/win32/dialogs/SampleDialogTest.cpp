// The model's small dialog as the system's own, driven with the messages a user's keys and clicks
// send: each key and click reaches the model once, and what the model does with it shows on the
// screen. The dialog here stays open on OK and Cancel, so that a command handled twice would be
// seen twice.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "gui/win32/Win32Backend.h"
#include "tests/gui/win32/support/NativeUser.h"
#include "tests/platform/window/SampleDialog.h"

namespace ferrolin {
namespace {

using namespace ferrolin::testing;
using test::NativeUser;

constexpr int kEnded = 99;
constexpr auto kQuiet = std::chrono::milliseconds(100);
constexpr int kSpace = 0x20;  // a key the window model has no name for

class OpenSample : public SampleDialog {
public:
    OpenSample() {
        m_number = "12";
        m_text = "abc";
    }
    void OnOK() override {}
    void OnCancel() override {}
};

enum class Action { Key, Click, CloseBox };

struct Case {
    const char* name;
    int from;  // the control focused first
    Action action;
    int keyOrControl;  // the key pressed, the control clicked
    unsigned modifiers;
    std::vector<int> commands;
    int focusAfter;
    int checkedAfter;  // the radio button checked afterwards, 0 for none
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"Enter", kNumberEdit, Action::Key, VK_RETURN, test::kNoModifier, {IDOK}, kNumberEdit, 0},
    {"EnterOnAButton",
     kStopButton,
     Action::Key,
     VK_RETURN,
     test::kNoModifier,
     {kStopButton},
     kStopButton,
     0},
    // The model leaves Space to the button, which clicks when the key comes up.
    {"SpaceOnAButton",
     kStopButton,
     Action::Key,
     kSpace,
     test::kNoModifier,
     {kStopButton},
     kStopButton,
     0},
    {"Esc", kTextEdit, Action::Key, VK_ESCAPE, test::kNoModifier, {IDCANCEL}, kTextEdit, 0},
    {"AltF4", kNumberEdit, Action::Key, VK_F4, test::kAlt, {IDCANCEL}, kNumberEdit, 0},
    {"Tab", kNumberEdit, Action::Key, VK_TAB, test::kNoModifier, {}, kTextEdit, 0},
    {"TabPassesTheRadios", kTextEdit, Action::Key, VK_TAB, test::kNoModifier, {}, kRunButton, 0},
    {"ShiftTab", kTextEdit, Action::Key, VK_TAB, test::kShift, {}, kNumberEdit, 0},
    {"ClickOnAButton",
     kNumberEdit,
     Action::Click,
     kStopButton,
     test::kNoModifier,
     {kStopButton},
     kStopButton,
     0},
    {"ClickOnARadio",
     kNumberEdit,
     Action::Click,
     kRadioB,
     test::kNoModifier,
     {kRadioB},
     kRadioB,
     kRadioB},
    {"CloseBox", kNumberEdit, Action::CloseBox, 0, test::kNoModifier, {IDCANCEL}, kNumberEdit, 0},
};

class SampleDialogTest : public ::testing::TestWithParam<Case> {
protected:
    void* Window() const { return backend.NativeWindowOf(dlg); }
    void* Control(int id) const { return NativeUser::Control(Window(), id); }
    int ModelFocus() const { return dlg.GetFocusState() ? dlg.GetFocusState()->id : 0; }

    OpenSample dlg;
    Win32Backend backend;
    NativeUser user{[this] { return Window(); }, [this] { dlg.EndDialog(-1); }};
};

TEST_P(SampleDialogTest, InputReachesTheModelOnceAndItsAnswerShows) {
    const Case& c = GetParam();
    std::vector<int> commands;
    std::vector<OpenSample::SeenKey> keys;
    void* focus = nullptr;
    void* expectedFocus = nullptr;
    int modelFocus = 0;
    std::pair<int, int> selection;
    bool checkedA = false, checkedB = false, modelCheckedB = false;

    user.When(
            "the dialog on the screen", [&] { return NativeUser::IsShown(Window()); },
            [&] { dlg.GotoDlgCtrl(dlg.GetDlgItem(c.from)); })
        .When(
            "the first control focused", [&] { return NativeUser::Focus() == Control(c.from); },
            [&] {
                switch (c.action) {
                    case Action::Key:
                        NativeUser::PostKey(c.keyOrControl, c.modifiers);
                        break;
                    case Action::Click:
                        NativeUser::PostClick(Control(c.keyOrControl));
                        break;
                    case Action::CloseBox:
                        NativeUser::PostCloseBox(Window());
                        break;
                }
            })
        .After(kQuiet, "the input handled", [&] {
            commands = dlg.commands;
            keys = dlg.seenKeys;
            focus = NativeUser::Focus();
            expectedFocus = Control(c.focusAfter);
            modelFocus = ModelFocus();
            if (c.focusAfter == kNumberEdit || c.focusAfter == kTextEdit)
                selection = NativeUser::Selection(Control(c.focusAfter));
            checkedA = NativeUser::IsChecked(Control(kRadioA));
            checkedB = NativeUser::IsChecked(Control(kRadioB));
            modelCheckedB = dlg.FindControl(kRadioB)->checked;
            dlg.EndDialog(kEnded);
        });

    EXPECT_EQ(dlg.DoModal(), kEnded);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(commands, c.commands);
    if (c.action == Action::Key) {
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].key, c.keyOrControl);
        EXPECT_EQ(keys[0].shift, (c.modifiers & test::kShift) != 0);
        EXPECT_EQ(keys[0].alt, (c.modifiers & test::kAlt) != 0);
    } else {
        EXPECT_TRUE(keys.empty());
    }
    EXPECT_EQ(modelFocus, c.focusAfter);
    EXPECT_EQ(focus, expectedFocus);
    // An edit the keyboard moved into has its whole text selected, on the screen too.
    if (c.focusAfter == kNumberEdit || c.focusAfter == kTextEdit) {
        EXPECT_EQ(selection, std::make_pair(0, c.focusAfter == kNumberEdit ? 2 : 3));
    }
    EXPECT_EQ(checkedA, false);
    EXPECT_EQ(checkedB, c.checkedAfter == kRadioB);
    EXPECT_EQ(modelCheckedB, c.checkedAfter == kRadioB);
}

INSTANTIATE_TEST_SUITE_P(Win32, SampleDialogTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace ferrolin
