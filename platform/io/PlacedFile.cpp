#include "platform/io/PlacedFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/io/FolderBeneath.h"
#include "platform/io/PlacedFileName.h"
#include "platform/io/PlacementSeam.h"
#include "platform/io/UniqueFd.h"
#include "platform/paths/ReplacementAttributes.h"

namespace ferrolin {
namespace {

// Tries at a fresh name before giving up on a folder whose names keep being taken.
constexpr int kNameTries = 16;

std::string NewFileName() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        bits = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u ^
               static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&bits));
    }
    return PlacedFileName(bits);
}

bool IsPermissionRefusal(int error) { return error == EACCES || error == EPERM; }

// A rename that never replaces; where the file system cannot, a link does the same.
bool PlaceWithoutReplacing(int folder, const std::string& from, const std::string& to) {
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return false;
    ::unlinkat(folder, from.c_str(), 0);
    return true;
}

// The rename is durable only once the folder's entry is on disk; the report is in place either
// way, so a folder that cannot be flushed does not change the outcome.
void FlushFolder(int folder) {
    const UniqueFd readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.IsOpen()) ::fsync(readable.Get());
}

}  // namespace

struct CPlacedFile::State {
    bool Open(const std::string& windowsPath, Placement placement);
    bool MakeNewFile();
    bool OpenExisting();
    bool WriteInPlace();
    bool PutInPlace();
    bool Commit();
    void Abandon();

    Placement m_placement = Placement::NewOnly;
    UniqueFd m_folder;
    UniqueFd m_file;      // the new file, or the existing one when written in place
    UniqueFd m_existing;  // Replace: the file at the path, open for writing
    std::string m_name;   // the report's name in the folder
    std::string m_temp;   // the new file's own name; empty when writing in place or none made
    bool m_inPlace = false;
};

CPlacedFile::CPlacedFile() : m_state(std::make_unique<State>()) {}
CPlacedFile::~CPlacedFile() { m_state->Abandon(); }
bool CPlacedFile::Open(const std::string& windowsPath, Placement placement) {
    return m_state->Open(windowsPath, placement);
}
int CPlacedFile::Fd() const { return m_state->m_file.Get(); }
bool CPlacedFile::Commit() { return m_state->Commit(); }
void CPlacedFile::Abandon() { m_state->Abandon(); }

bool CPlacedFile::State::Open(const std::string& windowsPath, Placement placement) {
    Abandon();
    AtPlacementStage(PlacementStage::BeforeOpen);
    auto folder = OpenReportFolder(windowsPath);
    if (!folder) return false;
    m_folder = std::move(folder->folder);
    m_name = std::move(folder->name);
    m_placement = placement;
    if (placement == Placement::Replace && !OpenExisting()) {
        Abandon();
        return false;
    }
    if (!MakeNewFile()) {
        const int error = errno;
        Abandon();
        errno = error;
        return false;
    }
    return true;
}

// The file the user agreed to replace: a regular file with one link, never reached through a
// link, that the user may write. None there: the report goes in as a new file.
bool CPlacedFile::State::OpenExisting() {
    UniqueFd existing(
        ::openat(m_folder.Get(), m_name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!existing.IsOpen()) {
        if (errno != ENOENT) return false;
        m_placement = Placement::NewOnly;
        return true;
    }
    struct stat info {};
    if (::fstat(existing.Get(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1) {
        errno = EEXIST;
        return false;
    }
    // Not shared, as the report's file always was: another run writing it now keeps it.
    if (::flock(existing.Get(), LOCK_EX | LOCK_NB) != 0) return false;
    m_existing = std::move(existing);
    return true;
}

bool CPlacedFile::State::MakeNewFile() {
    struct stat folderInfo {};
    struct stat existingInfo {};
    if (m_existing.IsOpen()) {
        if (::fstat(m_folder.Get(), &folderInfo) != 0 ||
            ::fstat(m_existing.Get(), &existingInfo) != 0) {
            return false;
        }
        // In a sticky folder another user's file cannot be renamed over: write it as it is.
        const uid_t user = ::geteuid();
        if ((folderInfo.st_mode & S_ISVTX) != 0 && existingInfo.st_uid != user &&
            folderInfo.st_uid != user && user != 0) {
            return WriteInPlace();
        }
    }
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::string temp = NewFileName();
        const int fd = ::openat(m_folder.Get(), temp.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_file.Reset(fd);
            m_temp = std::move(temp);
            break;
        }
        if (errno == EEXIST) continue;
        if (IsPermissionRefusal(errno) && m_existing.IsOpen()) return WriteInPlace();
        return false;
    }
    if (!m_file.IsOpen()) return false;
    // The replacement keeps what the user set on their own file; another user's file is replaced
    // by one of the usual permissions.
    if (m_existing.IsOpen() && existingInfo.st_uid == ::geteuid()) {
        return ApplyReplacementAttributes(m_file.Get(), AttributesReplacing(existingInfo));
    }
    return true;
}

// The report's older way, the file itself emptied and written: only where no new file can be made.
bool CPlacedFile::State::WriteInPlace() {
    if (::ftruncate(m_existing.Get(), 0) != 0) return false;
    m_file = std::move(m_existing);
    m_inPlace = true;
    return true;
}

bool CPlacedFile::State::PutInPlace() {
    const bool placed =
        m_placement == Placement::NewOnly
            ? PlaceWithoutReplacing(m_folder.Get(), m_temp, m_name)
            : ::renameat(m_folder.Get(), m_temp.c_str(), m_folder.Get(), m_name.c_str()) == 0;
    if (!placed) return false;
    m_temp.clear();
    FlushFolder(m_folder.Get());
    return true;
}

bool CPlacedFile::State::Commit() {
    if (!m_file.IsOpen()) {
        errno = EBADF;
        return false;
    }
    // A write the disk has not taken yet, or one a network share lost, shows only here.
    bool whole = ::fsync(m_file.Get()) == 0;
    if (::close(m_file.Release()) != 0) whole = false;
    if (whole && !m_inPlace) {
        AtPlacementStage(PlacementStage::BeforePlace);
        whole = PutInPlace();
    }
    const int error = errno;
    Abandon();
    if (!whole) errno = error;
    return whole;
}

void CPlacedFile::State::Abandon() {
    m_file.Reset();
    if (!m_temp.empty() && m_folder.IsOpen()) ::unlinkat(m_folder.Get(), m_temp.c_str(), 0);
    m_temp.clear();
    m_existing.Reset();
    m_folder.Reset();
    m_inPlace = false;
}

}  // namespace ferrolin
