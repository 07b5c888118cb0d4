#include "quorvel/tool/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/paths/ReplacementAttributes.h"
#include "platform/paths/WholeFile.h"

namespace quorvel {

ferrolin::Result<std::FILE*> OpenFixture(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return ferrolin::Failure{std::strerror(errno)};
    return file;
}

ferrolin::Result<std::string> CreateFileBeside(const std::string& storePath) {
    std::vector<char> temp(storePath.begin(), storePath.end());
    const std::string suffix = ".loading-XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');
    const int fd = mkstemp(temp.data());
    if (fd < 0) return ferrolin::Failure{std::strerror(errno)};
    // mkstemp makes the file for its owner alone; a store is an ordinary file of the user's.
    const bool modeSet = ferrolin::ApplyReplacementAttributes(fd, ferrolin::AttributesOfNewFile());
    const int modeError = errno;
    close(fd);
    if (!modeSet) {
        unlink(temp.data());
        return ferrolin::Failure{std::string("cannot set its mode: ") + std::strerror(modeError)};
    }
    return std::string(temp.data());
}

// The store was written without waiting for the disk (a load's speed), so the whole file is
// flushed before it takes the old store's place: after a crash the store's name holds the old
// store or the new one, never a file whose pages never arrived. A write the disk lost shows here.
ferrolin::Result<void> FlushNewStore(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return ferrolin::Failure{std::string("cannot open the new store to flush it: ") +
                                 std::strerror(errno)};
    }
    if (fsync(fd) != 0) {
        const int flushError = errno;
        close(fd);
        return ferrolin::Failure{std::string("cannot flush the new store: ") +
                                 std::strerror(flushError)};
    }
    if (close(fd) != 0) {
        return ferrolin::Failure{std::string("cannot close the new store: ") +
                                 std::strerror(errno)};
    }
    return {};
}

ferrolin::Result<void> ReplaceStore(const std::string& newStore, const std::string& storePath) {
    if (std::rename(newStore.c_str(), storePath.c_str()) != 0)
        return ferrolin::Failure{std::string("cannot replace the store: ") + std::strerror(errno)};
    ferrolin::FlushFolderOf(storePath);
    return {};
}

void RemoveNewStore(const std::string& path) { std::remove(path.c_str()); }

}  // namespace quorvel
