#include "viewer/PageFile.h"

#include <cerrno>
#include <cstring>

#include "platform/paths/WholeFile.h"
#include "viewer/NativePath.h"

namespace ferrolin::view {

std::string WritePageFile(const std::filesystem::path& path, std::string_view html,
                          const ReplacementAttributes& attributes) {
    switch (ReplaceUnixFileAtomically(Utf8FromPath(path), html, attributes)) {
        case ReplaceOutcome::Done:
            return {};
        case ReplaceOutcome::NotCreated:
            return std::string("cannot be created: ") + std::strerror(errno);
        case ReplaceOutcome::NotWritten:
            break;
    }
    return std::string("cannot be written: ") + std::strerror(errno);
}

}  // namespace ferrolin::view
