#pragma once
// A piece of a test run as another user, so that folder and file permissions apply as they do to
// someone who shares a folder with the user: on Linux in a child process that drops to user and
// group `id`, with no other group. Only root can; Windows has no such users: callers skip with
// OtherUserUnavailable()'s reason.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ferrolin::test {

using UserId = std::uint32_t;
constexpr UserId kOtherUser = 4343;

// Why no piece can run as another user here; none when one can.
std::optional<std::string> OtherUserUnavailable();

// True when `body` answered true in the child, as that user.
bool RunAsOtherUser(const std::function<bool()>& body, UserId id = kOtherUser);

}  // namespace ferrolin::test
