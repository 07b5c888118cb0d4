/*
 * Runs a test piece in a forked child that drops to another user and group, and reports its
 * success through the child's exit status.
 */
#include "tests/support/OtherUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ferrolin::test {

std::optional<std::string> OtherUserUnavailable() {
    if (::geteuid() != 0) return "only root can run a piece as another user";
    return std::nullopt;
}

bool RunAsOtherUser(const std::function<bool()>& body, UserId id) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const gid_t group = id;
        // Groups and group ID are set before setuid, because a non-root process can no longer
        // change them; exit code 2 marks a failed drop.
        if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(id) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ferrolin::test
