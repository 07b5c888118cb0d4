/*
 * Sets up the files that the conditions dialog reads: a settings file holding USER01's record,
 * which points at an existing empty report file unless another path is given, and the dialog's
 * fields as the run sequence leaves them.
 */
#include "tests/gui/support/ConditionsScene.h"

#include <cstring>

#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin::test {

ConditionsScene::ConditionsScene(const std::string& rememberedPath) {
    // The default drive map must be current before WindowsPath is used, so that the temporary
    // folder gets its Windows form.
    DriveMap::SetCurrent(DriveMap::Default());
    std::filesystem::create_directories(folder.Path() / "settings");
    std::filesystem::create_directories(folder.Path() / "out");
    reportFile = folder.Path() / "out" / "report.xml";
    WriteFileBytes(reportFile, "");
    reportWindowsPath = folder.WindowsPath("out/report.xml");

    // The settings folder is given with a trailing backslash, and the settings file is then
    // written inside it.
    host.files.folders[1] = folder.WindowsPath("settings") + "\\";
    WriteFileBytes(
        folder.Path() / "settings" / "FerrolinBasic.env",
        "USER01/1/3:4/3/1/" + (rememberedPath.empty() ? reportWindowsPath : rememberedPath) + "\n");

    std::strcpy(dlg.m_userId, "USER01");
    dlg.m_selectedNo1 = 1;
    dlg.m_selectedNo2 = 3;
    dlg.m_companyLawFlag = 1;
    dlg.m_periodStart = 20020401;
    dlg.m_periodEnd = 20030331;
    dlg.m_strCompany = Utf8ToCp932(" 株式会社フェロリン商事").value();
    dlg.m_strPeriod = Utf8ToCp932(" 2002/04/01～2003/03/31").value();
}

}  // namespace ferrolin::test
