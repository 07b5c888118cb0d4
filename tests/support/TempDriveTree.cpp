/*
 * Makes one subfolder per drive letter and one for the share in a temporary tree. A copy of the
 * default drive map points at them while the object lives, and the saved map comes back
 * afterwards.
 */
#include "tests/support/TempDriveTree.h"

namespace ferrolin {

// The current map is captured before SetCurrent replaces it, so the destructor can restore it.
TempDriveTree::TempDriveTree() : m_saved(DriveMap::Current()) {
    m_folder.emplace();
    m_root = m_folder->Path();
    DriveMap map = DriveMap::Default();
    const struct {
        char letter;
        const char* folder;
        DriveKind kind;
    } drives[] = {{'C', "c", DriveKind::Fixed},
                  {'E', "e", DriveKind::Removable},
                  {'N', "n", DriveKind::Remote},
                  {'D', "d", DriveKind::Cdrom},
                  {'R', "r", DriveKind::Ramdisk}};
    // For example, C: maps to <root>/c as a fixed drive.
    for (const auto& d : drives) {
        std::filesystem::create_directory(m_root / d.folder);
        map.drives[d.letter] = DriveEntry{(m_root / d.folder).string(), d.kind};
    }
    std::filesystem::create_directory(m_root / "share");
    map.shares["\\\\server\\share"] = (m_root / "share").string();
    DriveMap::SetCurrent(map);
}

// The map is restored in the body, before the member TempFolder removes the tree.
TempDriveTree::~TempDriveTree() { DriveMap::SetCurrent(m_saved); }

std::filesystem::path TempDriveTree::Unix(const std::string& below) const { return m_root / below; }

std::string TempDriveTree::C(const std::string& rest) const { return m_drive + rest; }

std::string TempDriveTree::OnC(const std::string& text) const { return text; }

std::optional<std::string> TempDriveTree::OtherDrivesUnavailable() { return std::nullopt; }

std::optional<std::string> TempDriveTree::NameTooLongUnavailable() { return std::nullopt; }

}  // namespace ferrolin
