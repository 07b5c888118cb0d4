// The conditions dialog as the system's own dialog, driven with the messages a user's keys and
// clicks send: typing into the month edits, the model's changes on the screen, the labels' Alt
// letters, F12 and its question, the save-as dialog, the close box.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gui/win32/Win32Backend.h"
#include "platform/text/Cp932.h"
#include "platform/win32/WideText.h"
#include "tests/gui/support/ConditionsScene.h"
#include "tests/gui/win32/support/NativeUser.h"
#include "ui/UiTexts.h"

namespace ferrolin {
namespace {

using test::NativeUser;
namespace t = ui_texts;

constexpr auto kQuiet = std::chrono::milliseconds(100);
// Keys the window model has no name for, as the system numbers them.
constexpr int kHome = 0x24;
constexpr int kUp = 0x26;
constexpr int kFileNameField = 0x047C;  // the save-as dialog's file name
constexpr int kRight = 0x27;

class ConditionsDialogTest : public ::testing::Test {
protected:
    void* Window() const { return backend.NativeWindowOf(scene.dlg); }
    void* Control(int id) const { return NativeUser::Control(Window(), id); }
    const WindowState& Model(int id) const { return *scene.dlg.FindControl(id); }
    std::string Shown(int id) const { return NativeUser::Text(Control(id)); }
    // The keyboard is in the control, on the screen and for the model alike.
    bool HasFocus(int id) const {
        const WindowState* focus = scene.dlg.GetFocusState();
        return Control(id) && NativeUser::Focus() == Control(id) && focus && focus->id == id;
    }
    test::UserSteps& OnScreen(std::function<void()> act) {
        return user.When(
            "the dialog on the screen, the start month focused",
            [this] { return !user.ReadyBox() && HasFocus(IDC_START_MONTH); }, std::move(act));
    }
    void* BoxButton(int id) const { return NativeUser::Control(user.ReadyBox(), id); }

