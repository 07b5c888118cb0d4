#include "viewer/PageFile.h"

#include <cerrno>
#include <cstring>

#include "platform/paths/ReplacementAttributes.h"
#include "platform/paths/WholeFile.h"
#include "viewer/NativePath.h"

namespace ferrolin::view {

std::string WritePageFile(const std::filesystem::path& path, std::string_view html) {
    // A page is an ordinary new file (0666 less the umask), whatever it replaces.
    switch (ReplaceUnixFileAtomically(Utf8FromPath(path), html, AttributesOfNewFile())) {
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
