// The dialog manager's behaviour of the model: keys, focus moves, data exchange, the user's
// actions, and the modal run through a back end.

#include <gtest/gtest.h>

#include <memory>

#include "platform/window/WindowServices.h"
#include "tests/platform/window/SampleDialog.h"
#include "tests/support/Bytes.h"
#include "tests/support/StrictHeadlessBackend.h"

namespace ferrolin {
namespace {

using namespace ferrolin::testing;

// Each test gets a dialog created without an owner. The back end is declared first, so it is built
// before the dialog and outlives it.
class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create(nullptr)); }
    // The id must name one of SampleTemplate's controls, because FindControl's result is
    // dereferenced directly.
    WindowState& Control(int id) { return *dlg.FindControl(id); }
    // Yields 0 when no control holds the focus.
    int FocusId() { return dlg.GetFocusState() ? dlg.GetFocusState()->id : 0; }

    test::StrictHeadlessBackend ui;
    SampleDialog dlg;
};

TEST_F(DialogManagerTest, EnterClicksAFocusedButtonAndSendsOkFromAnyOtherControl) {
    struct Case {
        int focus;
        bool shift, ctrl, alt;
        int command;
        int result;
    } cases[] = {
        {kRunButton, false, false, false, kRunButton, kRunResult},
        {kStopButton, true, false, false, kStopButton, 0},  // still open: the button does nothing
        {kNumberEdit, false, false, false, IDOK, IDOK},
        {kTextEdit, true, false, false, IDOK, IDOK},
        {kTextEdit, false, true, false, IDOK, IDOK},
        {kTextEdit, false, false, true, IDOK, IDOK},
        {kRadioA, false, false, false, IDOK, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "focus " << c.focus << " shift " << c.shift << " ctrl "
                                          << c.ctrl << " alt " << c.alt);
        // Each case builds its own dialog, because Enter may end it and the commands would
        // otherwise pile up across cases.
        SampleDialog one;
        ASSERT_TRUE(one.Create(nullptr));
        // The focus is set as the keyboard would set it, and then Enter is pressed with the case's
        // modifiers.
        one.UserFocus(c.focus);
        one.UserKeyDown(VK_RETURN, c.shift, c.ctrl, c.alt);
        EXPECT_EQ(one.commands, std::vector<int>{c.command});
        // IDOK ends the dialog because the empty edits pass the two-character check.
        EXPECT_EQ(one.IsEnded(), c.result != 0);
        if (c.result != 0) {
            EXPECT_EQ(one.GetResult(), c.result);
        }
    }
}

TEST_F(DialogManagerTest, EscCloseBoxAndAltF4SendCancel) {
    const std::function<void(CDialog&)> actions[] = {
        [](CDialog& d) { d.UserKeyDown(VK_ESCAPE, false, false, false); },
        [](CDialog& d) { d.UserClose(); },
        [](CDialog& d) { d.UserKeyDown(VK_F4, false, false, true); },
    };
    // Each action gets a fresh dialog, and all three must send exactly one IDCANCEL, end the
    // dialog and hide it.
    for (const auto& act : actions) {
        SampleDialog one;
        ASSERT_TRUE(one.Create(nullptr));
        act(one);
        EXPECT_EQ(one.commands, std::vector<int>{IDCANCEL});
        EXPECT_TRUE(one.IsEnded());
        EXPECT_EQ(one.GetResult(), IDCANCEL);
        EXPECT_FALSE(one.IsWindowVisible());
    }
}

