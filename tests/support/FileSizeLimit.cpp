/*
 * Lowers the soft file size limit while the object lives, with SIGXFSZ ignored so that an
 * oversized write fails instead of ending the process.
 */
#include "tests/support/FileSizeLimit.h"

#include <signal.h>
#include <sys/resource.h>

namespace ferrolin {

FileSizeLimit::FileSizeLimit(std::uint64_t limit) {
    rlimit capped{};
    ::getrlimit(RLIMIT_FSIZE, &capped);
    m_savedLimit = capped.rlim_cur;
    m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes and the hard limit stays, so the destructor can raise it back
    // without root.
    capped.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &capped);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit restored{};
    ::getrlimit(RLIMIT_FSIZE, &restored);
    restored.rlim_cur = m_savedLimit;
    ::setrlimit(RLIMIT_FSIZE, &restored);
    ::signal(SIGXFSZ, m_oldHandler);
}

std::optional<std::string> FileSizeLimit::Unavailable() { return std::nullopt; }

}  // namespace ferrolin
