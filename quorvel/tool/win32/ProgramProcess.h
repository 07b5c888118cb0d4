#pragma once
// The linkage program that `launch` starts on Windows: a new process on the tool's own standard
// handles, with QUORVEL_STORE set for it when a store is given. Plain C++ types only: the file
// behind it includes <windows.h>.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/result/Result.h"

namespace quorvel {

class ProgramProcess {
public:
    ProgramProcess() = default;
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    ~ProgramProcess();

    // Starts the program that `commandLine` (UTF-8, quoted by Windows' rules) names first, found
    // as CreateProcessW finds it. A failure says why it could not; its code is the tool's exit
    // status for it: 127 when the program is not found, 126 when it cannot be started otherwise.
    ferrolin::Result<void> Start(const std::string& commandLine,
                                 const std::optional<std::string>& store);
    // The process handle, which is signalled when the program has ended.
    void* Handle() const { return m_process; }
    // Waits for the program's end; its exit code.
    std::uint32_t Wait();

private:
    void* m_process = nullptr;
};

}  // namespace quorvel
