// The script back end driving a small dialog: actions, answers, file dialogs, errors for a
// script that does not match the dialog, and the transcript it writes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gui/script/ScriptBackend.h"
#include "platform/window/FileDialog.h"
#include "ui/progress/ProgressDlg.h"

namespace ferrolin {
namespace {

// Control ids that the scripts name by number: "type 20" fills the digits-only edit, "click 22"
// opens the file dialog, "click 23" runs and "click 24" stops.
constexpr int kNumber = 20, kPath = 21, kBrowse = 22, kRun = 23, kStop = 24;

// A function-local static, so the template is built once and the reference stays valid for every
// TrialDialog that is made from it.
const DialogTemplate& TrialTemplate() {
    // Dialog id 950 and the caption are what the transcript writes in its "dialog 950 start: 試験"
    // and "dialog 950 end:" lines.
    static const DialogTemplate kTemplate{
        950,
        FixedText("試験"),
        FixedText("ＭＳ Ｐゴシック"),
        9,
        120,
        50,
        DS_POPUP | DS_CAPTION | DS_SYSMENU | DS_MODALFRAME,
        {
            {kNumber, ControlKind::Edit, FixedText(""), 5, 5, 20, 12,
             CS_BORDER | CS_TABSTOP | CS_NUMBER},
            {kPath, ControlKind::Edit, FixedText(""), 30, 5, 60, 12, CS_BORDER | CS_TABSTOP},
            {kBrowse, ControlKind::PushButton, FixedText("参照"), 95, 5, 20, 14, CS_TABSTOP},
            {kRun, ControlKind::PushButton, FixedText("実行"), 5, 30, 40, 14, CS_TABSTOP},
            {kStop, ControlKind::PushButton, FixedText("中止"), 50, 30, 40, 14, CS_TABSTOP},
        },
    };
    return kTemplate;
}

// Browse asks for a file; Run (button or F12 without modifiers) asks before it ends; cancelling
// tells the user first.
class TrialDialog : public CDialog {
public:
    TrialDialog() : CDialog(TrialTemplate(), nullptr) {}
    // Only F12 with Shift, Ctrl and Alt all up (GetKeyState is negative while a key is down) is
    // taken as Run, and returning 1 keeps the base class from handling it too; in the first test
    // "key Shift+F12" therefore asks nothing, and "click 23" brings the second question.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        const bool plain =
            GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
        if (plain && pMsg->wParam == VK_F12) {
            OnCommand(kRun);
            return 1;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    // The file dialog's title and initial folder show up in the transcript's "file save [...]
    // folder ... name ..." line, and the chosen path is copied into the path edit only when the
    // dialog returns IDOK.
    void OnCommand(int id) override {
        if (id == kBrowse) {
            CFileDialog file(false, "XML", "*.xml", 0, "Xml Files (*.xml)|*.xml||", this);
            file.m_title = FixedText("保存先").Cp932();
            file.m_initialFolder = "C:\\data\\";
            if (file.DoModal() == IDOK) GetDlgItem(kPath)->SetWindowText(file.GetPathName());
        } else if (id == kRun) {
            // On yes, both edit texts are copied out before the dialog ends with 1002; on no, the
            // keyboard goes back to the path edit and the dialog keeps running.
            if (MessageBox(FixedText("上書きしますか？\n\n確認").Cp932(), FixedText("試験").Cp932(),
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
                m_path = GetDlgItem(kPath)->GetWindowText();
                m_number = GetDlgItem(kNumber)->GetWindowText();
                EndDialog(1002);
            } else {
                GotoDlgCtrl(GetDlgItem(kPath));
            }
        } else if (id == kStop) {
            // Stop goes through OnCancel, so it shows the same message and ends with the same
            // 1003.
            OnCancel();
        } else {
            CDialog::OnCommand(id);
        }
    }
    // Every run that the back end cuts short ends here, which is why the mismatch tests expect
    // this message and 1003 at the end of the transcript.
    void OnCancel() override {
        MessageBox(FixedText("中止します。").Cp932(), FixedText("試験").Cp932(),
                   MB_OK | MB_ICONINFORMATION);
        EndDialog(1003);
    }
    std::string m_path, m_number;
};

// Copies of everything a test checks, taken before the dialog and the back end are destroyed.
struct ScriptRun {
    std::intptr_t result;
    std::string transcript;
    bool hadError;
    std::string path, number;
};

// Value-initialises the result (0, empty texts, no error) when the script does not parse, after
// recording the failure.
ScriptRun RunScript(const std::string& script) {
    std::ostringstream transcript;
    auto read = ScriptBackend::FromText(script, &transcript);
    if (!read) {
        ADD_FAILURE() << read.Why();
        return {};
    }
    const auto& backend = *read;
    // The back end is installed before the dialog is made and run, and removed afterwards so that
    // nothing keeps pointing at it once `read` goes out of scope.
    SetWindowBackend(backend.get());
    TrialDialog dialog;
    const std::intptr_t result = dialog.DoModal();
    SetWindowBackend(nullptr);
    return {result, transcript.str(), backend->HadError(), dialog.m_path, dialog.m_number};
}

// The script also has a comment line, a blank line and an indented line, all of which are
// accepted. The transcript records only the dialog's start and end, the file dialog, the boxes and
// the answers, and not the type, click or key lines.
TEST(ScriptBackendTest, DrivesADialogFromAScriptFileAndWritesTheTranscript) {
    const std::string file = ::testing::TempDir() + "/trial-ui-script.txt";
    std::ofstream(file) << "# fill in, choose a file, refuse once, then run\n"
                           "type 20 4x\n"
                           "click 22\n"
                           "save C:\\出力\\決算.xml\n"
                           "\n"
                           "key F12\n"
                           "answer no\n"
                           "key Shift+F12\n"
                           "  click 23\n"
                           "answer yes\n";
    std::ostringstream transcript;
    auto read = ScriptBackend::FromFile(file, &transcript);
    ASSERT_TRUE(read) << read.Why();
    const auto& backend = *read;
    SetWindowBackend(backend.get());
    TrialDialog dialog;
    EXPECT_EQ(dialog.DoModal(), 1002);
    SetWindowBackend(nullptr);

    EXPECT_EQ(transcript.str(),
              "dialog 950 start: 試験\n"
              "file save [保存先] folder \"C:\\data\\\" name \"*.xml\"\n"
              "save C:\\出力\\決算.xml\n"
              "message [試験] question yesno: 上書きしますか？\\n\\n確認\n"
              "answer no\n"
              "message [試験] question yesno: 上書きしますか？\\n\\n確認\n"
              "answer yes\n"
              "dialog 950 end: 1002\n");
    EXPECT_FALSE(backend->HadError());
    EXPECT_EQ(dialog.m_number, "4");  // a digits-only edit refuses the letter
    EXPECT_EQ(dialog.m_path, "C:\\\x8F\x6F\x97\xCD\\\x8C\x88\x8E\x5A.xml");  // code page 932
}

// "click 24" is read where the question expects an answer: an error is logged with its line, the
// question is answered no, and the run ends through OnCancel with 1003.
TEST(ScriptBackendTest, AQuestionThatFindsNoAnswerIsAnsweredNoAndTheDialogIsClosed) {
    const ScriptRun run = RunScript("type 20 4\nclick 23\nclick 24\n");
    EXPECT_EQ(run.result, 1003);
    EXPECT_TRUE(run.hadError);
    EXPECT_EQ(run.transcript,
              "dialog 950 start: 試験\n"
              "message [試験] question yesno: 上書きしますか？\\n\\n確認\n"
              "error: line 3: the question needs 'answer yes' or 'answer no', not 'click'\n"
              "answer no\n"
              "message [試験] information ok: 中止します。\n"
              "dialog 950 end: 1003\n");
}

// Each case is a script that does not fit the dialog (too few lines, an answer with no question,
// an unknown control, typing into a button, a click at the file dialog). Each must log its error
// line and still end through OnCancel.
TEST(ScriptBackendTest, MismatchesEndTheRunAsTheCloseBoxWould) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"type 20 4\n", "error: dialog 950 waits for the user and the script has no more lines"},
        {"answer yes\n", "error: line 1: 'answer' but dialog 950 asks nothing now"},
        {"click 99\n", "error: line 1: 'click': dialog 950 has no control 99"},
        {"type 22 x\n", "error: line 1: 'type': control 22 is not an edit"},
        {"click 22\nclick 23\n",
         "error: line 2: the file dialog needs 'save PATH' or 'cancel', not 'click'"},
        {"click 23\n", "error: the question finds no more lines in the script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun run = RunScript(c.script);
        EXPECT_EQ(run.result, 1003);
        EXPECT_TRUE(run.hadError);
        EXPECT_NE(run.transcript.find(std::string(c.error) + "\n"), std::string::npos)
            << run.transcript;
        const std::string tail =
            "message [試験] information ok: 中止します。\ndialog 950 end: 1003\n";
        EXPECT_EQ(run.transcript.substr(run.transcript.size() - tail.size()), tail);
    }
}

// These scripts fail while they are parsed, so no dialog runs. rfind(error, 0) == 0 checks that
// Why() starts with the expected text, and the line numbers count comment and blank lines too, as
// the second and fourth cases show.
TEST(ScriptBackendTest, AMalformedLineIsReportedWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"click 22\nfrob 3\n", "2 行目: 不明な操作 'frob' です: frob 3"},
        {"# c\ntype x 1\n", "2 行目: 'type' にはコントロール ID が必要です: type x 1"},
        {"key Meta+Enter\n", "1 行目: 不明なキーです"},
        {"\n\nanswer maybe\n", "3 行目: 'answer' には yes か no が必要です"},
        {"save   \n", "1 行目: 'save' にはパスが必要です"},
        {"save C:\\\xFF.xml\n", "1 行目: パスをコードページ 932 で表せません"},
        {"save C:\\\xF0\x9F\x93\x84.xml\n", "1 行目: パスをコードページ 932 で表せません"},
        {"click 22 now\n", "1 行目: コントロール ID の後に余分な文字列があります"},
    };
    for (const Case& c : cases) {
        const auto read = ScriptBackend::FromText(c.script);
        ASSERT_FALSE(read) << c.script;
        EXPECT_EQ(read.Why().rfind(c.error, 0), 0u) << read.Why();
    }
    // A missing script, a folder and a device are all refused, never read as an empty script or
    // without end.
    for (const char* path : {"/nonexistent/ui-script", "/tmp", "/dev/zero"}) {
        const auto read = ScriptBackend::FromFile(path);
        ASSERT_FALSE(read) << path;
        EXPECT_EQ(read.Why(), "読める通常のファイルではありません") << path;
    }
}

