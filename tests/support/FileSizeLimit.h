#pragma once
// While it lives, writes to files fail once they would grow a file past `limit` bytes: a real
// failing write (as a full disk gives) that works for root too. On Linux the process's file size
// limit, with the signal that would end the process ignored so that the write reports the
// failure instead. Windows has no such limit: tests skip there with Unavailable()'s reason.

#include <cstdint>
#include <optional>
#include <string>

namespace ferrolin {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Why this system cannot cap file sizes; none where it can.
    static std::optional<std::string> Unavailable();

private:
    std::uint64_t m_savedLimit = 0;
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace ferrolin
