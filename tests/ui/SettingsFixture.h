#pragma once
// The conditions dialog's remembered-settings file in the drive tree's C:\settings\.

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/ui/DialogFixture.h"

namespace ferrolin {

class ConditionSettingsTest : public DialogFixture {
protected:
    std::string FileText() const {
        return test::ReadFileBytes(tree.Unix("c/settings/FerrolinBasic.env"));
    }
    void SetUser(const char* userId, std::int32_t no1, std::int32_t no2) {
        std::memset(dlg.m_userId, 0, sizeof dlg.m_userId);
        std::strcpy(dlg.m_userId, userId);
        dlg.m_selectedNo1 = no1;
        dlg.m_selectedNo2 = no2;
    }
    BOOL Save(std::int16_t start, std::int16_t end, std::int16_t choice, const std::string& path) {
        return dlg.SaveSettings(start, end, choice, &path);
    }
    // A report just written at each path (the settings file or its lock, in C:\settings\) takes
    // no record, and stays as it was written.
    void ExpectNoRecordIntoTheReport(const std::vector<std::string>& reportPaths) {
        const std::string report = "<REPORT/>\r\n";
        for (const std::string& reportPath : reportPaths) {
            std::filesystem::remove(tree.Unix("c/settings/FerrolinBasic.env"));
            std::filesystem::remove(tree.Unix("c/settings/FerrolinBasic.env.lock"));
            const bool atLock = reportPath.ends_with(".lock");
            const std::string file =
                atLock ? "c/settings/FerrolinBasic.env.lock" : "c/settings/FerrolinBasic.env";
            tree.MakeFile(file, report);
            dlg.m_strOutputPath = reportPath;
            EXPECT_FALSE(Save(4, 3, 1, reportPath)) << reportPath;
            EXPECT_EQ(test::ReadFileBytes(tree.Unix(file)), report) << reportPath;
            EXPECT_EQ(tree.Exists("c/settings/FerrolinBasic.env"), !atLock) << reportPath;
        }
    }
};

}  // namespace ferrolin
