/*
 * Reads the words from Windows' wide command line rather than argv, and sets stdout and stderr to
 * binary so newlines stay bare.
 */
#include "quorvel/tool/ToolStart.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/win32/SystemText.h"

namespace quorvel {

std::optional<std::vector<std::string>> ToolWords(int, char**) {
    return ferrolin::ProgramArguments();
}

void WriteStandardStreamsAsBytes() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace quorvel
