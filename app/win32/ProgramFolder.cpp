// Windows: the program file from GetModuleFileNameW, folders entered with SetCurrentDirectoryW,
// and the current folder from GetCurrentDirectoryW, all in UTF-16 from and to the system.

#include "app/ProgramFolder.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "platform/text/Cp932.h"
#include "platform/win32/WideText.h"

namespace ferrolin {

namespace {

std::wstring ProgramFileWide() {
    // No fixed limit: a long path comes back cut to the buffer, so grow it until it fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring CurrentFolderWide() {
    // The size asked first may grow before the second call (another thread changing folder).
    std::wstring buffer;
    for (;;) {
        const DWORD needed = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()),
                                                    buffer.empty() ? nullptr : buffer.data());
        if (needed == 0) return {};
        if (needed < buffer.size()) {
            buffer.resize(needed);
            return buffer;
        }
        buffer.resize(needed);
    }
}

}  // namespace

std::string GetProgramNativePath() {
    return Utf8FromWide(ProgramFileWide()).value_or(std::string());
}

bool EnterFolderOf(const std::string& nativeProgramPath) {
    const std::optional<std::wstring> path = WideFromUtf8(nativeProgramPath);
    if (!path) return false;
    const std::size_t lastSeparator = path->find_last_of(L"\\/");
    if (lastSeparator == std::wstring::npos) return false;
    const std::wstring folder = path->substr(0, lastSeparator + 1);
    return ::SetCurrentDirectoryW(folder.c_str()) != 0;
}

CurrentFolder GetCurrentFolder() {
    const std::wstring wide = CurrentFolderWide();
    if (wide.empty()) return {};
    CurrentFolder folder;
    folder.nativeName = Utf8FromWide(wide).value_or(std::string());
    const std::optional<std::string> windowsForm =
        Utf16NameToCp932(std::u16string(wide.begin(), wide.end()));
    if (!windowsForm) {
        folder.unnamable = true;
        return folder;
    }
    folder.windowsForm = *windowsForm;
    return folder;
}

}  // namespace ferrolin
