/*
 * Runs the check-report program on a report file and turns its exit status into a test assertion.
 */
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/StrictReport.h"
#include "tests/support/TempFolder.h"

namespace ferrolin::test {

// The checker every report of the scenarios passes too.
::testing::AssertionResult IsStrictReportFile(const std::filesystem::path& file) {
    TempFolder outputs;
    const ProgramRun check = RunProgram(
        outputs, {std::string(FERROLIN_TEST_SUPPORT_DIR) + "/check-report", file.string()});
    // Only exit status 0 passes; otherwise the checker's output and error become the failure
    // message.
    if (check.status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the report does not read strictly: " << check.out << check.err;
}

}  // namespace ferrolin::test
