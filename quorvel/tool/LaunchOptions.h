#pragma once
// The options of quorvel-host launch:
//   [--store S] [--window N --message M --function F [--path P]] [--args TEXT] -- PROGRAM [ARGS]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/result/Result.h"

namespace quorvel {

struct LaunchOptions {
    std::optional<std::string> store;    // becomes QUORVEL_STORE
    std::optional<std::int32_t> window;  // the host window, as the printed lines name it
    std::optional<std::string> message, function, path;
    std::optional<std::string> args;   // raw command line text instead of the four fields
    std::vector<std::string> program;  // PROGRAM and its own ARGS

    // The text the program receives as its last argument: --args as given, else "N,M,F,P" when a
    // window is given (P may be empty; on Windows N is the real window's handle); nullopt when
    // there is none.
    std::optional<std::string> CommandLine() const;
};

// The options after "launch", or why they are not usable.
ferrolin::Result<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& words);

}  // namespace quorvel
