#pragma once
// A temporary folder tree as drives, for tests of Windows-form paths on the real file system.
// On Linux it is mapped by the drive map: C: fixed, E: removable, N: remote, D: cdrom, R: ramdisk,
// \\server\share, and Z: as "/"; Q: (and every other letter) has no entry; the previous map
// comes back at the end. Windows has no drive map: there the tree is one real drive that
// tests/support/wine-test-drive claims for the test program, standing for C: (C() names it);
// the other drives and the share cannot be made for a test, so their cases skip on Windows with
// OtherDrivesUnavailable()'s reason.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths/WindowsPath.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {

class TempDriveTree {
public:
    TempDriveTree();
    ~TempDriveTree();
    TempDriveTree(const TempDriveTree&) = delete;
    TempDriveTree& operator=(const TempDriveTree&) = delete;

    // A path below the tree's root, e.g. Unix("c/a/b") for C:\a\b (on Windows the drive's own).
    std::filesystem::path Unix(const std::string& below) const;
    // The Windows form (code page 932) of `rest` on the drive that stands for C:, e.g.
    // C("\\out\\r.xml") is C:\out\r.xml on Linux and the claimed drive's path on Windows.
    std::string C(const std::string& rest = "") const;
    // `text` with every "C:\\" in it on that drive: paths within settings records and messages.
    std::string OnC(const std::string& text) const;
    // Why the drives other than C:, the share and an unmapped Q: cannot be had here; none on Linux.
    static std::optional<std::string> OtherDrivesUnavailable();
    // A folder name (code page 932) that Linux's file systems refuse: 86 characters of "表"
    // (trail byte 0x5C), 258 bytes of UTF-8 where at most 255 are taken; a real creation
    // failure, also for root.
    static std::string NameTooLong() {
        std::string name;
        for (int i = 0; i < 86; ++i) name += "\x95\x5C";
        return name;
    }
    // Why NameTooLong() makes no failing creation here; none on Linux.
    static std::optional<std::string> NameTooLongUnavailable();

    void MakeFolder(const std::string& below) const {
        std::filesystem::create_directories(Unix(below));
    }
    void MakeFile(const std::string& below, const std::string& bytes = "x") const {
        test::WriteFileBytes(Unix(below), bytes);
    }
    bool IsFolder(const std::string& below) const {
        return std::filesystem::is_directory(Unix(below));
    }
    bool Exists(const std::string& below) const { return std::filesystem::exists(Unix(below)); }

private:
    std::filesystem::path m_root;
    std::optional<test::TempFolder> m_folder;
    std::string m_drive = "C:";
    DriveMap m_saved;
};

}  // namespace ferrolin
