// The support information file SUPPORT.INF in the current folder: the host product's name and
// version, each the rest of the line after its key, from the file's first 30,000 bytes.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "report/xml/SupportInfo.h"

namespace ferrolin {
namespace {

constexpr std::size_t kReadBytes = 30000;

// A value is the bytes of its line that follow the key, inside what was read; it ends before a
// line end, a NUL or an end-of-file mark.
void CheckValue(std::string_view readPart, const std::string& key, const std::string& value) {
    if (value.empty()) return;
    FUZZ_CHECK(readPart.find(key + value) != std::string_view::npos);
    FUZZ_CHECK(value.find('\0') == std::string::npos);
    FUZZ_CHECK(value.find('\x1A') == std::string::npos);
    FUZZ_CHECK(value.find("\r\n") == std::string::npos);
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static ferrolin::fuzz::TempFolder folder;
    if (::chdir(folder.Path().c_str()) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string file = fuzz::AsText(data, size);
    fuzz::WriteFile("SUPPORT.INF", file);
    const std::string_view readPart = std::string_view(file).substr(0, kReadBytes);

    CSupportInfo info;
    FUZZ_CHECK(info.Load());
    CheckValue(readPart, "[=\x90\xBB\x95\x69\x96\xBC=]", info.GetProductName());
    CheckValue(readPart, "[=\x90\xBB\x95\x69\xCA\xDE\xB0\xBC\xDE\xAE\xDD=]",
               info.GetProductVersion());
    // Any key the file starts with, as a byte search over the same buffer. A key holding a NUL
    // could match where a line end was made NUL, so only the others are compared with the file.
    const std::string key = file.substr(0, std::min<std::size_t>(file.find_first_of("\r\n"), 8));
    const std::string value = info.FindValue(key);
    if (key.find('\0') == std::string::npos) CheckValue(readPart, key, value);
    return 0;
}
