// The conditions dialog's keyboard: Enter moves through the fields, F12 executes from anywhere,
// and whatever becomes the framework's OK command still goes through Execute's checks.

#include <gtest/gtest.h>

#include "tests/ui/DialogFixture.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

namespace t = ui_texts;

// Tests that type no path keep the default one, so each Execute in them shows the bad path text
// and keeps the dialog open.
class ConditionKeysTest : public DialogFixture {
protected:
    // The default path "C:\out\*.xml" is refused by Execute, so a message tells that it ran.
    ConditionKeysTest() { host.files.folders[0] = tree.OnC("C:\\out\\"); }
};

TEST_F(ConditionKeysTest, EnterMovesToTheNextField) {
    const struct {
        int from;
        int to;
        bool selectsAll;
    } cases[] = {
        {IDC_START_MONTH, IDC_END_MONTH, true},
        {IDC_END_MONTH, IDC_OUTPUT_PATH, true},
        {IDC_OUTPUT_PATH, IDC_BROWSE, false},
    };
    Run([&](CConditionDlg& d) {
        for (const auto& c : cases) {
            d.UserFocus(c.from);
            // The target's caret scroll count before Enter is handed to the selection check as its
            // baseline.
            const int scrolls = Control(c.to).caretScrolls;
            d.UserKeyDown(VK_RETURN, false, false, false);
            EXPECT_EQ(FocusId(), c.to) << c.from;
            // Browse is a button, so only the edits that are reached are checked for a whole-text
            // selection.
            if (c.selectsAll) {
                EXPECT_TRUE(IsFocusedAndSelected(c.to, scrolls)) << c.from;
            }
        }
        // No message means Enter only moved focus and never ran Execute.
        EXPECT_TRUE(Messages().empty());
    });
}

TEST_F(ConditionKeysTest, EnterOnBrowseBrowsesAndOnExecuteExecutes) {
    // The queued cancel answers the file dialog that Enter on Browse opens.
    ui.CancelFileDialog();
    Run([&](CConditionDlg& d) {
        d.UserFocus(IDC_BROWSE);
        d.UserKeyDown(VK_RETURN, false, false, false);
        EXPECT_EQ(ui.FileDialogs().size(), 1u);
        // Focus moves on to Execute after Browse even when the file dialog was cancelled, so the
        // next Enter runs Execute, and its refusal keeps the dialog open.
        EXPECT_EQ(FocusId(), IDC_EXECUTE);
        ui.ExpectMessageBox();
        d.UserKeyDown(VK_RETURN, false, false, false);
        EXPECT_EQ(Messages(), std::vector<std::string>{t::kBadPathText.Cp932()});
        EXPECT_FALSE(d.IsEnded());
    });
}

TEST_F(ConditionKeysTest, F12ExecutesFromAnyControlButNotWithAModifier) {
    // Every listed control is tried, Cancel and Execute included; after each refusal, focus goes
    // to the path edit that failed.
    const int controls[] = {IDC_START_MONTH,  IDC_END_MONTH, IDC_OUTPUT_PATH,   IDC_BROWSE,
                            IDC_SHAREHOLDERS, IDC_MEMBERS,   IDC_CANCEL_BUTTON, IDC_EXECUTE};
    Run([&](CConditionDlg& d) {
        for (const int id : controls) {
            d.UserFocus(id);
            ui.ClearRecords();
            ui.ExpectMessageBox();
            d.UserKeyDown(VK_F12, false, false, false);
            EXPECT_EQ(Messages(), std::vector<std::string>{t::kBadPathText.Cp932()}) << id;
            EXPECT_EQ(FocusId(), IDC_OUTPUT_PATH) << id;
        }
        ui.ClearRecords();
        d.UserFocus(IDC_START_MONTH);
        // The three flags are shift, ctrl and alt in turn; with any of them F12 does nothing, so
        // no message is shown and focus stays on the start month.
        d.UserKeyDown(VK_F12, true, false, false);
        d.UserKeyDown(VK_F12, false, true, false);
        d.UserKeyDown(VK_F12, false, false, true);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(FocusId(), IDC_START_MONTH);
    });
}

// Each key case below must show exactly the bad path message and leave the dialog open, which
// shows it reached Execute's path check.
TEST_F(ConditionKeysTest, TheOkCommandGoesThroughExecutesChecks) {
    // Enter on a radio button, and Enter with a modifier in an edit, become the OK command.
    const struct {
        int focus;
        bool shift, ctrl, alt;
    } cases[] = {
        {IDC_SHAREHOLDERS, false, false, false}, {IDC_MEMBERS, false, false, false},
        {IDC_START_MONTH, true, false, false},   {IDC_END_MONTH, false, true, false},
        {IDC_OUTPUT_PATH, false, false, true},
    };
    Run([&](CConditionDlg& d) {
        for (const auto& c : cases) {
            d.UserFocus(c.focus);
            ui.ClearRecords();
            ui.ExpectMessageBox();
            d.UserKeyDown(VK_RETURN, c.shift, c.ctrl, c.alt);
            EXPECT_EQ(Messages(), std::vector<std::string>{t::kBadPathText.Cp932()}) << c.focus;
            EXPECT_FALSE(d.IsEnded()) << c.focus;
        }
    });

    // With a usable path the OK command ends the dialog as Execute, never with IDOK.
    tree.MakeFolder("c/out");
    ui.ClearRecords();
    EXPECT_EQ(Run([&](CConditionDlg& d) {
                  d.UserType(IDC_OUTPUT_PATH, tree.OnC("C:\\out\\r.xml"));
                  // Clicking Members leaves focus on a radio button, so the unmodified Enter that
                  // follows becomes the OK command.
                  d.UserClick(IDC_MEMBERS);
                  d.UserKeyDown(VK_RETURN, false, false, false);
              }),
              IDC_EXECUTE);
    // The Members choice made before Enter is handed back, as Execute would do.
    EXPECT_EQ(dlg.m_equityKind, kMembersEquity);
}