// Modifiers may come in any order and in any letter case ("alt+f4"), and a key may have none.
TEST(ScriptBackendTest, KeysTakeAnyCombinationOfModifiers) {
    const auto backend = ScriptBackend::FromText("key Shift+Ctrl+Enter\nkey alt+f4\nkey Tab\n");
    ASSERT_TRUE(backend) << backend.Why();
    const auto& a = (*backend)->Actions();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_TRUE(a[0].shift && a[0].ctrl && !a[0].alt && a[0].key == VK_RETURN);
    EXPECT_TRUE(!a[1].shift && !a[1].ctrl && a[1].alt && a[1].key == VK_F4);
    EXPECT_TRUE(!a[2].shift && a[2].key == VK_TAB);
}

// An empty script is valid. The inner block ends the progress dialog's life while the back end is
// still installed, so its end line is written before the back end is removed.
TEST(ScriptBackendTest, ProgressCaptionsAreWrittenOncePerChange) {
    std::ostringstream transcript;
    auto read = ScriptBackend::FromText("", &transcript);
    ASSERT_TRUE(read);
    const auto& backend = *read;
    SetWindowBackend(backend.get());
    {
        CProgressDlg progress;
        ASSERT_TRUE(progress.Create(nullptr));
        progress.ShowWindow(true);
        progress.StartOverall();
        progress.Advance(0, 20);
        progress.Advance(20, 30);
        progress.EndDialog(1);
    }
    SetWindowBackend(nullptr);
    EXPECT_EQ(transcript.str(),
              "dialog 131 start: 集計中\n"
              "caption 131: 集計中 0％\n"
              "caption 131: 集計中 1％\n"
              "caption 131: 集計中 2％\n"
              "caption 131: 集計中 3％\n"
              "dialog 131 end: 1\n");
    EXPECT_FALSE(backend->HadError());
}

}  // namespace
}  // namespace ferrolin
