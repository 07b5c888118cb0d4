/*
 * Runs launch on Windows: parses the options, makes the host window when --window is given and
 * puts its real handle into the program's line, then starts the program. While the program runs it
 * prints one line for each enable change or post the window sees, then prints the exit status
 * line. The tool's status is the low byte of the last post's lParam, or else the program's own
 * exit code.
 */
#include "quorvel/tool/LaunchCommand.h"

#include <optional>

#include "platform/hostwindow/HostWindowProtocol.h"
#include "platform/text/TerminalText.h"
#include "quorvel/tool/HostWindowEventLine.h"
#include "quorvel/tool/LaunchOptions.h"
#include "quorvel/tool/WindowsCommandLine.h"
#include "quorvel/tool/win32/HostWindowPump.h"
#include "quorvel/tool/win32/ProgramProcess.h"

namespace quorvel {
namespace {

// The tool's status when the options are wrong or the window cannot be made.
constexpr int kCannotHost = 125;

ferrolin::HostWindowEvent EventOf(const HostWindowNotice& notice) {
    ferrolin::HostWindowEvent event;
    switch (notice.kind) {
        case HostWindowNotice::Kind::Disabled:
        case HostWindowNotice::Kind::Enabled:
            event.kind = ferrolin::HostWindowEventKind::Enable;
            event.enable = notice.kind == HostWindowNotice::Kind::Enabled;
            break;
        case HostWindowNotice::Kind::Posted:
            event.kind = ferrolin::HostWindowEventKind::Post;
            event.message = notice.message;
            event.wParam = notice.wParam;
            event.lParam = notice.lParam;
            break;
    }
    return event;
}

}  // namespace

// On Windows the host window is a real window that the tool makes: the program receives its
// handle as the first field of the command line, and the lines name the window by --window N,
// so that a run prints the same lines whatever handle Windows gave.
int RunLaunch(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    const auto options = ParseLaunchOptions(words);
    if (!options) {
        err << "quorvel-host launch: " << ferrolin::TerminalText(options.Why()) << '\n';
        return kCannotHost;
    }
    HostWindowPump window;
    // A copy: `started` carries the real handle for the program, while `options` keeps the
    // --window number that the printed lines use.
    LaunchOptions started = *options;
    if (options->window) {
        if (auto created = window.Create(); !created) {
            err << "quorvel-host: " << ferrolin::TerminalText(created.Why()) << '\n';
            return kCannotHost;
        }
        started.window = window.Handle();
    }
    std::vector<std::string> command = started.program;
    if (const auto line = started.CommandLine()) command.push_back(*line);
    // Flushed so that what the tool has written comes before anything the program writes on the
    // shared handles.
    out.flush();
    err.flush();
    ProgramProcess program;
    if (auto begun = program.Start(WindowsCommandLine(command), options->store); !begun) {
        err << "quorvel-host: cannot start " << ferrolin::TerminalText(options->program[0]) << ": "
            << ferrolin::TerminalText(begun.Why()) << '\n';
        // 126 or 127, as ProgramProcess::Start chose it.
        return begun.Fault().code;
    }
    std::optional<long long> posted;
    if (options->window) {
        window.PumpUntilEnded(program.Handle(), [&](const HostWindowNotice& notice) {
            const ferrolin::HostWindowEvent event = EventOf(notice);
            out << HostWindowEventLine(*options->window, event) << std::endl;
            // Each post overwrites it, so the last post decides the status.
            if (event.kind == ferrolin::HostWindowEventKind::Post) posted = event.lParam;
        });
    }
    const std::uint32_t status = program.Wait();
    out << "program exited with status " << status << std::endl;
    // Example: a last post with lParam 0x1234 gives 0x34, that is 52; with no post the exit code
    // is returned, cast to int.
    return posted ? static_cast<int>(*posted & 0xFF) : static_cast<int>(status);
}

}  // namespace quorvel
