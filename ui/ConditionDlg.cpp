/*
 * Implements the conditions dialog's setup, keyboard handling, command dispatch and file browsing.
 * OnInitDialog first refuses past-performance data and data not converted for the company law. It
 * then takes the month range, equity choice and output path from the remembered settings record,
 * or else from the data period and the host's folders. A path fixed by the host overrides either.
 * All of this is pushed into the controls with UpdateData(0). After that, Enter moves focus from
 * field to field, and F12, Enter on Execute and the framework's OK all go through OnExecute. Every
 * cancel route shows one message and ends the dialog with IDC_CANCEL_BUTTON.
 */
#include "ui/ConditionDlg.h"

#include "dataset/HostReadFault.h"
#include "dataset/PeriodMonths.h"
#include "host/HostFileManager.h"
#include "platform/paths/PathServices.h"
#include "platform/text/Cp932.h"
#include "platform/window/FileDialog.h"
#include "ui/OutputPath.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {

namespace t = ui_texts;

namespace {

// SetLimitText in OnInitDialog caps the typed path at this many characters.
constexpr int kPathEditLimit = 255;
// The browse dialog hides its read-only box, puts back the current directory afterwards, and
// accepts only an existing folder and file.
constexpr std::uint32_t kBrowseFlags =
    OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

bool IsModifierDown() {
    // GetKeyState sets the high bit, making the value negative, while a key is down; VK_MENU is
    // Alt.
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

}  // namespace

CConditionDlg::CConditionDlg(CWnd* parent, std::string settingsFileName)
    : CDialog(ConditionDialogTemplate(), parent), m_settingsFileName(std::move(settingsFileName)) {}

// On a save of the data (UpdateData(1)), a month field longer than two characters fails
// DDV_MaxChars, and the exchange reports failure.
void CConditionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OUTPUT_GROUP, m_groupOutput);
    DDX_Control(pDX, IDC_END_MONTH, m_editEndMonth);
    DDX_Control(pDX, IDC_START_MONTH, m_editStartMonth);
    DDX_Control(pDX, IDC_OUTPUT_PATH, m_editOutputPath);
    DDX_Control(pDX, IDC_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_EXECUTE, m_btnExecute);
    DDX_Text(pDX, IDC_PERIOD, m_strPeriod);
    DDX_Text(pDX, IDC_COMPANY, m_strCompany);
    DDX_Text(pDX, IDC_OUTPUT_PATH, m_strOutputPath);
    DDX_Text(pDX, IDC_END_MONTH, m_strEndMonth);
    DDV_MaxChars(pDX, m_strEndMonth, 2);
    DDX_Text(pDX, IDC_START_MONTH, m_strStartMonth);
    DDV_MaxChars(pDX, m_strStartMonth, 2);
}

BOOL CConditionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The past-data check comes first, so data that is both past and not converted for the company
    // law gets only the past-data message; neither refusal loads settings.
    if (m_isPastData == 1) {
        ShowError(t::kPastData);
        EndDialog(IDC_CANCEL_BUTTON);
        return 0;
    }
    if (m_companyLawFlag != 1) {
        ShowError(t::kNotCompanyLaw);
        EndDialog(IDC_CANCEL_BUTTON);
        return 0;
    }
    m_editOutputPath.SetLimitText(kPathEditLimit);

    std::int16_t startMonth = 0;
    std::int16_t endMonth = 0;
    std::int16_t choice = kShareholdersEquity;
    std::string path;
    // m_rememberedPath is cleared first, so it holds a record's path only when this load found
    // one.
    m_rememberedPath.clear();
    if (LoadSettings(&startMonth, &endMonth, &choice, &path)) {
        m_rememberedPath = path;
    } else {
        GetPeriodMonths(m_periodStart, m_periodEnd, &startMonth, &endMonth);
        // Only the default end month is reduced modulo 100, for example 112 becomes 12; a
        // remembered end month is used as stored.
        endMonth = static_cast<std::int16_t>(endMonth % 100);
    }

    // An empty path, whether none was remembered or the record's path was empty, gets a default.
    // The host's folder of kind 0 is used, or the temp folder when that is unavailable, with the
    // file pattern appended in code page 932.
    if (path.empty()) {
        HostFileManager* files = HostFileManager::Inst();
        path = files ? files->GetAppFolderPath(0) : std::string();
        // A folder the host could not read is no default: the run fails once the dialog ends.
        if (files && IsHostReadFault(NoteHostStatus(files->GetLastFolderStatus()))) path.clear();
        if (path.empty()) {
            path = GetTempPathA();
            AppendSeparator(&path);
        }
        path += t::kXmlPattern.Cp932();
    }

    // A host-fixed path wins over both the remembered and the default path. The disabled Browse
    // button is what PreTranslateMessage checks, and OnExecute reads m_isPathFixed to replace the
    // file without asking.
    if (!m_strFixedPath.empty()) {
        m_strOutputPath = m_strFixedPath;
        m_btnBrowse.EnableWindow(0);
        m_editOutputPath.EnableWindow(0);
        m_groupOutput.SetWindowText(t::kOutputGroupFixed);
        m_isPathFixed = 1;
    } else {
        m_strOutputPath = path;
        m_isPathFixed = 0;
    }

    // A start month of 0, from a record or from no record, falls back to the period's first month;
    // the end month is left as it is.
    if (startMonth == 0) GetPeriodMonths(m_periodStart, m_periodEnd, &startMonth, nullptr);
    m_strStartMonth = std::to_string(startMonth);
    m_strEndMonth = std::to_string(endMonth);

    CButton shareholders;
    CButton members;
    // The temporary CButtons only attach to the existing radio handles. Any choice other than
    // kMembersEquity checks the shareholders radio, so exactly one radio is checked.
    shareholders.Attach(FindControl(IDC_SHAREHOLDERS));
    members.Attach(FindControl(IDC_MEMBERS));
    members.SetCheck(choice == kMembersEquity ? 1 : 0);
    shareholders.SetCheck(choice == kMembersEquity ? 0 : 1);
    m_equityKind = choice;

    // This must come after every member above is set, since it copies them all into the controls.
    UpdateData(0);
    return 1;
}