TEST_F(DialogManagerTest, TabWalksTheTabStopsBothWaysSkippingDisabledAndSelectsEdits) {
    EXPECT_EQ(FocusId(), kNumberEdit);  // the first tab stop, from OnInitDialog's TRUE
    dlg.GetDlgItem(kTextEdit)->SetWindowText("abc");
    // Tabbing into an edit selects its whole text, 0 to 3 for "abc", and scrolls the caret into
    // view once.
    dlg.UserKeyDown(VK_TAB, false, false, false);
    EXPECT_EQ(FocusId(), kTextEdit);
    EXPECT_EQ(Control(kTextEdit).selStart, 0);
    EXPECT_EQ(Control(kTextEdit).selEnd, 3);
    EXPECT_EQ(Control(kTextEdit).caretScrolls, 1);

    dlg.UserKeyDown(VK_TAB, false, false, false);
    EXPECT_EQ(FocusId(), kRunButton);  // the radio buttons are no tab stops
    // With the stop button disabled, the next Tab from the run button skips it and wraps to the
    // first tab stop.
    dlg.GetDlgItem(kStopButton)->EnableWindow(0);
    dlg.UserKeyDown(VK_TAB, false, false, false);
    EXPECT_EQ(FocusId(), kNumberEdit);  // wrapped, past the disabled button
    // Shift+Tab walks backwards, again past the disabled button.
    dlg.UserKeyDown(VK_TAB, true, false, false);
    EXPECT_EQ(FocusId(), kRunButton);
    // Moving the focus sends no command.
    EXPECT_TRUE(dlg.commands.empty());
}

TEST_F(DialogManagerTest, GotoDlgCtrlSelectsAllOfAnEditAndScrollsTheCaret) {
    CWnd* text = dlg.GetDlgItem(kTextEdit);
    text->SetWindowText("\x8C\x8E\x93\x78");  // two double-byte characters
    text->SetFocus();                         // a plain focus selects nothing
    EXPECT_EQ(Control(kTextEdit).selEnd, 0);
    dlg.GotoDlgCtrl(text);
    EXPECT_EQ(dlg.GetFocus(), text);
    EXPECT_EQ(Control(kTextEdit).selStart, 0);
    // The selection counts bytes, so the four-byte text ends at 4.
    EXPECT_EQ(Control(kTextEdit).selEnd, 4);
    EXPECT_EQ(Control(kTextEdit).caretScrolls, 1);
}

TEST_F(DialogManagerTest, DataExchangeRunsBothWaysAndBindsMemberViews) {
    dlg.m_number = "7";
    dlg.m_text = "\x95\xBD\x90\xAC";
    // UpdateData(0) copies the members into the controls and, through DDX_Control, binds
    // m_editNumber to the number edit's window.
    ASSERT_TRUE(dlg.UpdateData(0));
    EXPECT_EQ(Control(kNumberEdit).text, "7");
    EXPECT_EQ(Control(kTextEdit).text, "\x95\xBD\x90\xAC");
    EXPECT_EQ(dlg.GetDlgItem(kNumberEdit), &dlg.m_editNumber);
    // The limit of 2 comes from the DDV_MaxChars call in the exchange.
    EXPECT_EQ(dlg.m_editNumber.GetLimitText(), 2);

    dlg.UserType(kNumberEdit, "12");
    dlg.UserType(kTextEdit, "out");
    // UpdateData(1) reads the typed text back, and both texts fit, so no message box appears.
    ASSERT_TRUE(dlg.UpdateData(1));
    EXPECT_EQ(dlg.m_number, "12");
    EXPECT_EQ(dlg.m_text, "out");
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(DialogManagerTest, TypingRespectsTheLimitAndDigitsOnlyWhileAProgramMaySetAnyText) {
    struct Case {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kNumberEdit, "123", "12"},
        {kNumberEdit, "1a", "1"},
        {kNumberEdit, "\x82\x50", ""},
        {kTextEdit, "a,b/c", "a,b/c"},
    };
    // The number edit drops non-digits and stops at two characters, while the text edit takes any
    // bytes.
    for (const Case& c : cases) {
        // Each typed text replaces the edit's text rather than adding to it, as the second case
        // leaving "1" shows.
        dlg.UserType(c.id, c.typed);
        EXPECT_EQ(Control(c.id).text, c.shown) << c.typed;
    }
    // A disabled edit ignores typing.
    dlg.GetDlgItem(kTextEdit)->EnableWindow(0);
    dlg.UserType(kTextEdit, "ignored");
    EXPECT_EQ(Control(kTextEdit).text, "a,b/c");

    // A program's SetWindowText bypasses both the typing limit and the digit rule.
    dlg.m_editNumber.SetWindowText("123");
    EXPECT_EQ(Control(kNumberEdit).text, "123");
}

