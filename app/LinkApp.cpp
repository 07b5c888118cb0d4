#include "app/LinkApp.h"

#include <cstring>

#include "app/AppTexts.h"
#include "app/ProgramFolder.h"
#include "dataset/HostReadFault.h"
#include "dataset/SelectedDataSet.h"
#include "host/HostConnection.h"
#include "platform/window/Dialog.h"
#include "platform/window/WindowServices.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {

// The title is the one every message box of the run carries; the framework's own boxes (data
// exchange) take it from here.
CLinkApp::CLinkApp(const Edition& edition)
    : m_programNativePath(GetProgramNativePath()), m_edition(edition) {
    AfxSetAppName(progress_texts::kMessageCaption.Cp932());
}

CLinkApp::~CLinkApp() = default;

int CLinkApp::Run() {
    InitInstance();
    ExitInstance();
    // A run that never reached the host keeps result code 0 but did not write anything.
    return m_connected ? m_resultCode : kResultFailed;
}

BOOL CLinkApp::InitInstance() {
    ClearHostReadFault();
    if (!ConnectToHost()) return 0;

    if (ParseHostCommandLine(m_lpCmdLine)) EmbedInHostWindow();

    EnterProgramFolder();
    if (!CheckTargetInstallation(1)) {
        m_resultCode = kResultFailed;
        return 0;
    }

    const std::int32_t linkAnswer = HostConnection::Inst()->ExpSysLink();
    if (IsHostReadFault(linkAnswer)) return FailOnHostReadFault(m_hHostWnd);
    switch (linkAnswer) {
        case 0:
            break;
        case 1:
            m_resultCode = kResultCancelled;
            return 0;
        default:
            m_resultCode = kResultFailed;
            return 0;
    }

    // Neither result stops the run: a data set that is not found stays all zero and the
    // conditions dialog refuses it; tax settings the host marks unreadable leave amount basis 0.
    // A read the host could not make is another thing: a zero record would stand for data that
    // was never read, so the run fails before the dialog.
    DataSetInfo dataSet;
    std::memset(&dataSet, 0, sizeof dataSet);
    ReadSelectedDataSet(m_pDataSetTable, dataSet);
    TaxSettingsInfo taxSettings;
    std::memset(&taxSettings, 0, sizeof taxSettings);
    if (!HostReadFaultNoted()) ReadTaxSettings(taxSettings, dataSet);
    if (HostReadFaultNoted()) return FailOnHostReadFault(m_hHostWnd);

    return RunConditionsAndReport(dataSet, taxSettings);
}

int CLinkApp::ExitInstance() {
    m_accountSums.FreeAll();
    // Closed on every path, also after a failed Initiate.
    if (HostConnection* connection = HostConnection::Inst()) {
        connection->LogOut();
        connection->Terminate();
        connection->Release();
    }
    if (m_launchedByHost == 1) PostExitNotification();
    return 0;
}

bool CLinkApp::ConnectToHost() {
    HostConnection* connection = HostConnection::Inst();
    if (connection == nullptr) return false;
    connection->m_caption = progress_texts::kMessageCaption.Cp932();
    connection->SetAppType(m_edition.code);
    connection->SetUseDataType(1);
    m_connected = connection->Initiate() == 0;
    return m_connected;
}

BOOL CLinkApp::FailOnHostReadFault(HWND owner) {
    MessageBoxA(owner, app_texts::kReportFailed, progress_texts::kMessageCaption,
                MB_OK | MB_ICONEXCLAMATION);
    m_resultCode = kResultFailed;
    return 0;
}

void CLinkApp::PostExitNotification() {
    // The first parameter is the function ID sign-extended to the 32 bits of the host's message.
    const auto functionParam = static_cast<std::uint32_t>(static_cast<std::int32_t>(m_functionId));
    SetForegroundWindow(m_hHostWnd);
    EnableWindow(m_hHostWnd, 1);
    PostMessageA(m_hHostWnd, m_notifyMessage, functionParam, m_resultCode);
    EnableWindow(m_hHostWnd, 1);
}

}  // namespace ferrolin
