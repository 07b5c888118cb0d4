#include "quorvel/tool/StoreFiles.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace quorvel {
namespace {

std::string LastErrorText() { return std::strerror(ferrolin::ErrnoFromLastError()); }

std::string NotUtf8(const std::string& path) { return path + " is not a UTF-8 path"; }

}  // namespace

ferrolin::Result<std::FILE*> OpenFixture(const std::string& path) {
    const auto wide = ferrolin::WideFromUtf8(path);
    if (!wide) return ferrolin::Failure{NotUtf8(path)};
    std::FILE* file = _wfopen(wide->c_str(), L"rb");
    if (file == nullptr) return ferrolin::Failure{std::strerror(errno)};
    return file;
}

// The new file inherits the folder's access rights, as any file the user makes there does.
ferrolin::Result<std::string> CreateFileBeside(const std::string& storePath) {
    std::random_device random;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = storePath + ".loading-";
        for (int i = 0; i < 6; ++i) path.push_back(kLetters[random() % (sizeof kLetters - 1)]);
        const auto wide = ferrolin::WideFromUtf8(path);
        if (!wide) return ferrolin::Failure{NotUtf8(storePath)};
        const HANDLE file = CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            if (!CloseHandle(file)) {
                ferrolin::Failure failure{LastErrorText()};
                DeleteFileW(wide->c_str());
                return failure;
            }
            return path;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return ferrolin::Failure{LastErrorText()};
}

// The store was written without waiting for the disk (a load's speed), so the whole file is
// flushed before it takes the old store's place: after a crash the store's name holds the old
// store or the new one, never a file whose pages never arrived. A write the disk lost shows here.
ferrolin::Result<void> FlushNewStore(const std::string& path) {
    const auto wide = ferrolin::WideFromUtf8(path);
    if (!wide) return ferrolin::Failure{NotUtf8(path)};
    const HANDLE file = CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ferrolin::Failure{"cannot open the new store to flush it: " + LastErrorText()};
    if (!FlushFileBuffers(file)) {
        ferrolin::Failure failure{"cannot flush the new store: " + LastErrorText()};
        CloseHandle(file);
        return failure;
    }
    if (!CloseHandle(file)) {
        return ferrolin::Failure{"cannot close the new store: " + LastErrorText()};
    }
    return {};
}

// MOVEFILE_WRITE_THROUGH returns once the move is on disk: the folder's entry is flushed with it.
ferrolin::Result<void> ReplaceStore(const std::string& newStore, const std::string& storePath) {
    const auto from = ferrolin::WideFromUtf8(newStore);
    const auto to = ferrolin::WideFromUtf8(storePath);
    if (!from || !to) return ferrolin::Failure{NotUtf8(storePath)};
    if (!MoveFileExW(from->c_str(), to->c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ferrolin::Failure{"cannot replace the store: " + LastErrorText()};
    return {};
}

void RemoveNewStore(const std::string& path) {
    if (const auto wide = ferrolin::WideFromUtf8(path)) DeleteFileW(wide->c_str());
}

}  // namespace quorvel
