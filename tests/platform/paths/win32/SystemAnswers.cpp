/*
 * Calls Windows' A functions on the caller's bytes and hands back their answers as plain C++
 * values, so the oracle test can compare them with the project's versions without including
 * <windows.h> itself.
 */
#include "tests/platform/paths/win32/SystemAnswers.h"

#include <shlwapi.h>
#include <windows.h>

#include <vector>

namespace ferrolin::test {

// PathStripToRootA cuts its argument in place, so the bytes go into a writable, null-ended copy.
// The answer's path is then read up to the first null, which is the root that remains.
SystemStrip SystemPathStripToRoot(const std::string& path) {
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    SystemStrip answer;
    answer.stripped = ::PathStripToRootA(buffer.data()) != FALSE;
    answer.path = buffer.data();
    return answer;
}

std::optional<std::size_t> SystemPathSkipRoot(const std::string& path) {
    const char* rest = ::PathSkipRootA(path.c_str());
    if (rest == nullptr) return std::nullopt;
    // The returned pointer points into the caller's text, so its distance from the start is a byte
    // index: "C:\a" skips to 'a' at index 3.
    return static_cast<std::size_t>(rest - path.c_str());
}

unsigned SystemDriveType(const std::string& root) { return ::GetDriveTypeA(root.c_str()); }

std::string SystemProfileString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, std::size_t size,
                                const std::string& file) {
    // The buffer is one byte longer than the size the call is given and starts all zeros. Whatever
    // the call writes within that size, a null still ends the buffer.
    std::vector<char> buffer(size + 1, '\0');
    const DWORD length =
        ::GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(),
                                   buffer.data(), static_cast<DWORD>(size), file.c_str());
    // Takes exactly the count the call reports, rather than reading up to a null.
    return std::string(buffer.data(), length);
}

int SystemMulDiv(int a, int b, int c) { return ::MulDiv(a, b, c); }

unsigned SystemAnsiCodePage() { return ::GetACP(); }

}  // namespace ferrolin::test
