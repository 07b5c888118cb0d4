#include "platform/io/win32/HeldFolders.h"

#include <windows.h>

#include <cerrno>

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace ferrolin {
namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

// How much of a whole path is its root: "\\?\C:\" or "\\?\UNC\server\share\". 0 for none.
std::size_t RootLength(std::wstring_view path) {
    if (path.substr(0, kLongUncPrefix.size()) == kLongUncPrefix) {
        const std::size_t server = path.find(L'\\', kLongUncPrefix.size());
        if (server == std::wstring_view::npos || server == kLongUncPrefix.size()) return 0;
        const std::size_t share = path.find(L'\\', server + 1);
        if (share == std::wstring_view::npos || share == server + 1) return 0;
        return share + 1;
    }
    if (path.size() >= kLongPrefix.size() + 3 &&
        path.substr(0, kLongPrefix.size()) == kLongPrefix && path[kLongPrefix.size() + 1] == L':' &&
        path[kLongPrefix.size() + 2] == L'\\') {
        return kLongPrefix.size() + 3;
    }
    return 0;
}

// Whether a folder is a reparse point that stands for another name (a symbolic link, a junction,
// a mount point). A reparse point that does not (a folder whose files a cloud service keeps) is
// the folder itself. When the tag cannot be read, the folder counts as leading elsewhere.
bool LeadsElsewhere(HANDLE folder, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!::GetFileInformationByHandleEx(folder, FileAttributeTagInfo, &tag, sizeof tag))
        return true;
    return IsReparseTagNameSurrogate(tag.ReparseTag);
}

}  // namespace

std::optional<std::wstring> WholeWidePath(const std::string& nativePath) {
    const std::optional<std::wstring> wide = WideFromUtf8(nativePath);
    if (!wide || wide->empty()) {
        errno = ENOENT;
        return std::nullopt;
    }
    if (wide->substr(0, kLongPrefix.size()) == kLongPrefix) return wide;
    const DWORD needed = ::GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        ErrnoFromLastError();
        return std::nullopt;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(wide->c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) {
        errno = ENOENT;
        return std::nullopt;
    }
    full.resize(length);
    // A device ("\\.\COM1", or a reserved name such as NUL in a folder) is no file of the report's.
    if (full.size() >= 2 && full[0] == L'\\' && full[1] == L'\\') {
        if (full.size() >= 4 && (full[2] == L'.' || full[2] == L'?') && full[3] == L'\\') {
            errno = ENOENT;
            return std::nullopt;
        }
        return std::wstring(kLongUncPrefix) + full.substr(2);
    }
    return std::wstring(kLongPrefix) + full;
}

std::optional<SplitPath> SplitFilePath(const std::string& nativePath) {
    const std::optional<std::wstring> whole = WholeWidePath(nativePath);
    if (!whole) return std::nullopt;
    const std::size_t root = RootLength(*whole);
    const std::size_t slash = whole->find_last_of(L"\\/");
    if (root == 0 || slash == std::wstring::npos || slash + 1 >= whole->size() ||
        slash + 1 < root) {
        errno = ENOENT;
        return std::nullopt;
    }
    return SplitPath{whole->substr(0, slash + 1), whole->substr(slash + 1)};
}

bool HeldFolders::Open(const std::wstring& folder) {
    Close();
    const std::size_t root = RootLength(folder);
    if (root == 0) {
        errno = ENOENT;
        return false;
    }
    for (std::size_t end = root; end <= folder.size();) {
        const std::wstring prefix = folder.substr(0, end);
        // Read attributes only, so that the folder's own files stay free to make and rename;
        // shared for reading and writing, never for deleting: nobody renames it away meanwhile.
        const HANDLE handle = ::CreateFileW(
            prefix.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const int error = ErrnoFromLastError();
            Close();
            errno = error;
            return false;
        }
        m_handles.push_back(handle);
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handle, &info)) {
            const int error = ErrnoFromLastError();
            Close();
            errno = error;
            return false;
        }
        const int refusal = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? ENOTDIR
                            : LeadsElsewhere(handle, info.dwFileAttributes)         ? ELOOP
                                                                                    : 0;
        if (refusal != 0) {
            Close();
            errno = refusal;
            return false;
        }
        if (end == folder.size()) break;
        const std::size_t next = folder.find(L'\\', end);
        end = next == std::wstring::npos ? folder.size() : next + 1;
    }
    return true;
}

void HeldFolders::Close() {
    for (void* handle : m_handles) ::CloseHandle(handle);
    m_handles.clear();
}

}  // namespace ferrolin
