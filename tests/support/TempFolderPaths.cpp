/*
 * Creates each TempFolder under the system temporary folder and gives paths inside it in Windows
 * form.
 */
#include <cstdlib>
#include <stdexcept>

#include "platform/paths/WindowsPath.h"
#include "tests/support/TempFolder.h"

namespace ferrolin::test {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ferrolin-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place with a unique name and creates the folder; a failure
    // throws.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

std::string TempFolder::WindowsPath(const std::string& name) const {
    const auto unixPath = name.empty() ? m_path : m_path / name;
    // .value() throws when the path has no Windows form.
    return ToWindowsPath(unixPath.string()).value();
}

}  // namespace ferrolin::test
