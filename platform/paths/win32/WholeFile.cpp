// Whole files on Windows: CreateFileW on disk files only (never a pipe, a device or a reparse
// point at the path), ReadFile and WriteFile, and MoveFileExW to put a file in place.
#include "platform/paths/WholeFile.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/paths/WindowsPath.h"
#include "platform/paths/win32/NativeHandle.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace ferrolin {
namespace {

// The bytes of an open regular disk file of at most kWholeFileLimit bytes.
std::optional<std::string> ReadOpenFile(HANDLE handle, const HandleStatus& status) {
    if (!status.disk || status.reparsePoint || !S_ISREG(status.info.st_mode) ||
        static_cast<std::uint64_t>(status.info.st_size) > kWholeFileLimit) {
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(handle, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), got);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > kWholeFileLimit) return std::nullopt;
    }
    return bytes;
}

// Shared with readers only: nobody writes the file while it is read.
HANDLE OpenForReading(const std::string& nativePath) {
    return OpenNativeHandle(nativePath, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD step =
            bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), step, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A new file beside `nativePath`, made with CREATE_NEW under a name of its own
// (".<name>.<number>"), unshared; INVALID_HANDLE_VALUE with errno set when none can be made.
HANDLE MakeTemporaryBeside(const std::string& nativePath, std::string* temp) {
    const std::size_t slash = nativePath.find_last_of("\\/");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem =
        nativePath.substr(0, nameStart) + "." + nativePath.substr(nameStart) + ".";
    std::uint64_t seed = (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
                         static_cast<std::uint64_t>(::GetTickCount64());
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        *temp = stem + std::to_string(seed >> 40);
        const HANDLE handle =
            OpenNativeHandle(*temp, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle != INVALID_HANDLE_VALUE || errno != EEXIST) return handle;
    }
    return INVALID_HANDLE_VALUE;
}

void RemoveFile(const std::string& nativePath) {
    if (const auto wide = WideFromUtf8(nativePath)) ::DeleteFileW(wide->c_str());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& windowsPath) {
    const auto nativePath = ToUnixPath(windowsPath);
    if (!nativePath) return std::nullopt;
    return ReadWholeUnixFile(*nativePath);
}

std::optional<std::string> ReadWholeUnixFile(const std::string& nativePath) {
    const HANDLE handle = OpenForReading(nativePath);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    HandleStatus status;
    std::optional<std::string> bytes;
    if (StatusOfHandle(handle, &status)) bytes = ReadOpenFile(handle, status);
    ::CloseHandle(handle);
    return bytes;
}

SoleFile ReadSoleFile(const std::string& windowsPath) {
    SoleFile file;
    const auto nativePath = ToUnixPath(windowsPath);
    if (!nativePath) return {SoleFile::State::Absent, {}, {}, {}};
    const HANDLE handle = OpenForReading(*nativePath);
    if (handle == INVALID_HANDLE_VALUE) {
        if (ExistenceAfterError(errno) == Existence::Absent) file.state = SoleFile::State::Absent;
        return file;
    }
    HandleStatus status;
    if (StatusOfHandle(handle, &status) && status.info.st_nlink == 1) {
        if (auto bytes = ReadOpenFile(handle, status)) {
            file.bytes = std::move(*bytes);
            file.info = status.info;
            file.identity = status.identity;
            file.state = SoleFile::State::Read;
        }
    }
    ::CloseHandle(handle);
    return file;
}

ReplaceOutcome ReplaceUnixFileAtomically(const std::string& nativePath, std::string_view bytes,
                                         const ReplacementAttributes& /*attributes*/) {
    // The attributes have no meaning on Windows (ReplacementAttributes): the new file takes what
    // its folder gives.
    std::string temp;
    const HANDLE handle = MakeTemporaryBeside(nativePath, &temp);
    if (handle == INVALID_HANDLE_VALUE) return ReplaceOutcome::NotCreated;
    bool written = WriteAll(handle, bytes) && ::FlushFileBuffers(handle);
    int error = written ? 0 : ErrnoFromLastError();
    // A failed close may be the write that did not reach the disk.
    if (!::CloseHandle(handle) && written) {
        written = false;
        error = ErrnoFromLastError();
    }
    if (written) {
        const auto from = WideFromUtf8(temp);
        const auto to = WideFromUtf8(nativePath);
        if (!from || !to ||
            !::MoveFileExW(from->c_str(), to->c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            written = false;
            error = from && to ? ErrnoFromLastError() : EINVAL;
        }
    }
    if (!written) {
        RemoveFile(temp);
        errno = error;
        return ReplaceOutcome::NotWritten;
    }
    return ReplaceOutcome::Done;
}

bool ReplaceFileAtomically(const std::string& windowsPath, std::string_view bytes,
                           const ReplacementAttributes& attributes) {
    const auto nativePath = ToUnixPath(windowsPath);
    if (!nativePath || nativePath->empty() || nativePath->back() == '\\') return false;
    return ReplaceUnixFileAtomically(*nativePath, bytes, attributes) == ReplaceOutcome::Done;
}

// Windows gives a program no flush of a folder's entries: FlushFileBuffers on a folder needs the
// volume's own handle. MOVEFILE_WRITE_THROUGH has the move return only once it is on the disk,
// which is what the flush of the folder gives on Linux.
void FlushFolderOf(const std::string& /*nativePath*/) {}

}  // namespace ferrolin