BOOL CConditionDlg::PreTranslateMessage(MSG* pMsg) {
    // Messages other than key presses, and keys pressed with Shift, Ctrl or Alt, get the
    // framework's handling. So modifier+Enter in an edit reaches OnOK and, through it, OnExecute.
    if (!pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) ||
        IsModifierDown()) {
        return CDialog::PreTranslateMessage(pMsg);
    }
    // F12 runs Execute whichever control has focus.
    if (pMsg->wParam == static_cast<WPARAM>(VK_F12)) {
        OnExecute();
        return 1;
    }
    if (pMsg->wParam != static_cast<WPARAM>(VK_RETURN)) return CDialog::PreTranslateMessage(pMsg);

    CWnd* focus = GetFocus();
    // With no focused window the switch falls to the default case through IDC_STATIC.
    switch (focus ? focus->GetDlgCtrlID() : IDC_STATIC) {
        case IDC_START_MONTH:
            FocusEdit(m_editEndMonth);
            return 1;
        case IDC_END_MONTH:
            // A disabled Browse button means the path is fixed, so the path edit is skipped and
            // focus goes straight to Execute.
            if (m_btnBrowse.IsWindowEnabled()) {
                FocusEdit(m_editOutputPath);
            } else {
                m_btnExecute.SetFocus();
            }
            return 1;
        case IDC_OUTPUT_PATH:
            if (m_btnBrowse.IsWindowEnabled()) {
                m_btnBrowse.SetFocus();
            } else {
                m_btnExecute.SetFocus();
            }
            return 1;
        case IDC_BROWSE:
            OnBrowse();
            return 1;
        case IDC_EXECUTE:
            OnExecute();
            return 1;
        default:
            return CDialog::PreTranslateMessage(pMsg);
    }
}

void CConditionDlg::OnCommand(int id) {
    switch (id) {
        case IDC_EXECUTE:
            OnExecute();
            break;
        case IDC_BROWSE:
            OnBrowse();
            break;
        case IDC_CANCEL_BUTTON:
            OnCancelButton();
            break;
        default:
            CDialog::OnCommand(id);
            break;
    }
}

void CConditionDlg::OnOK() { OnExecute(); }

void CConditionDlg::OnCancelButton() { OnCancel(); }

// The Cancel button and the framework's cancel both end here, with the same message and the same
// result code.
void CConditionDlg::OnCancel() {
    MessageBox(t::kStopped, progress_texts::kMessageCaption, MB_OK | MB_ICONINFORMATION);
    EndDialog(IDC_CANCEL_BUTTON);
}

void CConditionDlg::OnBrowse() {
    // The typed path is pulled from the edit first, so the browse dialog starts from what is on
    // screen.
    UpdateData(1);
    std::string folder = GetFolderPart(m_strOutputPath);
    std::string fileName;
    // A path without a backslash, such as "C:report.xml", is split into its drive "C:" and the
    // name "report.xml"; the folder part is replaced by the drive.
    if (FindLastChar(m_strOutputPath, '\\') != std::string::npos) {
        fileName = GetFileNamePart(m_strOutputPath);
    } else {
        folder = GetDrivePart(m_strOutputPath);
        fileName = GetAfterDrivePart(m_strOutputPath);
    }

    CFileDialog dialog(false, t::kBrowseDefaultExt, fileName, kBrowseFlags, t::kBrowseFilter, this);
    dialog.m_title = t::kBrowseTitle;
    dialog.m_initialFolder = folder;
    // Only a confirmed choice replaces the typed path and is pushed back to the edit.
    if (dialog.DoModal() == IDOK) {
        m_strOutputPath = dialog.GetPathName();
        UpdateData(0);
    } else if (dialog.ChoseUnnamableFile()) {
        // The chosen name has no code page 932 form of its own: refused as the path check
        // refuses a path it cannot use, and the path typed before stays.
        ShowError(t::kBadPathText);
    }
    // Focus moves to Execute whatever the outcome of the dialog.
    m_btnExecute.SetFocus();
}

void CConditionDlg::FocusEdit(CEdit& edit) {
    edit.SetFocus();
    // Selecting all the text (0 to -1) lets the user's next keystroke replace the bad value, and
    // ScrollCaret brings it into view.
    edit.SetSel(0, -1);
    edit.ScrollCaret();
}

void CConditionDlg::ShowError(const std::string& text) {
    MessageBox(text, progress_texts::kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
}

// Returns the button pressed (IDYES or IDNO), which OnExecute compares with IDYES.
int CConditionDlg::AskYesNo(const std::string& text) {
    return MessageBox(text, progress_texts::kMessageCaption, MB_YESNO | MB_ICONQUESTION);
}

}  // namespace ferrolin
