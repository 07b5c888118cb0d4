/*
 * Writes the bytes to report.xml in a folder that is removed once the file check has returned.
 */
#include "tests/support/StrictReport.h"

#include <string>

#include "tests/support/TempFolder.h"

namespace ferrolin::test {

::testing::AssertionResult IsStrictReport(std::string_view bytes) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "report.xml";
    WriteFileBytes(file, std::string(bytes));
    return IsStrictReportFile(file);
}

}  // namespace ferrolin::test
