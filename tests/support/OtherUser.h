#pragma once
// A piece of a test run as another user, so that folder and file permissions apply as they do to
// someone who shares a folder with the user: in a child process that drops to user and group
// `id`, with no other group. Only root can; callers skip otherwise.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace ferrolin::test {

constexpr uid_t kOtherUser = 4343;

// True when `body` answered true in the child, as that user.
inline bool RunAsOtherUser(const std::function<bool()>& body, uid_t id = kOtherUser) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const gid_t group = id;
        if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(id) != 0) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ferrolin::test