TEST_F(DialogManagerTest, SavingATextPastMaxCharsFailsWithAMessageAndFocusesTheEdit) {
    dlg.UserFocus(kTextEdit);
    // The program-set "123" gets past the typing limit but fails DDV_MaxChars when saved.
    dlg.m_editNumber.SetWindowText("123");
    dlg.m_text = "kept";
    // The strict back end must be told of each message box before that box appears.
    ui.ExpectMessageBox();
    EXPECT_FALSE(dlg.UpdateData(1));
    EXPECT_EQ(dlg.m_text, "kept");  // the exchange stopped at the number
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(ui.MessageBoxes()[0].owner, dlg.GetSafeHwnd());
    // After the failure the focus moves to the failing edit and selects its whole text.
    EXPECT_EQ(FocusId(), kNumberEdit);
    EXPECT_EQ(Control(kNumberEdit).selEnd, 3);

    // OK runs the same exchange and so stays open.
    ui.ExpectMessageBox();
    dlg.UserKeyDown(VK_RETURN, false, false, false);
    EXPECT_FALSE(dlg.IsEnded());
}

// The remembered month 99999 of a settings file reaches a two-character edit this way; its box is
// one of the run's boxes and carries the run's caption, as every other box does.
TEST_F(DialogManagerTest, TheMaxCharsBoxIsCaptionedWithTheApplicationsTitle) {
    // The name is restored before the assertions, so a failing ASSERT cannot leave it changed for
    // later tests.
    const std::string saved = AfxGetAppName();
    AfxSetAppName(test::Sjis("決算書"));
    dlg.m_number = "99999";
    dlg.UpdateData(0);  // a program may set a text past the typing limit
    ui.ExpectMessageBox();
    EXPECT_FALSE(dlg.UpdateData(1));
    AfxSetAppName(saved);

    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].caption, test::Sjis("決算書"));
    // The box text carries the limit of 2 given to DDV_MaxChars.
    EXPECT_EQ(ui.MessageBoxes()[0].text, test::Sjis("2 文字以内で入力してください。"));
    EXPECT_EQ(ui.MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(DialogManagerTest, GetKeyStateReportsTheModifiersOfTheMessageBeingHandled) {
    // One key is pressed per modifier, and SampleDialog records GetKeyState from inside
    // PreTranslateMessage.
    dlg.UserKeyDown(VK_F12, true, false, false);
    dlg.UserKeyDown(VK_F12, false, true, false);
    dlg.UserKeyDown(VK_F12, false, false, true);
    ASSERT_EQ(dlg.seenKeys.size(), 3u);
    EXPECT_TRUE(dlg.seenKeys[0].shift && !dlg.seenKeys[0].ctrl && !dlg.seenKeys[0].alt);
    EXPECT_TRUE(!dlg.seenKeys[1].shift && dlg.seenKeys[1].ctrl && !dlg.seenKeys[1].alt);
    EXPECT_TRUE(!dlg.seenKeys[2].shift && !dlg.seenKeys[2].ctrl && dlg.seenKeys[2].alt);
    EXPECT_EQ(dlg.seenKeys[0].message, WM_KEYDOWN);
    // With Alt held, the key arrives as WM_SYSKEYDOWN instead of WM_KEYDOWN.
    EXPECT_EQ(dlg.seenKeys[2].message, WM_SYSKEYDOWN);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);  // outside a key message nothing is held
    EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

TEST_F(DialogManagerTest, AKeyHandledInPreTranslateSkipsTheDefaultHandling) {
    // PreTranslateMessage returns 1 after recording, so Escape does not cancel and Tab does not
    // move the focus, yet both keys are still seen.
    dlg.swallowKeys = true;
    dlg.UserKeyDown(VK_ESCAPE, false, false, false);
    dlg.UserKeyDown(VK_TAB, false, false, false);
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(FocusId(), kNumberEdit);
    EXPECT_EQ(dlg.seenKeys.size(), 2u);
}

// A handled key must reach no control afterwards, so the back ends are told which keys the
// dialog kept: its pre-translation's and the dialog manager's, whether or not they changed
// anything.
TEST_F(DialogManagerTest, UserKeyDownTellsWhetherTheDialogKeptTheKey) {
    struct Case {
        int key;
        bool shift, ctrl, alt, swallow;
        bool kept;
    } cases[] = {
        {VK_F12, false, false, false, true, true},  // pre-translation's
        {VK_F12, false, false, false, false, false},
        {'A', false, false, false, false, false},
        {VK_TAB, false, false, false, false, true},
        {VK_TAB, true, false, false, false, true},
        {VK_TAB, false, true, false, false, false},
        {VK_F4, false, false, false, false, false},
        {VK_F4, false, false, true, false, true},
        {VK_ESCAPE, false, false, false, false, true},
        {VK_RETURN, false, false, false, false, true},
    };
    // Tab and Shift+Tab are kept but Ctrl+Tab is not, and F4 is kept only with Alt. Keys the
    // dialog manager does not use, such as F12 and 'A', pass on unless they are swallowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " shift " << c.shift << " ctrl "
                                          << c.ctrl << " alt " << c.alt);
        SampleDialog one;
        ASSERT_TRUE(one.Create(nullptr));
        one.swallowKeys = c.swallow;
        EXPECT_EQ(one.UserKeyDown(c.key, c.shift, c.ctrl, c.alt), c.kept);
    }
    SampleDialog ended;
    ASSERT_TRUE(ended.Create(nullptr));
    // EndDialog without any user action still ends the dialog, and after that even Enter passes
    // on.
    ended.EndDialog(IDCANCEL);
    EXPECT_FALSE(ended.UserKeyDown(VK_RETURN, false, false, false));  // an ended dialog keeps none
}

