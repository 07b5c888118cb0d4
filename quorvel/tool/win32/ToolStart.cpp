#include "quorvel/tool/ToolStart.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/win32/WideText.h"

namespace quorvel {

std::optional<std::vector<std::string>> ToolWords(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::nullopt;
    std::optional<std::vector<std::string>> words(std::in_place);
    for (int i = 1; i < count && words; ++i) {
        if (auto word = ferrolin::Utf8FromWide(wide[i])) {
            words->push_back(std::move(*word));
        } else {
            words.reset();
        }
    }
    LocalFree(wide);
    return words;
}

void WriteStandardStreamsAsBytes() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace quorvel
