#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/win32/WideText.h"
#include "tests/support/TempFolder.h"

namespace ferrolin::test {
namespace {

std::filesystem::path FromUtf8(const std::string& utf8) {
    auto wide = WideFromUtf8(utf8);
    if (!wide) throw std::invalid_argument("test path is not UTF-8: " + utf8);
    return std::filesystem::path(*wide);
}

}  // namespace

// Windows' temporary folder, and in it a folder that this call made itself: CreateDirectoryW
// fails on a name that exists, so a name taken by another run is passed over.
TempFolder::TempFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) throw std::runtime_error("GetTempPathW failed");
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::wstring name = std::wstring(temp, length) + L"ferrolin-test-" +
                                  std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(counter++) + L"-" +
                                  std::to_wstring(::GetTickCount64() % 100000);
        if (::CreateDirectoryW(name.c_str(), nullptr)) {
            m_path = std::filesystem::path(name);
            return;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw std::runtime_error("CreateDirectoryW failed in the temporary folder");
}

// There is no drive map on Windows: the folder's own path is its Windows form.
std::string TempFolder::WindowsPath(const std::string& name) const {
    std::filesystem::path path = name.empty() ? m_path : m_path / FromUtf8(name);
    path.make_preferred();
    auto utf8 = Utf8FromWide(path.wstring());
    if (!utf8) throw std::runtime_error("temporary path is not UTF-16");
    return *utf8;
}

}  // namespace ferrolin::test
