/*
 * Starts the program directly with CreateProcessW. Its output and error go to inheritable files in
 * the test folder and its input comes from NUL. The function waits for the program to end, then
 * reads both files back.
 */
#include "tests/support/ProgramRun.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/WideText.h"
#include "quorvel/tool/WindowsCommandLine.h"

namespace ferrolin::test {
namespace {

std::wstring Wide(const std::string& utf8) {
    auto wide = WideFromUtf8(utf8);
    // Text that is not UTF-8 cannot be widened, so it throws.
    if (!wide) throw std::invalid_argument("command text is not UTF-8: " + utf8);
    return *wide;
}

// A file for the child's standard output or error, handed down to it.
HANDLE InheritedOutput(const std::filesystem::path& path) {
    // bInheritHandle TRUE lets the child receive the handle; CREATE_ALWAYS empties a file left
    // from an earlier run.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun RunProgram(const TempFolder& folder, const std::vector<std::string>& command) {
    // Quoted as the C runtime splits it back, as launch quotes a program's words.
    std::wstring line = Wide(quorvel::WindowsCommandLine(command));
    const auto out = folder.Path() / "run.out";
    const auto err = folder.Path() / "run.err";
    HANDLE outFile = InheritedOutput(out);
    HANDLE errFile = InheritedOutput(err);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Input from NUL lets a child that reads standard input see its end at once instead of
    // waiting.
    HANDLE nothing = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without STARTF_USESTDHANDLES the three handles are ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    // The child inherits the environment as SetEnvironment left it.
    const BOOL started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process);
    // The parent's copies are closed after the start, so only the child holds the files; a handle
    // whose creation failed is skipped.
    for (HANDLE h : {outFile, errFile, nothing})
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    // Stays -1 when the process did not start or its exit code could not be read.
    int status = -1;
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (::GetExitCodeProcess(process.hProcess, &code)) status = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    return {status, ReadFileBytes(out), ReadFileBytes(err)};
}

}  // namespace ferrolin::test
