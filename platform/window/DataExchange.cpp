/*
 * Runs dialog data exchange on CDialog's in-memory controls. UpdateData creates a CDataExchange
 * and passes it to DoDataExchange, which calls DDX_ and DDV_ routines in order. Each routine
 * returns at once after a failure. ControlOf records the control last exchanged so that Fail can
 * focus it and DDV_MaxChars can limit it, so a DDV call must follow the DDX call for its control.
 */
#include <cstdio>
#include <string>
#include <utility>

#include "platform/window/Dialog.h"
#include "platform/window/WindowServices.h"
#include "platform/window/WindowTexts.h"

namespace ferrolin {

namespace {

std::string& AppName() {
    static std::string name;
    return name;
}

WindowState* ControlOf(CDataExchange* pDX, int id) {
    WindowState* control = pDX->m_pDlgWnd->FindControl(id);
    pDX->m_lastControl = control;
    return control;
}

}  // namespace

void AfxSetAppName(const std::string& title) { AppName() = title; }

const std::string& AfxGetAppName() { return AppName(); }

// As the framework does: the failing control gets the focus (an edit's text selected) so the
// user can correct it; the exchange then stops.
void CDataExchange::Fail() {
    if (!m_outcome) return;  // already ended
    std::string why = "the exchange failed";
    if (m_lastControl) {
        why += " at control " + std::to_string(m_lastControl->id);
        // The failing control is focused only when saving; a load that fails just records the
        // failure.
        CWnd* control = m_bSaveAndValidate ? m_pDlgWnd->GetDlgItem(m_lastControl->id) : nullptr;
        if (control) m_pDlgWnd->GotoDlgCtrl(control);
    }
    m_outcome = Failure{std::move(why)};
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_pState) return 0;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.Outcome() ? 1 : 0;
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!pDX->Outcome()) return;
    WindowState* state = ControlOf(pDX, id);
    // Attaches only once. BindView then makes GetDlgItem answer this member view instead of a view
    // made on demand.
    if (control.GetState() == state) return;
    control.Attach(state);
    pDX->m_pDlgWnd->BindView(control);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    if (!pDX->Outcome()) return;
    WindowState* state = ControlOf(pDX, id);
    // An id with no control leaves the value untouched.
    if (!state) return;
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (pDX->m_bSaveAndValidate) {
        value = control->GetWindowText();
    } else {
        control->SetWindowText(value);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars) {
    if (!pDX->Outcome()) return;
    WindowState* last = pDX->m_lastControl;
    if (pDX->m_bSaveAndValidate) {
        // Counts bytes, so a double-byte character counts as 2. The widening keeps a negative
        // maxChars a signed comparison.
        if (static_cast<long long>(value.size()) > maxChars) {
            char message[128];
            std::snprintf(message, sizeof message, window_texts::kMaxCharsFormat.Cp932().c_str(),
                          maxChars);
            MessageBoxA(pDX->m_pDlgWnd->GetSafeHwnd(), message, AfxGetAppName(),
                        MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else if (last && last->kind == ControlKind::Edit) {
        CEdit* edit = static_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(last->id));
        edit->SetLimitText(maxChars);
    }
}

}  // namespace ferrolin
