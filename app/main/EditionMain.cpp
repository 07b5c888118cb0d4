#include "app/main/EditionMain.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/BackendChoice.h"
#include "app/CommandLineText.h"
#include "app/LinkApp.h"
#include "app/main/DesktopModule.h"
#include "app/main/EnvironmentText.h"
#include "app/main/MainTexts.h"
#include "app/main/SystemUsage.h"
#include "gui/script/ScriptBackend.h"
#include "platform/hostwindow/HostWindowTransport.h"
#include "platform/paths/WindowsPath.h"
#include "platform/result/Result.h"
#include "platform/text/TerminalText.h"
#include "platform/version/ProductVersion.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WindowTransport.h"
#include "quorvel/engine/StandInHost.h"

namespace ferrolin {

namespace {

const char* DriveMapRuleText(DriveMapRule rule) {
    switch (rule) {
        case DriveMapRule::DriveLetter:
            return main_texts::kDriveMapRuleLetter;
        case DriveMapRule::DriveType:
            return main_texts::kDriveMapRuleType;
        case DriveMapRule::ShareName:
            return main_texts::kDriveMapRuleShare;
        case DriveMapRule::Folder:
        case DriveMapRule::None:  // an unreadable map has a message of its own
            break;
    }
    return main_texts::kDriveMapRuleFolder;
}

int RunLinkApp(const Edition& edition, const std::string& commandLine) {
    CLinkApp app(edition);
    app.m_lpCmdLine = commandLine;
    const int status = app.Run();
    if (!app.IsConnected()) std::fprintf(stderr, main_texts::kNotConnected, edition.programName);
    return status;
}

}  // namespace

int EditionMain(const Edition& edition, int argc, char** argv) {
    const std::string commandLine = ProcessCommandLine(argc, argv);
    // Answered without touching the host or any toolkit.
    if (commandLine == "--help") {
        std::printf(main_texts::kUsageHead, edition.programName);
        std::fputs(SystemUsageLines(), stdout);
        std::fputs(main_texts::kUsageTail, stdout);
        return 0;
    }
    if (commandLine == "--version") {
        std::printf(main_texts::kVersion, edition.programName, kProductVersion);
        return 0;
    }

    // Every path the run touches goes through the drive map: a map the user named but that
    // cannot be taken ends the run before anything is shown or sent to the host.
    if (const Result<void> map = DriveMap::LoadCurrent(); !map) {
        const std::string file = TerminalText(EnvironmentText("FERROLIN_DRIVES"));
        const auto broken = static_cast<DriveMapRule>(map.Fault().code);
        if (broken == DriveMapRule::None) {
            std::fprintf(stderr, main_texts::kDriveMapUnreadable, edition.programName,
                         file.c_str());
        } else {
            std::fprintf(stderr, main_texts::kDriveMapWrongEntry, edition.programName, file.c_str(),
                         DriveMapRuleText(broken), TerminalText(map.Why()).c_str());
        }
        return kResultFailed;
    }

    const std::string ui = EnvironmentText("FERROLIN_UI");
    const BackendChoice choice = ChooseBackend(ui.c_str(), DesktopPresent());
    switch (choice.kind) {
        case BackendChoice::None:
            std::fprintf(stderr, main_texts::kNoDisplay, edition.programName);
            return kResultFailed;
        case BackendChoice::Unknown:
            std::fprintf(stderr, main_texts::kUnknownBackend, edition.programName);
            return kResultFailed;
        case BackendChoice::Script:
        case BackendChoice::Wx:
            break;
    }

    // The desktop's module is loaded only now that the desktop is chosen, and before the host is
    // touched: one that cannot be loaded ends the run with its line, nothing shown or sent.
    DesktopModule desktop;
    if (choice.kind == BackendChoice::Wx) {
#ifdef FERROLIN_WITH_DESKTOP
        desktop = LoadDesktopModule();
        if (!desktop.run) {
            std::fprintf(stderr, main_texts::kDesktopModuleFailed, edition.programName);
            std::fprintf(stderr, main_texts::kDesktopModuleReason, edition.programName,
                         TerminalText(desktop.error).c_str());
            return kResultFailed;
        }
#else
        std::fprintf(stderr, main_texts::kNoWx, edition.programName);
        return kResultFailed;
#endif
    }

    // The script is read whole before the host is touched too: a malformed one ends the run with
    // its line, nothing shown or sent.
    std::unique_ptr<ScriptBackend> script;
    if (choice.kind == BackendChoice::Script) {
        auto read = ScriptBackend::FromFile(choice.scriptPath);
        if (!read) {
            std::fprintf(stderr, main_texts::kScriptUnreadable, edition.programName,
                         TerminalText(choice.scriptPath).c_str(), TerminalText(read.Why()).c_str());
            return kResultFailed;
        }
        script = std::move(*read);
    }

    quorvel::InstallStandInHost();
    const std::unique_ptr<IWindowTransport> transport = MakeHostWindowTransport();
    SetWindowTransport(transport.get());

    int status = kResultFailed;
    if (script) {
        SetWindowBackend(script.get());
        status = RunLinkApp(edition, commandLine);
        SetWindowBackend(nullptr);
    } else {
        const std::function<int()> run = [&] { return RunLinkApp(edition, commandLine); };
        if (!desktop.run(argc, argv, run, &status)) {
            if (const std::string display = DesktopDisplay(); !display.empty()) {
                std::fprintf(stderr, main_texts::kDesktopFailed, edition.programName,
                             TerminalText(display).c_str());
            } else {
                std::fprintf(stderr, main_texts::kNoDisplay, edition.programName);
            }
        }
    }
    SetWindowTransport(nullptr);
    return status;
}

}  // namespace ferrolin
