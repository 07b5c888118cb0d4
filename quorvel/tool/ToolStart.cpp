/*
 * Hands back argv's words after the tool's name and leaves the streams unchanged.
 */
#include "quorvel/tool/ToolStart.h"

namespace quorvel {

std::optional<std::vector<std::string>> ToolWords(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteStandardStreamsAsBytes() {}

}  // namespace quorvel
