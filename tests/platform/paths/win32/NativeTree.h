#pragma once
// A fresh folder below Windows' temporary folder for one test of the path services on Windows,
// removed with everything in it afterwards, named in the three forms the tests need: the native
// path, its UTF-8 text (what the services call a "Unix path") and its Windows form in code page
// 932. Built from UTF-16 paths only, so that no name passes through the ANSI code page.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/paths/WindowsPath.h"

namespace ferrolin::test {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class NativeTree {
public:
    NativeTree() {
        const auto temp = std::filesystem::temp_directory_path();
        for (unsigned attempt = 0;; ++attempt) {
            m_path = temp / ("ferrolin-test-" + std::to_string(std::rand()) + "-" +
                             std::to_string(attempt));
            if (std::filesystem::create_directory(m_path)) break;
        }
    }
    ~NativeTree() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    NativeTree(const NativeTree&) = delete;
    NativeTree& operator=(const NativeTree&) = delete;

    // `below` in UTF-8 with "/" or "\" between its parts.
    std::filesystem::path Native(std::string_view below = "") const {
        return below.empty() ? m_path : (m_path / PathFromUtf8(below)).make_preferred();
    }
    std::string Utf8(std::string_view below = "") const { return Utf8Of(Native(below)); }
    std::string Windows(std::string_view below = "") const {
        return ToWindowsPath(Utf8(below)).value();
    }

    void MakeFolder(std::string_view below) const {
        std::filesystem::create_directories(Native(below));
    }
    void MakeFile(std::string_view below, const std::string& bytes = "x") const {
        std::ofstream out(Native(below), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(std::string_view below) const {
        std::ifstream in(Native(below), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(std::string_view below) const { return std::filesystem::exists(Native(below)); }
    bool IsFolder(std::string_view below) const {
        return std::filesystem::is_directory(Native(below));
    }

private:
    std::filesystem::path m_path;
};

}  // namespace ferrolin::test