TEST_F(ConditionKeysTest, EscTheCloseBoxAndCancelStopWithTheStopMessage) {
    // The five ways are Esc, the close box, Alt+F4, a click on Cancel and Enter on Cancel; each
    // ends with the Cancel button's id and one information box with the stop message.
    const std::function<void(CConditionDlg&)> ways[] = {
        [](CConditionDlg& d) { d.UserKeyDown(VK_ESCAPE, false, false, false); },
        [](CConditionDlg& d) { d.UserClose(); },
        [](CConditionDlg& d) { d.UserKeyDown(VK_F4, false, false, true); },
        [](CConditionDlg& d) { d.UserClick(IDC_CANCEL_BUTTON); },
        [](CConditionDlg& d) {
            d.UserFocus(IDC_CANCEL_BUTTON);
            d.UserKeyDown(VK_RETURN, false, false, false);
        },
    };
    for (const auto& way : ways) {
        ui.ClearRecords();
        ui.ExpectMessageBox();
        EXPECT_EQ(Run(way), IDC_CANCEL_BUTTON);
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        const auto& box = ui.MessageBoxes()[0];
        EXPECT_EQ(box.text, t::kStopped.Cp932());
        EXPECT_EQ(box.caption, progress_texts::kMessageCaption.Cp932());
        EXPECT_EQ(box.Icon(), MB_ICONINFORMATION);
        EXPECT_EQ(box.Buttons(), MB_OK);
    }
}

// The request splits the typed path after its last backslash: the folder keeps the separator, a
// drive-relative path keeps just its drive, and a bare name gives no folder. In the last case, the
// name's 5C trail byte is not taken for a separator.
TEST_F(ConditionKeysTest, BrowseOffersTheCurrentFolderAndNameAndTakesTheChoice) {
    const struct {
        std::string path, folder, name;
    } cases[] = {
        {tree.OnC("C:\\out\\r.xml"), tree.OnC("C:\\out\\"), "r.xml"},
        {"C:r.xml", "C:", "r.xml"},
        {"r.xml", "", "r.xml"},
        {tree.OnC("C:\\\x95\x5C"), tree.OnC("C:\\"), "\x95\x5C"},
    };
    for (const auto& c : cases) {
        ui.ClearRecords();
        ui.ChooseFile(tree.OnC("C:\\chosen\\s.xml"));
        Run([&](CConditionDlg& d) {
            d.UserType(IDC_OUTPUT_PATH, c.path);
            d.UserClick(IDC_BROWSE);
            ASSERT_EQ(ui.FileDialogs().size(), 1u);
            const FileDialogRequest& request = ui.FileDialogs()[0].request;
            EXPECT_FALSE(request.open);
            EXPECT_EQ(request.owner, d.GetSafeHwnd());
            EXPECT_EQ(request.initialFolder, c.folder) << c.path;
            EXPECT_EQ(request.fileName, c.name) << c.path;
            EXPECT_EQ(request.defaultExt, "XML");
            EXPECT_EQ(request.filter, "Xml Files (*.xml)|*.xml||");
            EXPECT_EQ(request.title, t::kBrowseTitle.Cp932());
            EXPECT_EQ(request.flags, 0x180Cu);
            // A chosen file replaces the typed path, and focus moves to Execute.
            EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\chosen\\s.xml"));
            EXPECT_EQ(FocusId(), IDC_EXECUTE);
        });
    }

    ui.ClearRecords();
    // When cancelled, the file dialog leaves the typed path in place and shows nothing, but focus
    // still moves to Execute.
    ui.CancelFileDialog();
    Run([&](CConditionDlg& d) {
        d.UserType(IDC_OUTPUT_PATH, tree.OnC("C:\\keep.xml"));
        d.UserClick(IDC_BROWSE);
        EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\keep.xml"));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(FocusId(), IDC_EXECUTE);
    });
}

// A file chosen under a name that code page 932 cannot hold as itself is no path the system can
// use: refused with the path check's message, the path typed before kept.
TEST_F(ConditionKeysTest, BrowseRefusesAChoiceWhoseNameCodePage932CannotHold) {
    // This answer gives the file dialog a name with no code page 932 form; the box declared next
    // is the only one allowed.
    ui.ChooseUnnamableFile();
    ui.ExpectMessageBox();
    Run([&](CConditionDlg& d) {
        d.UserType(IDC_OUTPUT_PATH, tree.OnC("C:\\keep.xml"));
        d.UserClick(IDC_BROWSE);
        EXPECT_EQ(Messages(), std::vector<std::string>{t::kBadPathText.Cp932()});
        EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\keep.xml"));
    });
}

}  // namespace
}  // namespace ferrolin
