// Examining and opening files on Linux: stat, lstat and open(2).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/paths/Existence.h"
#include "platform/paths/StatIdentity.h"
#include "platform/paths/SystemAnswerSeam.h"

namespace ferrolin {

// A nonzero InjectedSystemError for the path is taken instead of asking the system, and goes
// through the same ExistenceAfterError as an errno would.
EntryStatus ExamineUnixPath(const std::string& unixPath, LastLink link) {
    EntryStatus status;
    if (const int injected = InjectedSystemError(unixPath)) {
        status.error = injected;
    } else if ((link == LastLink::Follow ? ::stat(unixPath.c_str(), &status.info)
                                         : ::lstat(unixPath.c_str(), &status.info)) == 0) {
        status.existence = Existence::Present;
        status.identity = IdentityOf(status.info);
        // Under LastLink::Follow stat has already gone through every link, so this is true only
        // when lstat examined a link itself.
        status.link = S_ISLNK(status.info.st_mode);
        return status;
    } else {
        status.error = errno;
    }
    status.existence = ExistenceAfterError(status.error);
    return status;
}

OpenedEntry OpenUnixPath(const std::string& unixPath, int flags, mode_t mode) {
    OpenedEntry opened;
    if (const int injected = InjectedSystemError(unixPath)) {
        opened.error = injected;
    } else {
        int fd;
        do {
            // O_CLOEXEC is added to every caller's flags, and the open is retried for as long as a
            // signal interrupts it (EINTR).
            fd = ::open(unixPath.c_str(), flags | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            opened.existence = Existence::Present;
            opened.fd = fd;
            return opened;
        }
        opened.error = errno;
    }
    // Reached only on failure, so the entry's existence comes from its error alone.
    opened.existence = ExistenceAfterError(opened.error);
    return opened;
}

}  // namespace ferrolin
