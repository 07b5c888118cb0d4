/*
 * On Windows the skip reason is always given, and RunAsOtherUser runs nothing and answers false.
 */
#include "tests/support/OtherUser.h"

namespace ferrolin::test {

std::optional<std::string> OtherUserUnavailable() {
    return "POSIX users and permission bits have no meaning on Windows";
}

bool RunAsOtherUser(const std::function<bool()>&, UserId) { return false; }

}  // namespace ferrolin::test