// The toolkit asks the model what typing would leave rather than deciding it again.
TEST_F(DialogManagerTest, TypedTextIsWhatTheEditWouldTakeAndTypingKeepsTheUsersCaret) {
    // TypedText applies the digit and limit rules of typing without changing the edit, and a push
    // button takes no text.
    EXPECT_EQ(dlg.TypedText(kNumberEdit, "1a2"), "12");
    EXPECT_EQ(dlg.TypedText(kNumberEdit, "123"), "12");
    EXPECT_EQ(dlg.TypedText(kTextEdit, "a/\x82\x50"), "a/\x82\x50");
    EXPECT_EQ(dlg.TypedText(kRunButton, "x"), "");

    // The third argument is where the user's caret was left after typing.
    dlg.UserType(kTextEdit, "abcd", 2);  // taken whole: the caret where the user typed
    EXPECT_EQ(Control(kTextEdit).selStart, 2);
    EXPECT_EQ(Control(kTextEdit).selEnd, 2);
    dlg.UserType(kNumberEdit, "1x", 1);  // cut: the caret at the end of what was taken
    EXPECT_EQ(Control(kNumberEdit).selEnd, 1);
    dlg.UserType(kTextEdit, "ab", 7);  // a caret past the text: at the end
    EXPECT_EQ(Control(kTextEdit).selStart, 2);
}

TEST_F(DialogManagerTest, APointedFocusKeepsTheSelectionAndTheKeyboardFocusSelectsAll) {
    dlg.GetDlgItem(kTextEdit)->SetWindowText("abc");
    // Passing false marks a focus by pointer, which leaves the selection empty. The default
    // keyboard focus then selects all three characters.
    dlg.UserFocus(kTextEdit, false);
    EXPECT_EQ(FocusId(), kTextEdit);
    EXPECT_EQ(Control(kTextEdit).selEnd, 0);
    dlg.UserFocus(kNumberEdit);
    dlg.UserFocus(kTextEdit);
    EXPECT_EQ(Control(kTextEdit).selEnd, 3);
}

TEST_F(DialogManagerTest, ARadioGroupStartsAtItsFirstRadioButtonAfterTheGroupStyle) {
    // The group begins at the static with id 12, whose CS_GROUP opens it, so asking from that
    // static also yields kRadioA. The run button carries CS_GROUP with no radio after it, so it
    // yields nullptr.
    EXPECT_EQ(dlg.FirstRadioOfGroup(Control(kRadioA)), &Control(kRadioA));
    EXPECT_EQ(dlg.FirstRadioOfGroup(Control(kRadioB)), &Control(kRadioA));
    EXPECT_EQ(dlg.FirstRadioOfGroup(Control(12)), &Control(kRadioA));  // the group's static
    EXPECT_EQ(dlg.FirstRadioOfGroup(Control(kRunButton)), nullptr);
}

