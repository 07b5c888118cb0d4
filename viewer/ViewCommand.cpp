/*
 * Runs the viewer on the arguments after the program name. It parses them into a report path and a
 * page path, reads the report, examines the page's target, foots the report's totals, runs the
 * checks, then builds and writes the page. Each of these steps that fails writes one line to `err`
 * and returns kNotViewed. Only after the page is written are the checks, the repeated accounts and
 * the count of differing totals written to `err`. The exit status depends on the checks and the
 * repeated accounts only; differing totals are reported but leave it unchanged.
 */
#include "viewer/ViewCommand.h"

#include <filesystem>
#include <optional>

#include "platform/version/ProductVersion.h"
#include "viewer/Checks.h"
#include "viewer/EchoedText.h"
#include "viewer/Footing.h"
#include "viewer/HtmlPage.h"
#include "viewer/NativePath.h"
#include "viewer/PageFile.h"
#include "viewer/PageTarget.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: ferrolin-view REPORT.xml [-o PAGE.html]";

struct Arguments {
    fs::path report;
    fs::path page;
};

// Takes one non-empty report argument in any position and at most one "-o" followed by a non-empty
// page. A second report, a second "-o", an "-o" with nothing or an empty string after it, or any
// empty argument gives nullopt. For example, {"-o", "p.html", "a.xml"} gives report a.xml and page
// p.html, and {"-o", "p.html"} gives nullopt.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args) {
    Arguments parsed;
    bool haveReport = false;
    bool havePage = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && !havePage && i + 1 < args.size() && !args[i + 1].empty()) {
            parsed.page = PathFromUtf8(args[++i]);
            havePage = true;
        } else if (!haveReport && !args[i].empty() && args[i] != "-o") {
            parsed.report = PathFromUtf8(args[i]);
            haveReport = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveReport) return std::nullopt;
    // The copy keeps `report` unchanged: "dir/r.xml" gives the page "dir/r.html".
    if (!havePage) parsed.page = fs::path(parsed.report).replace_extension(u8".html");
    return parsed;
}

}  // namespace

int RunView(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Answered before anything is read or written.
    if (args.size() == 1 && args[0] == "--version") {
        out << "ferrolin-view " << ferrolin::kProductVersion << "\n";
        return kChecksHold;
    }
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage << "\n"
            << "       ferrolin-view --help | --version\n"
            << "Writes the report as a page (REPORT.html unless -o names one) and checks that\n"
               "its statements hold together. Exit status: 0 every check was made and holds,\n"
               "1 a check fails or cannot be made, or an account is listed under more than one\n"
               "subsection (the page is written), 2 no page (the report cannot be read, or its\n"
               "amounts cannot be added in 64 bits).\n";
        return kChecksHold;
    }
    const std::optional<Arguments> arguments = ParseArguments(args);
    if (!arguments) {
        err << kUsage << "\n";
        return kNotViewed;
    }
    // Both names are echoed once, bounded to kEchoedPathChars, for every error line below.
    const std::string reportName = EchoedText(Utf8FromPath(arguments->report), kEchoedPathChars);
    const std::string pageName = EchoedText(Utf8FromPath(arguments->page), kEchoedPathChars);
    const Result<ReportModel> report = ReadReportFile(arguments->report);
    if (!report) {
        err << "ferrolin-view: " << reportName << ": " << report.Why() << "\n";
        return kNotViewed;
    }
    // The target is examined only once the report has been read, and its attributes are handed to
    // WritePageFile.
    const Result<ReplacementAttributes> target =
        ExaminePageTarget(arguments->report, arguments->page);
    if (!target) {
        err << "ferrolin-view: " << pageName << ": " << target.Why()
            << "; name another page with -o\n";
        return kNotViewed;
    }
    const Result<Footings> footing = FootReport(*report);
    if (!footing) {
        err << "ferrolin-view: " << reportName << ": " << footing.Why() << "\n";
        return kNotViewed;
    }
    const Footings& footings = *footing;
    const std::vector<CheckResult> checks = RunChecks(*report);
    const std::string html =
        BuildPage(*report, checks, footings, Utf8FromPath(arguments->report.filename()));
    if (const Result<void> written = WritePageFile(arguments->page, html, *target); !written) {
        err << "ferrolin-view: " << pageName << ": " << written.Why() << "\n";
        return kNotViewed;
    }
    // A failed write returns before this, so no check is said without a page.
    for (const CheckResult& check : checks)
        err << "ferrolin-view: check " << DescribeCheck(check) << "\n";
    for (const RepeatedItem& repeated : footings.repeated) {
        err << "ferrolin-view: listed under " << repeated.sections.size() << " subsections of "
            << repeated.parent->element << ": " << EchoedText(repeated.label) << " "
            << repeated.amount << "\n";
    }
    if (const std::size_t differences = footings.Differences(); differences != 0) {
        err << "ferrolin-view: footing: " << differences
            << " totals differ from the lines listed under them (shown on the page; a correct "
               "report can differ)\n";
    }
    err << "ferrolin-view: page written: " << pageName << "\n";
    return AllHold(checks) && footings.repeated.empty() ? kChecksHold : kCheckFailed;
}

}  // namespace ferrolin::view