    test::ConditionsScene scene;
    Win32Backend backend;
    NativeUser user{[this] { return Window(); }, [this] { scene.dlg.EndDialog(-1); }};
};

// The remembered "4" stands selected. A letter is refused by the digits-only edit; digits replace
// the selection and reach the model. A third digit, typed with the caret between the two, is
// refused whole: the edit takes two, and cutting the text after the fact would drop the wrong one.
TEST_F(ConditionsDialogTest, MonthEditRefusesALetterAndAThirdDigit) {
    std::pair<int, int> selectedBefore, selectedAfterLetter, selectedAfterThird;
    std::string shownAfterLetter, shownAfterDigits, shownAfterThird;
    std::string modelAfterLetter, modelAfterDigits, modelAfterThird;
    void* edit = nullptr;
    OnScreen([&] {
        edit = Control(IDC_START_MONTH);
        selectedBefore = NativeUser::Selection(edit);
        NativeUser::PostText("x");
    })
        .After(kQuiet, "the letter handled",
               [&] {
                   shownAfterLetter = NativeUser::Text(edit);
                   selectedAfterLetter = NativeUser::Selection(edit);
                   modelAfterLetter = Model(IDC_START_MONTH).text;
                   NativeUser::PostText("12");
               })
        .After(kQuiet, "the digits handled",
               [&] {
                   shownAfterDigits = NativeUser::Text(edit);
                   modelAfterDigits = Model(IDC_START_MONTH).text;
                   NativeUser::PostKey(kHome);
                   NativeUser::PostKey(kRight);
                   NativeUser::PostText("3");
               })
        .After(kQuiet, "the third digit handled", [&] {
            shownAfterThird = NativeUser::Text(edit);
            selectedAfterThird = NativeUser::Selection(edit);
            modelAfterThird = Model(IDC_START_MONTH).text;
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(selectedBefore, std::make_pair(0, 1));
    EXPECT_EQ(shownAfterLetter, "4");
    EXPECT_EQ(selectedAfterLetter, std::make_pair(0, 1));
    EXPECT_EQ(modelAfterLetter, "4");
    EXPECT_EQ(shownAfterDigits, "12");
    EXPECT_EQ(modelAfterDigits, "12");
    EXPECT_EQ(shownAfterThird, "12");
    EXPECT_EQ(selectedAfterThird, std::make_pair(1, 1));
    EXPECT_EQ(modelAfterThird, "12");
}

// What the model sets shows on the screen: a path with Japanese text, a button disabled, the
// other radio checked, the focus; Tab then selects the path whole (counted in UTF-16 units on the
// screen, in code page 932 bytes in the model) and passes the disabled button.
TEST_F(ConditionsDialogTest, ModelChangesShowAndTabFollowsThem) {
    const std::string path = "C:\\出力\\決算.xml";
    std::string shownPath;
    bool browseEnabled = true, membersChecked = false, shareholdersChecked = true;
    std::pair<int, int> pathSelection, modelPathSelection;
    OnScreen([&] {
        scene.dlg.m_editOutputPath.SetWindowText(Utf8ToCp932(path).value());
        scene.dlg.m_btnBrowse.EnableWindow(0);
        static_cast<CButton*>(scene.dlg.GetDlgItem(IDC_MEMBERS))->SetCheck(1);
        static_cast<CButton*>(scene.dlg.GetDlgItem(IDC_SHAREHOLDERS))->SetCheck(0);
        scene.dlg.m_editEndMonth.SetFocus();
    })
        .When(
            "the end month focused", [&] { return HasFocus(IDC_END_MONTH); },
            [&] {
                shownPath = Shown(IDC_OUTPUT_PATH);
                browseEnabled = NativeUser::IsEnabled(Control(IDC_BROWSE));
                membersChecked = NativeUser::IsChecked(Control(IDC_MEMBERS));
                shareholdersChecked = NativeUser::IsChecked(Control(IDC_SHAREHOLDERS));
                NativeUser::PostKey(VK_TAB);
            })
        .When(
            "the path focused", [&] { return HasFocus(IDC_OUTPUT_PATH); },
            [&] {
                pathSelection = NativeUser::Selection(Control(IDC_OUTPUT_PATH));
                modelPathSelection = {Model(IDC_OUTPUT_PATH).selStart,
                                      Model(IDC_OUTPUT_PATH).selEnd};
                NativeUser::PostKey(VK_TAB);
            })
        .When(
            "Execute focused", [&] { return HasFocus(IDC_EXECUTE); },
            [&] { scene.dlg.EndDialog(IDC_CANCEL_BUTTON); });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(shownPath, path);
    EXPECT_FALSE(browseEnabled);
    EXPECT_TRUE(membersChecked);
    EXPECT_FALSE(shareholdersChecked);
    EXPECT_EQ(pathSelection, std::make_pair(0, 12));       // UTF-16 units
    EXPECT_EQ(modelPathSelection, std::make_pair(0, 16));  // code page 932 bytes
}

// A click in the path edit puts the caret where it points, and there it stays: the model hears of
// the focus move but has no caret of its own to put back.
TEST_F(ConditionsDialogTest, ClickInThePathKeepsTheCaretWhereItPoints) {
    std::pair<int, int> caret{-1, -1};
    OnScreen([&] { NativeUser::PostClick(Control(IDC_OUTPUT_PATH)); })
        .When(
            "the path focused", [&] { return HasFocus(IDC_OUTPUT_PATH); },
            [&] {
                caret = NativeUser::Selection(Control(IDC_OUTPUT_PATH));
                scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
            });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    // The middle of the edit lies within the long path, not at its start.
    EXPECT_GT(caret.first, 0);
    EXPECT_EQ(caret.first, caret.second);
}

// The labels' letters and the radio group's arrows: Alt+M checks the members radio, Up goes
// back to the shareholders radio and checks it (the model agrees each time), Alt+S goes to the
// start month edit that follows its label, with the text selected whole.
TEST_F(ConditionsDialogTest, AltLettersAndArrowsReachTheRadiosAndTheEdit) {
    const auto isChecked = [&](int id) {
        return NativeUser::IsChecked(Control(id)) && Model(id).checked;
    };
    const auto isUnchecked = [&](int id) {
        return !NativeUser::IsChecked(Control(id)) && !Model(id).checked;
    };
    bool shareholdersCleared = false, membersCleared = false;
    std::pair<int, int> startSelection, modelStartSelection;
    OnScreen([] { NativeUser::PostKey('M', test::kAlt); })
        .When(
            "the members radio checked and focused",
            [&] { return isChecked(IDC_MEMBERS) && HasFocus(IDC_MEMBERS); },
            [&] {
                shareholdersCleared = isUnchecked(IDC_SHAREHOLDERS);
                NativeUser::PostKey(kUp);
            })
        .When(
            "the shareholders radio checked and focused",
            [&] { return isChecked(IDC_SHAREHOLDERS) && HasFocus(IDC_SHAREHOLDERS); },
            [&] {
                membersCleared = isUnchecked(IDC_MEMBERS);
                NativeUser::PostKey('S', test::kAlt);
            })
        .When(
            "the start month focused again", [&] { return HasFocus(IDC_START_MONTH); },
            [&] {
                startSelection = NativeUser::Selection(Control(IDC_START_MONTH));
                modelStartSelection = {Model(IDC_START_MONTH).selStart,
                                       Model(IDC_START_MONTH).selEnd};
                scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
            });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_TRUE(shareholdersCleared);
    EXPECT_TRUE(membersCleared);
    EXPECT_EQ(startSelection, std::make_pair(0, 1));
    EXPECT_EQ(modelStartSelection, std::make_pair(0, 1));
}

// A character an input method hands over (a character message with no key) reaches the path as
// code page 932 text, or is refused when code page 932 has no form for it.
TEST_F(ConditionsDialogTest, PathTakesComposedTextThatCodePage932Holds) {
    std::string shownAfterRefused, shownAfterTaken;
    std::string modelAfterRefused, modelAfterTaken;
    void* path = nullptr;
    OnScreen([&] { scene.dlg.GotoDlgCtrl(&scene.dlg.m_editOutputPath); })
        .When(
            "the path focused", [&] { return HasFocus(IDC_OUTPUT_PATH); },
            [&] {
                path = Control(IDC_OUTPUT_PATH);
                NativeUser::PostComposed("\u00E9");  // é: none
            })
        .After(kQuiet, "the refused character handled",
               [&] {
                   shownAfterRefused = NativeUser::Text(path);
                   modelAfterRefused = Model(IDC_OUTPUT_PATH).text;
                   NativeUser::PostComposed("\u3042");  // あ: 82 A0
               })
        .After(kQuiet, "the taken character handled", [&] {
            shownAfterTaken = NativeUser::Text(path);
            modelAfterTaken = Model(IDC_OUTPUT_PATH).text;
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(shownAfterRefused, Cp932ToUtf8(scene.reportWindowsPath).value());
    EXPECT_EQ(modelAfterRefused, scene.reportWindowsPath);
    EXPECT_EQ(shownAfterTaken, "\u3042");
    EXPECT_EQ(modelAfterTaken, "\x82\xA0");
}

// F12 asks once whether to overwrite the existing report, in a box over the dialog; いいえ keeps
// the file and puts the focus back on the path. Esc then stops the run after its message.
TEST_F(ConditionsDialogTest, F12AsksOnceAndNoKeepsTheFile) {
    test::WriteFileBytes(scene.reportFile, "the report of last year");
    void* questionOwner = nullptr;
    void* dialog = nullptr;
    OnScreen([] { NativeUser::PostKey(VK_F12); })
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                questionOwner = NativeUser::Owner(user.ReadyBox());
                dialog = Window();
                NativeUser::PostClick(BoxButton(IDNO));
            })
        .When(
            "the path focused", [&] { return !user.ReadyBox() && HasFocus(IDC_OUTPUT_PATH); },
            [] {})
        .After(kQuiet, "a moment later", [] { NativeUser::PostKey(VK_ESCAPE); })
        .When(
            "the stop message", [&] { return user.ReadyBox() != nullptr; },
            [&] { NativeUser::PostClick(BoxButton(IDOK)); });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(user.BoxesSeen(),
              (std::vector<std::string>{t::kOverwrite.Utf8(), t::kStopped.Utf8()}));
    EXPECT_EQ(questionOwner, dialog);
    EXPECT_EQ(test::ReadFileBytes(scene.reportFile), "the report of last year");
}

// A click on Browse opens the save-as dialog once, over the dialog; cancelled, it chooses nothing
// and the dialog stays open with Execute focused. The close box then stops the run after its
// message.
TEST_F(ConditionsDialogTest, BrowseCancelledChoosesNothingAndTheCloseBoxStops) {
    void* fileDialogOwner = nullptr;
    void* dialog = nullptr;
    std::string shownPath, modelPath;
    bool endedAfterCancel = true;
    OnScreen([&] { NativeUser::PostClick(Control(IDC_BROWSE)); })
        .When(
            "the save-as dialog", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                fileDialogOwner = NativeUser::Owner(user.ReadyBox());
                dialog = Window();
                NativeUser::PostClick(BoxButton(IDCANCEL));
            })
        .When(
            "Execute focused", [&] { return !user.ReadyBox() && HasFocus(IDC_EXECUTE); },
            [&] {
                shownPath = Shown(IDC_OUTPUT_PATH);
                modelPath = Model(IDC_OUTPUT_PATH).text;
                endedAfterCancel = scene.dlg.IsEnded();
                NativeUser::PostCloseBox(Window());
            })
        .When(
            "the stop message", [&] { return user.ReadyBox() != nullptr; },
            [&] { NativeUser::PostClick(BoxButton(IDOK)); });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(user.BoxesSeen(),
              (std::vector<std::string>{t::kBrowseTitle.Utf8(), t::kStopped.Utf8()}));
    EXPECT_EQ(fileDialogOwner, dialog);
    EXPECT_FALSE(endedAfterCancel);
    EXPECT_EQ(shownPath, Cp932ToUtf8(scene.reportWindowsPath).value());
    EXPECT_EQ(modelPath, scene.reportWindowsPath);
}

}  // namespace
}  // namespace ferrolin

namespace ferrolin {
namespace {

struct Choice {
    const char* name;
    const wchar_t* file;
    bool exists;  // false: a new file, which a save-as dialog names
    bool taken;   // false: code page 932 has no form of the name that reads back as itself
};

void PrintTo(const Choice& c, std::ostream* out) { *out << c.name; }

const Choice kChoices[] = {
    {"Japanese", L"決算書.xml", true, true},
    {"NewFile", L"新しい決算書.xml", false, true},
    // The yen sign's form is the backslash, which would name another file.
    {"YenSign", L"r\u00A5.xml", true, false},
};

class BrowseChoiceTest : public ConditionsDialogTest,
                         public ::testing::WithParamInterface<Choice> {};

// A file chosen in the save-as dialog becomes the path, on the screen and in the model, when code
// page 932 names it; otherwise the path stays and the user is told.
TEST_P(BrowseChoiceTest, ChosenFileBecomesThePathWhenCodePage932NamesIt) {
    const Choice& c = GetParam();
    const std::filesystem::path file = scene.folder.Path() / L"out" / c.file;
    if (c.exists) test::WriteFileBytes(file, "");
    const std::wstring wide = file.wstring();
    const std::u16string utf16(wide.begin(), wide.end());
    const std::string expected = c.taken ? Utf16ToCp932(utf16).value() : scene.reportWindowsPath;
    std::string shownPath;
    std::string modelPath;
    OnScreen([&] { NativeUser::PostClick(Control(IDC_BROWSE)); })
        .When(
            "the save-as dialog", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                NativeUser::SetText(BoxButton(kFileNameField), Utf8FromWide(wide).value());
                NativeUser::PostClick(BoxButton(IDOK));
            });
    if (!c.taken) {
        user.When(
            "the bad path message", [&] { return user.ReadyBox() && user.BoxesSeen().size() == 2; },
            [&] { NativeUser::PostClick(BoxButton(IDOK)); });
    }
    user.When(
        "Execute focused", [&] { return !user.ReadyBox() && HasFocus(IDC_EXECUTE); },
        [&] {
            shownPath = Shown(IDC_OUTPUT_PATH);
            modelPath = Model(IDC_OUTPUT_PATH).text;
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    std::vector<std::string> boxes{t::kBrowseTitle.Utf8()};
    if (!c.taken) boxes.push_back(t::kBadPathText.Utf8());
    EXPECT_EQ(user.BoxesSeen(), boxes);
    EXPECT_EQ(modelPath, expected);
    EXPECT_EQ(shownPath, Cp932ToUtf8(expected).value());
}

INSTANTIATE_TEST_SUITE_P(Win32, BrowseChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<Choice>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
}  // namespace ferrolin
