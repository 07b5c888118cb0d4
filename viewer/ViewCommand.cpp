#include "viewer/ViewCommand.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/paths/Existence.h"
#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/HtmlPage.h"
#include "viewer/NativePath.h"
#include "viewer/PageFile.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: ferrolin-view REPORT.xml [-o PAGE.html]";

struct Arguments {
    fs::path report;
    fs::path page;
};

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
    if (!havePage) parsed.page = fs::path(parsed.report).replace_extension(u8".html");
    return parsed;
}

// Why the page may not be written at its path: it is the report itself, under another name or
// through a link, or the system cannot say whether it is (then the page could replace the report,
// so the guard refuses). Empty when the page is another file.
std::string PageOverReport(const fs::path& report, const fs::path& page) {
    const EntryStatus pageEntry = ExamineUnixPath(Utf8FromPath(page), LastLink::Follow);
    if (pageEntry.existence == Existence::Absent) return {};
    const EntryStatus reportEntry = ExamineUnixPath(Utf8FromPath(report), LastLink::Follow);
    for (const EntryStatus* entry : {&pageEntry, &reportEntry}) {
        if (!entry->IsPresent()) {
            return std::string("cannot tell whether it is the report itself (") +
                   std::strerror(entry->error) + ")";
        }
    }
    if (pageEntry.identity == reportEntry.identity) return "is the report itself";
    return {};
}

}  // namespace

int RunView(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && args[0] == "--help") {
        out << kUsage << "\n"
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
    const std::string reportName = Utf8FromPath(arguments->report);
    const std::string pageName = Utf8FromPath(arguments->page);
    const ReadOutcome outcome = ReadReportFile(arguments->report);
    if (!outcome.report) {
        err << "ferrolin-view: " << reportName << ": " << outcome.failure << "\n";
        return kNotViewed;
    }
    if (const std::string refusal = PageOverReport(arguments->report, arguments->page);
        !refusal.empty()) {
        err << "ferrolin-view: " << pageName << ": " << refusal << "; name another page with -o\n";
        return kNotViewed;
    }
    const FootingOutcome footing = FootReport(*outcome.report);
    if (!footing.tooLarge.empty()) {
        err << "ferrolin-view: " << reportName << ": " << footing.tooLarge << "\n";
        return kNotViewed;
    }
    const Footings& footings = footing.footings;
    const std::vector<CheckResult> checks = RunChecks(*outcome.report);
    const std::string html =
        BuildPage(*outcome.report, checks, footings, Utf8FromPath(arguments->report.filename()));
    const std::string failure = WritePageFile(arguments->page, html);
    if (!failure.empty()) {
        err << "ferrolin-view: " << pageName << ": " << failure << "\n";
        return kNotViewed;
    }
    for (const CheckResult& check : checks)
        err << "ferrolin-view: check " << DescribeCheck(check) << "\n";
    for (const RepeatedItem& repeated : footings.repeated) {
        err << "ferrolin-view: listed under " << repeated.sections.size() << " subsections of "
            << repeated.parent->element << ": " << repeated.label << " " << repeated.amount << "\n";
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
