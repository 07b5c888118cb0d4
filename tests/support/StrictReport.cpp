#include "tests/support/StrictReport.h"

#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace ferrolin::test {

::testing::AssertionResult IsStrictReportFile(const std::filesystem::path& file) {
    TempFolder outputs;
    const ProgramRun check = RunProgram(
        outputs, {std::string(FERROLIN_TEST_SUPPORT_DIR) + "/check-report", file.string()});
    if (check.status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the report does not read strictly: " << check.out << check.err;
}

::testing::AssertionResult IsStrictReport(std::string_view bytes) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "report.xml";
    WriteFileBytes(file, std::string(bytes));
    return IsStrictReportFile(file);
}

}  // namespace ferrolin::test
