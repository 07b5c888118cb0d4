// The remembered settings of the last successful run, one record per host user and data set in
// the edition's settings file in the host's folder of kind 1.

#include <cstring>
#include <string_view>

#include "dataset/HostReadFault.h"
#include "host/HostFileManager.h"
#include "platform/paths/Existence.h"
#include "platform/paths/FileLock.h"
#include "platform/paths/ReplacementAttributes.h"
#include "platform/paths/WholeFile.h"
#include "ui/ConditionDlg.h"
#include "ui/FolderChain.h"
#include "ui/OutputPath.h"
#include "ui/SettingsRecord.h"

namespace ferrolin {
namespace {

constexpr int kSettingsFolderKind = 1;

// A record is one line: a line break in a user ID or a path would end it early and let the rest
// stand in the file as a record of someone else's.
bool BreaksRecordLine(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The user may have chosen the settings file (or its lock) as the report's path: the report now
// stands there, and a save would append a record to it or replace it with the records. The same
// file, not the same name: another spelling, a link or a second name may lead there too. A report
// the system cannot answer for cannot be told apart, so it counts as the same.
bool IsOtherThanTheReport(const std::string& reportPath, const FileIdentity& lock,
                          const SoleFile& old) {
    if (reportPath.empty()) return true;  // no report was written through this dialog
    const EntryStatus report = ExaminePath(reportPath, LastLink::Follow);
    if (report.existence == Existence::Absent) return true;
    if (report.existence == Existence::Unknown) return false;
    if (report.identity == lock) return false;
    return old.state != SoleFile::State::Read || report.identity != old.identity;
}

}  // namespace

std::string CConditionDlg::SettingsKey() const {
    const std::string_view userId(m_userId, ::strnlen(m_userId, sizeof m_userId - 1));
    return FormatSettingsKey(userId, m_selectedNo1, m_selectedNo2);
}

// Read once, when the dialog loads the settings, and kept for the save: the save is then made into
// the folder the settings were read from. A folder the host could not read is noted, so that the
// run fails on it, and stays empty: nothing is loaded from it or saved into it.
const std::string& CConditionDlg::SettingsFolder() {
    if (!m_settingsFolder) {
        HostFileManager* files = HostFileManager::Inst();
        m_settingsFolder = files ? files->GetAppFolderPath(kSettingsFolderKind) : std::string();
        if (files && IsHostReadFault(NoteHostStatus(files->GetLastFolderStatus()))) {
            m_settingsFolder->clear();
        }
    }
    return *m_settingsFolder;
}

std::string CConditionDlg::SettingsFilePath() { return SettingsFolder() + m_settingsFileName; }

BOOL CConditionDlg::LoadSettings(std::int16_t* startMonth, std::int16_t* endMonth,
                                 std::int16_t* choice, std::string* path) {
    const SoleFile file = ReadSoleFile(SettingsFilePath());
    if (file.state != SoleFile::State::Read) return 0;
    const auto values = ReadSettingsRecord(file.bytes, SettingsKey());
    if (!values) return 0;
    if (startMonth) *startMonth = values->startMonth;
    if (endMonth) *endMonth = values->endMonth;
    if (choice) *choice = values->choice;
    if (path) *path = values->path;
    return 1;
}

// The file is replaced whole and atomically rather than removed and written anew, so a save that
// fails part-way leaves every user's records as they were. A save that cannot be made is skipped
// without a word: the report is already written, and only the next run's defaults are lost. The
// folder may be shared with other users, so whatever the save cannot be sure of (a folder or file
// the system cannot answer for, a link or anything else than a file of its own at the file's
// path) skips the save too rather than replace other users' records or copy another file.
BOOL CConditionDlg::SaveSettings(std::int16_t startMonth, std::int16_t endMonth,
                                 std::int16_t choice, const std::string* path) {
    const std::string key = SettingsKey();
    const std::string& savedPath = path ? *path : m_rememberedPath;
    if (BreaksRecordLine(key) || BreaksRecordLine(savedPath)) return 0;
    const std::string folder = SettingsFolder();
    if (folder.empty()) return 0;
    const EntryStatus folderEntry = ExamineFolderPart(folder);
    if (folderEntry.existence == Existence::Absent) {
        if (!CreateFolderChain(folder)) return 0;
    } else if (!folderEntry.IsFolder()) {
        return 0;
    }

    const std::string filePath = folder + m_settingsFileName;
    const std::string line = FormatSettingsLine(key, {startMonth, endMonth, choice, savedPath});
    // Held from reading the old file to the rename, so that runs saving at once each merge into
    // the file the other has just written instead of overwriting it.
    CExclusiveFileLock lock;
    if (!lock.Acquire(filePath + ".lock")) return 0;
    const SoleFile old = ReadSoleFile(filePath);
    if (old.state == SoleFile::State::Refused) return 0;
    if (!IsOtherThanTheReport(m_strOutputPath, lock.Identity(), old)) return 0;
    const bool replacing = old.state == SoleFile::State::Read;
    const std::string text = replacing ? PutSettingsRecord(old.bytes, key, line) : line;
    return ReplaceFileAtomically(filePath, text,
                                 replacing ? AttributesReplacing(old.info) : AttributesOfNewFile())
               ? 1
               : 0;
}

}  // namespace ferrolin
