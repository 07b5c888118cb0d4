#include "support/StrictReport.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace ferrolin::test {
namespace {

// A shell word that stands for `text` exactly.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

::testing::AssertionResult IsStrictReportFile(const std::filesystem::path& file) {
    const std::string command = Quoted(std::string(FERROLIN_TEST_SUPPORT_DIR) + "/check-report") +
                                " " + Quoted(file.string()) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return ::testing::AssertionFailure() << "cannot run " << command;
    std::string output;
    char buffer[512];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = ::pclose(pipe);
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the report does not read strictly: " << output;
}

::testing::AssertionResult IsStrictReport(std::string_view bytes) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "report.xml";
    WriteFileBytes(file, std::string(bytes));
    return IsStrictReportFile(file);
}

}  // namespace ferrolin::test
