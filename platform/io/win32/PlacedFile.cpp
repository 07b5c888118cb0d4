// The report written whole or not at all, on Windows: the folder held open from the drive's root
// down (HeldFolders.h), the report written into a new file there made with CREATE_NEW and shared
// with no one, flushed, closed, and put in place with MoveFileExW and write-through: replacing
// nothing for a new report, replacing only the regular file the user agreed to for Replace.

#include "platform/io/PlacedFile.h"

#include <windows.h>
// bcrypt.h needs the types of windows.h.
#include <bcrypt.h>
#include <io.h>

#include <cerrno>
#include <cstdint>

#include "platform/io/PlacedFileName.h"
#include "platform/io/PlacementSeam.h"
#include "platform/io/win32/HeldFolders.h"
#include "platform/paths/WindowsPath.h"
#include "platform/paths/win32/NativeHandle.h"
#include "platform/win32/SystemError.h"

namespace ferrolin {
namespace {

// Tries at a fresh name before giving up on a folder whose names keep being taken.
constexpr int kNameTries = 16;

std::wstring NewFileName() {
    std::uint64_t bits = 0;
    if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&bits), sizeof bits,
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
        bits = std::uint64_t{::GetCurrentProcessId()} * 0x9E3779B97F4A7C15u ^
               static_cast<std::uint64_t>(::GetTickCount64());
    }
    const std::string name = PlacedFileName(bits);  // ASCII: each letter one UTF-16 unit
    return std::wstring(name.begin(), name.end());
}

bool IsAbsence(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Fails with errno from the last error, the way every step below fails.
bool Failed() {
    ErrnoFromLastError();
    return false;
}

}  // namespace

struct CPlacedFile::State {
    bool Open(const std::string& windowsPath, Placement placement);
    bool OpenExisting();
    bool MakeNewFile();
    bool WriteInPlace();
    bool PutInPlace();
    bool Commit();
    void Abandon();
    bool Adopt(HANDLE handle);

    Placement placement = Placement::NewOnly;
    HeldFolders folder;
    std::wstring path;                       // the report's whole path
    std::wstring temp;                       // the new file's whole path; empty when none made
    HANDLE existing = INVALID_HANDLE_VALUE;  // Replace: the file at the path, open for writing
    int fd = -1;                             // the new file, or the existing one written in place
    bool inPlace = false;
};

CPlacedFile::CPlacedFile() : m_state(std::make_unique<State>()) {}
CPlacedFile::~CPlacedFile() { m_state->Abandon(); }
bool CPlacedFile::Open(const std::string& windowsPath, Placement placement) {
    return m_state->Open(windowsPath, placement);
}
int CPlacedFile::Fd() const { return m_state->fd; }
bool CPlacedFile::Commit() { return m_state->Commit(); }
void CPlacedFile::Abandon() { m_state->Abandon(); }

bool CPlacedFile::State::Open(const std::string& windowsPath, Placement chosen) {
    Abandon();
    AtPlacementStage(PlacementStage::BeforeOpen);
    const std::optional<std::string> native = ToUnixPath(windowsPath);
    if (!native) {
        errno = ENOENT;
        return false;
    }
    const std::optional<SplitPath> split = SplitFilePath(*native);
    if (!split || !folder.Open(split->folder)) return false;
    path = split->folder + split->name;
    placement = chosen;
    if ((placement == Placement::Replace && !OpenExisting()) || !MakeNewFile()) {
        const int error = errno;
        Abandon();
        errno = error;
        return false;
    }
    return true;
}

// The file the user agreed to replace: a regular disk file with one link, not a reparse point,
// not read-only, that the user may open for writing, held unshared so that no other run writes it
// meanwhile. None there: the report goes in as a new file.
bool CPlacedFile::State::OpenExisting() {
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (!IsAbsence(::GetLastError())) return Failed();
        placement = Placement::NewOnly;
        return true;
    }
    existing = handle;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return Failed();
    if (::GetFileType(handle) != FILE_TYPE_DISK || info.nNumberOfLinks != 1 ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        errno = EEXIST;
        return false;
    }
    // A read-only file is one the user may not write, whoever may open it.
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// The new file's handle as the descriptor the shared writes use.
bool CPlacedFile::State::Adopt(HANDLE handle) {
    fd = DescriptorOfHandle(handle, false);
    return fd >= 0;
}

bool CPlacedFile::State::MakeNewFile() {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::wstring name = path.substr(0, path.find_last_of(L'\\') + 1) + NewFileName();
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            temp = name;
            return Adopt(handle);
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
        // A folder the user may not add to: the agreed file is written as it is.
        if (error == ERROR_ACCESS_DENIED && existing != INVALID_HANDLE_VALUE) return WriteInPlace();
        errno = ErrnoFromWindowsError(error);
        return false;
    }
    errno = EEXIST;
    return false;
}

// The report's older way, the file itself emptied and written: only where no new file can be made.
bool CPlacedFile::State::WriteInPlace() {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(existing, start, nullptr, FILE_BEGIN) || !::SetEndOfFile(existing))
        return Failed();
    const HANDLE handle = existing;
    existing = INVALID_HANDLE_VALUE;
    inPlace = true;
    return Adopt(handle);
}

bool CPlacedFile::State::PutInPlace() {
    // The agreed file is let go only now, so that the move may replace it.
    if (existing != INVALID_HANDLE_VALUE) {
        ::CloseHandle(existing);
        existing = INVALID_HANDLE_VALUE;
    }
    DWORD flags = MOVEFILE_WRITE_THROUGH;
    if (placement == Placement::Replace) flags |= MOVEFILE_REPLACE_EXISTING;
    if (!::MoveFileExW(temp.c_str(), path.c_str(), flags)) return Failed();
    temp.clear();
    return true;
}

bool CPlacedFile::State::Commit() {
    if (fd < 0) {
        errno = EBADF;
        return false;
    }
    // A write the disk has not taken yet, or one a network share lost, shows only here.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    bool whole = ::FlushFileBuffers(handle) || Failed();
    if (::_close(fd) != 0) whole = false;
    fd = -1;
    if (whole && !inPlace) {
        AtPlacementStage(PlacementStage::BeforePlace);
        whole = PutInPlace();
    }
    const int error = errno;
    Abandon();
    if (!whole) errno = error;
    return whole;
}

void CPlacedFile::State::Abandon() {
    if (fd >= 0) ::_close(fd);
    fd = -1;
    if (!temp.empty()) ::DeleteFileW(temp.c_str());
    temp.clear();
    if (existing != INVALID_HANDLE_VALUE) ::CloseHandle(existing);
    existing = INVALID_HANDLE_VALUE;
    folder.Close();
    path.clear();
    inPlace = false;
}

}  // namespace ferrolin
