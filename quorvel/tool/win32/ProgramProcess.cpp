#include "quorvel/tool/win32/ProgramProcess.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace quorvel {
namespace {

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

int ProgramProcess::Start(const std::string& commandLine, const std::optional<std::string>& store,
                          std::string* error) {
    auto wide = ferrolin::WideFromUtf8(commandLine);
    if (!wide) {
        *error = "the command line is not UTF-8";
        return kCannotExecute;
    }
    if (store) {
        const auto wideStore = ferrolin::WideFromUtf8(*store);
        if (!wideStore || !SetEnvironmentVariableW(L"QUORVEL_STORE", wideStore->c_str())) {
            *error = "cannot set QUORVEL_STORE";
            return kCannotExecute;
        }
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = InheritedStandardHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritedStandardHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = InheritedStandardHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line's buffer.
    if (!CreateProcessW(nullptr, wide->data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &started)) {
        const DWORD code = GetLastError();
        *error = std::strerror(ferrolin::ErrnoFromWindowsError(code));
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? kNotFound
                                                                            : kCannotExecute;
    }
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    return 0;
}

std::uint32_t ProgramProcess::Wait() {
    WaitForSingleObject(m_process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(m_process, &code);
    return code;
}

}  // namespace quorvel
