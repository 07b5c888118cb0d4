#include "tests/support/FileSizeLimit.h"

namespace ferrolin {

// Nothing to cap: tests ask Unavailable() first and skip.
FileSizeLimit::FileSizeLimit(std::uint64_t) {}
FileSizeLimit::~FileSizeLimit() = default;

std::optional<std::string> FileSizeLimit::Unavailable() {
    return "Windows has no per-process file size limit: a failing write cannot be made this way";
}

}  // namespace ferrolin