TEST_F(DialogManagerTest, ClickingARadioButtonClearsTheOthersOfItsGroupAndDisabledClicksDoNothing) {
    // A click on an automatic radio button checks it, unchecks the other buttons of its group,
    // focuses it and sends its command.
    dlg.UserClick(kRadioA);
    EXPECT_TRUE(Control(kRadioA).checked);
    dlg.UserClick(kRadioB);
    EXPECT_TRUE(Control(kRadioB).checked);
    EXPECT_FALSE(Control(kRadioA).checked);
    EXPECT_EQ(FocusId(), kRadioB);

    dlg.GetDlgItem(kRunButton)->EnableWindow(0);
    // A click on a disabled button sends no command, so only the two radio clicks are recorded.
    dlg.UserClick(kRunButton);
    EXPECT_EQ(dlg.commands, (std::vector<int>{kRadioA, kRadioB}));
    EXPECT_FALSE(dlg.IsEnded());
}

TEST(DialogModalTest, RunsThroughTheDriverAndDestroysItsWindowsAfterwards) {
    test::StrictHeadlessBackend ui;
    SampleDialog parent;
    ASSERT_TRUE(parent.Create(nullptr));
    SampleDialog dlg(&parent);
    dlg.m_number = "4";
    HWND seen = 0;
    // The driver runs while DoModal is inside its modal run and plays the user's part.
    ui.DriveNextModal([&](CDialog& d) {
        seen = d.GetSafeHwnd();
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_FALSE(parent.IsWindowEnabled());  // a modal dialog disables its owner
        EXPECT_EQ(d.GetFocusState()->id, kNumberEdit);
        // The initial focus selects the one-character "4" that came from m_number.
        EXPECT_EQ(d.GetFocusState()->selEnd, 1);  // the initial focus selects the text
        d.UserType(kNumberEdit, "9");
        d.UserClick(kRunButton);
    });
    // DoModal returns the result that the run button's EndDialog set.
    EXPECT_EQ(dlg.DoModal(), kRunResult);
    EXPECT_TRUE(parent.IsWindowEnabled());
    // Local handles lie above 32 bits.
    EXPECT_GT(seen, HWND{1} << 32);
    // Once DoModal returns, the dialog's window no longer exists.
    EXPECT_EQ(FindLocalWindow(seen), nullptr);
    EXPECT_EQ(dlg.m_editNumber.GetSafeHwnd(), 0);  // member views are unbound with the windows
    EXPECT_EQ(dlg.m_number, "4");                  // the run button's command does not exchange
    using Event = HeadlessBackend::DialogEvent;
    const auto& events = ui.Dialogs();
    ASSERT_EQ(events.size(), 4u);  // the parent's creation, then this dialog's three
    EXPECT_EQ(events[1].event, Event::Created);
    EXPECT_TRUE(events[1].modal);
    EXPECT_EQ(events[2].event, Event::Ended);
    EXPECT_EQ(events[2].result, kRunResult);
    EXPECT_EQ(events[3].event, Event::Destroyed);
}

TEST(DialogModalTest, ADialogThatCannotBeShownReportsMinusOne) {
    test::StrictHeadlessBackend ui;
    // The back end refuses to show the next modal dialog, so DoModal returns -1.
    ui.RefuseNextModal();
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), -1);

    SetWindowBackend(nullptr);
    SampleDialog none;
    EXPECT_EQ(none.DoModal(), -1);  // no back end, no dialog
    SetWindowBackend(&ui);
}

TEST(DialogModalTest, ADriverThatLeavesTheDialogOpenIsAProblemAndTheDialogIsClosed) {
    std::vector<std::string> problems;
    // A HeadlessBackend built with a callback collects its problems in the vector.
    HeadlessBackend ui{[&](const std::string& problem) { problems.push_back(problem); }};
    ui.DriveNextModal([](CDialog&) {});
    SampleDialog dlg;
    // A driver that returns with the dialog still open counts as one problem, and the dialog is
    // closed as if cancelled.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace ferrolin
