#include "platform/paths/Existence.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

std::atomic<SystemAnswerFault> g_fault{nullptr};

int InjectedError(const std::string& unixPath) {
    const SystemAnswerFault fault = g_fault.load();
    return fault ? fault(unixPath) : 0;
}

}  // namespace

Existence ExistenceAfterError(int error) {
    return error == ENOENT || error == ENOTDIR ? Existence::Absent : Existence::Unknown;
}

FileIdentity IdentityOf(const struct stat& info) { return {info.st_dev, info.st_ino}; }

EntryStatus ExamineUnixPath(const std::string& unixPath, LastLink link) {
    EntryStatus status;
    if (const int injected = InjectedError(unixPath)) {
        status.error = injected;
    } else if ((link == LastLink::Follow ? ::stat(unixPath.c_str(), &status.info)
                                         : ::lstat(unixPath.c_str(), &status.info)) == 0) {
        status.existence = Existence::Present;
        status.identity = IdentityOf(status.info);
        status.link = S_ISLNK(status.info.st_mode);
        return status;
    } else {
        status.error = errno;
    }
    status.existence = ExistenceAfterError(status.error);
    return status;
}

EntryStatus ExaminePath(const std::string& windowsPath, LastLink link) {
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) {
        EntryStatus absent;
        absent.existence = Existence::Absent;
        absent.error = ENOENT;
        return absent;
    }
    return ExamineUnixPath(*unixPath, link);
}

OpenedEntry OpenUnixPath(const std::string& unixPath, int flags, mode_t mode) {
    OpenedEntry opened;
    if (const int injected = InjectedError(unixPath)) {
        opened.error = injected;
    } else {
        int fd;
        do {
            fd = ::open(unixPath.c_str(), flags | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            opened.existence = Existence::Present;
            opened.fd = fd;
            return opened;
        }
        opened.error = errno;
    }
    opened.existence = ExistenceAfterError(opened.error);
    return opened;
}

void SetSystemAnswerFault(SystemAnswerFault fault) { g_fault.store(fault); }

}  // namespace ferrolin
