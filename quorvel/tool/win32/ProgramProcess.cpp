/*
 * Starts the program from one UTF-8 command line turned into UTF-16, after setting QUORVEL_STORE
 * in the tool's own environment so that the child inherits it. The tool's standard handles are
 * made inheritable and handed to the child. Handle and Wait need a successful Start, and the
 * destructor closes the process handle.
 */
#include "quorvel/tool/win32/ProgramProcess.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace quorvel {
namespace {

// Returned as the failure's code, which RunLaunch makes the tool's exit status.
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// The program writes where the tool writes: its standard handles are handed down to it.
HANDLE InheritedStandardHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

}  // namespace

ProgramProcess::~ProgramProcess() {
    if (m_process != nullptr) CloseHandle(m_process);
}

ferrolin::Result<void> ProgramProcess::Start(const std::string& commandLine,
                                             const std::optional<std::string>& store) {
    auto wide = ferrolin::WideFromUtf8(commandLine);
    if (!wide) return ferrolin::Failure{"the command line is not UTF-8", kCannotExecute};
    if (store) {
        const auto wideStore = ferrolin::WideFromUtf8(*store);
        // Set on the tool's own process, so it stays set after the call; a failed conversion or
        // set gives 126 before anything is started.
        if (!wideStore || !SetEnvironmentVariableW(L"QUORVEL_STORE", wideStore->c_str())) {
            return ferrolin::Failure{"cannot set QUORVEL_STORE", kCannotExecute};
        }
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles below are not used.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedStandardHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritedStandardHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = InheritedStandardHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line's buffer.
    if (!CreateProcessW(nullptr, wide->data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &started)) {
        // Read at once, before another call can change it; a missing file or folder counts as not
        // found (127), anything else as 126.
        const DWORD code = GetLastError();
        return ferrolin::Failure{std::strerror(ferrolin::ErrnoFromWindowsError(code)),
                                 code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND
                                     ? kNotFound
                                     : kCannotExecute};
    }
    // Only the process handle is kept.
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    return {};
}

std::uint32_t ProgramProcess::Wait() {
    WaitForSingleObject(m_process, INFINITE);
    DWORD code = 0;
    // If the exit code cannot be read, 0 is returned.
    GetExitCodeProcess(m_process, &code);
    return code;
}

}  // namespace quorvel
