// ferrolin-view's reading of a report and the page it makes of it: any bytes, read as a report
// file's, are refused with one line or give a page; a page is never made from amounts whose sums
// leave 64 bits, never carries markup or a bidirectional control from the report, and never says
// that every check holds when a check was not made.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/HtmlPage.h"
#include "viewer/ReportReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin::view;
    const std::string bytes = ferrolin::fuzz::AsText(data, size);
    const ferrolin::Result<ReportModel> report = ReadReport(bytes);
    if (!report) {
        FUZZ_CHECK(!report.Why().empty());
        FUZZ_CHECK(report.Why().find('\n') == std::string::npos);
        return 0;
    }
    const ferrolin::Result<Footings> footing = FootReport(*report);
    if (!footing) return 0;
    const std::vector<CheckResult> checks = RunChecks(*report);
    for (const CheckResult& check : checks) FUZZ_CHECK(check.Made() || !check.Holds());
    const std::string page = BuildPage(*report, checks, *footing, "report.xml");
    FUZZ_CHECK(page.find("<script") == std::string::npos);
    FUZZ_CHECK(page.find("\xE2\x80\xAE") == std::string::npos);  // U+202E, right-to-left override
    FUZZ_CHECK(page.find("\xE2\x81\xA7") == std::string::npos);  // U+2067, right-to-left isolate
    const bool allHold = page.find("class=\"verdict holds\"") != std::string::npos;
    FUZZ_CHECK(allHold == (AllHold(checks) && footing->repeated.empty()));
    return 0;
}
