#pragma once
// What the fuzz targets share: a check that stops the run with the broken property named, so that
// libFuzzer keeps the input, and a temporary folder for readers that take their input from a file.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/text/Cp932.h"

#define FUZZ_CHECK(condition) \
    ::ferrolin::fuzz::Check(static_cast<bool>(condition), #condition, __FILE__, __LINE__)

namespace ferrolin::fuzz {

inline void Check(bool holds, const char* what, const char* file, int line) {
    if (holds) return;
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

// A folder of its own under $TMPDIR (scripts/fuzz points it at a folder it removes afterwards),
// removed again when the process ends normally.
class TempFolder {
public:
    TempFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/ferrolin-fuzz.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

inline void WriteFile(const std::string& unixPath, std::string_view bytes) {
    std::ofstream out(unixPath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", unixPath.c_str());
        std::abort();
    }
}

// True when `index` falls between two characters of the code page 932 text (or at its end).
inline bool IsCharBoundary(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    while (pos < index) pos += CharLengthAt(text, pos);
    return pos == index;
}

inline std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace ferrolin::fuzz
