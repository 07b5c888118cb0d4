#include "tests/support/TempDriveTree.h"

#include <stdexcept>

#include "platform/win32/WideText.h"
#include "tests/support/Environment.h"

namespace ferrolin {
namespace {

// The drive that tests/support/wine-test-drive claimed for this process ("G:"), empty below.
std::string ClaimedDrive() {
    const auto drive = test::GetEnvironment("FERROLIN_TEST_DRIVE");
    if (!drive || drive->size() != 2 || (*drive)[1] != ':')
        throw std::runtime_error(
            "FERROLIN_TEST_DRIVE names no drive: run the test program through "
            "tests/support/wine-test-drive");
    return *drive;
}

// An empty drive root holds no entry at all (not even "." and ".."), which the directory
// iterator reports as an error: that is the empty drive.
void Empty(const std::filesystem::path& root) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(root, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace

// The tests of one process run one after another, so each tree finds the drive empty and leaves
// it so.
TempDriveTree::TempDriveTree() : m_drive(ClaimedDrive()), m_saved(DriveMap::Current()) {
    m_root = std::filesystem::path(*WideFromUtf8(m_drive + "\\"));
    Empty(m_root);
    std::filesystem::create_directory(Unix("c"));
}

TempDriveTree::~TempDriveTree() { Empty(m_root); }

// "c" is the drive's root; the other drives' folders have no place on Windows.
std::filesystem::path TempDriveTree::Unix(const std::string& below) const {
    if (below == "c" || below.empty()) return m_root;
    if (below.rfind("c/", 0) != 0)
        throw std::invalid_argument("only the drive standing for C: exists on Windows: " + below);
    auto rest = WideFromUtf8(below.substr(2));
    if (!rest) throw std::invalid_argument("test path is not UTF-8: " + below);
    return (m_root / *rest).make_preferred();
}

std::string TempDriveTree::C(const std::string& rest) const { return m_drive + rest; }

std::string TempDriveTree::OnC(const std::string& text) const {
    std::string out = text;
    for (std::size_t at = out.find("C:\\"); at != std::string::npos; at = out.find("C:\\", at + 2))
        out.replace(at, 2, m_drive);
    return out;
}

std::optional<std::string> TempDriveTree::OtherDrivesUnavailable() {
    return "removable, remote, CD-ROM and RAM drives, shares and an unmapped letter cannot be "
           "made for a test on Windows: only the test's own fixed drive stands for C:";
}

std::optional<std::string> TempDriveTree::NameTooLongUnavailable() {
    return "a name too long for Linux fits in Windows' 255 UTF-16 units, and Wine cuts a longer "
           "one to fit instead of refusing it";
}

}  // namespace ferrolin
