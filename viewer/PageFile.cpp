/*
 * Writes the page through the platform's atomic replace and turns each failed outcome into one
 * line of text. That line names the failing stage and the system's error message.
 */
#include "viewer/PageFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/paths/WholeFile.h"
#include "viewer/NativePath.h"

namespace ferrolin::view {

Result<void> WritePageFile(const std::filesystem::path& path, std::string_view html,
                           const ReplacementAttributes& attributes) {
    switch (ReplaceUnixFileAtomically(Utf8FromPath(path), html, attributes)) {
        case ReplaceOutcome::Done:
            return {};
        case ReplaceOutcome::NotCreated:
            // The message comes from errno as the failed replace left it.
            return Failure{std::string("cannot be created: ") + std::strerror(errno)};
        case ReplaceOutcome::NotWritten:
            // A write failure falls out of the switch to the message below.
            break;
    }
    return Failure{std::string("cannot be written: ") + std::strerror(errno)};
}

}  // namespace ferrolin::view
