/*
 * Runs the view command in-process with chosen arguments and string streams, then checks the exit
 * status, the messages on the error stream, and what was or was not left at the page's path.
 * Reports are written as bytes into a fresh temporary folder for each test, and every path reaches
 * the command as a UTF-8 string, as a command line would give it. The tests cover the default page
 * beside the report and check verdicts that still write a page. They also cover refusals: of
 * command lines, of page paths that are or may be the report, and of anything at the path other
 * than a page. The last tests cover how a replaced page keeps or loses its mode and how a failed
 * write leaves the old page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/paths/ReplacementAttributes.h"
#include "tests/app/Fifo.h"
#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/viewer/PageEntries.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/ViewCommand.h"

namespace ferrolin::view {
namespace {

using ::testing::HasSubstr;

// Status and the complete text written to each stream by one run.
struct ViewRun {
    int status;
    std::string out, err;
};

// RunView writes to the streams it is given, so a test sees every message without starting a
// process.
ViewRun View(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunView(args, out, err);
    return {status, out.str(), err.str()};
}

class ViewCommandTest : public ::testing::Test {
protected:
    // Writes the report text as the writer writes it and returns the path the command is then
    // given.
    std::string Report(const std::string& name, const std::string& text) {
        const auto path = folder.Path() / name;
        test::WriteFileBytes(path, test::AsWritten(text));
        return Utf8(path);
    }
    // A file's path in the folder as the command line gives it, in UTF-8.
    std::string At(const std::string& name) const { return Utf8(folder.Path() / name); }
    // The char8_t bytes are copied unchanged into a std::string, so a folder name outside ASCII
    // reaches the command as UTF-8.
    static std::string Utf8(const std::filesystem::path& path) {
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }
    test::TempFolder folder;
};

// Without -o, year.xml gives a page named year.html in the same folder. The assets check line
// shows 460000 + 550000 = 1010000 against 1010000 written, a difference of 0.
TEST_F(ViewCommandTest, WritesThePageBesideTheReportAndSaysEachCheck) {
    const std::string report = Report("year.xml", test::ReportText());
    const ViewRun run = View({report});
    EXPECT_EQ(run.status, kChecksHold);
    const std::string page = At("year.html");
    EXPECT_THAT(test::ReadFileBytes(page), HasSubstr("<!DOCTYPE html>"));
    EXPECT_THAT(run.err, HasSubstr("ferrolin-view: check Assets 1010000 = Liabilities 460000 + "
                                   "NetAssets 550000 (1010000): difference 0 yen"));
    EXPECT_THAT(run.err, HasSubstr("ferrolin-view: page written: " + page + "\n"));
}

// With Liabilities at 460001 the written difference is 1010000 - (460001 + 550000) = -1, outside
// the 0 to 1 that truncation allows for two positive parts, so the check fails, yet the page is
// still written.
TEST_F(ViewCommandTest, AFailedCheckStillWritesThePage) {
    const std::string report =
        Report("off.xml", test::WithAmount(test::ReportText(), "Liabilities", "460001"));
    const std::string page = At("page.html");
    const ViewRun run = View({report, "-o", page});
    EXPECT_EQ(run.status, kCheckFailed);
    EXPECT_THAT(test::ReadFileBytes(page), HasSubstr("verdict fails"));
    EXPECT_THAT(run.err, HasSubstr("(truncation allows 0 to 1): FAILS\n"));
}

// Status 1 also when a check cannot be made or an account stands under several subsections;
// status 2 when the page cannot add the report's amounts.
TEST_F(ViewCommandTest, TheStatusSaysWhatTheChecksCouldNotShow) {
    const std::string line = "<Item Label=\"電話加入権\">10000</Item>";
    const std::string big = "<Item Label=\"大\">999999999999999999</Item>";
    std::string tooLarge = test::ReportText();
    // Ten amounts of about 1e18 add up to about 1e19, beyond the signed 64-bit maximum of about
    // 9.22e18, so CurrentAssets cannot be summed.
    for (int i = 0; i < 10; ++i) tooLarge = test::WithLineIn(tooLarge, "CurrentAssets", big);
    const struct {
        std::string text;
        int status;
        std::string line;
    } cases[] = {
        {test::Without(test::ReportText(), "BalanceSheet"), kCheckFailed,
         "ferrolin-view: check Assets: cannot be made, the report has no BalanceSheet\n"},
        {test::WithLineIn(test::WithLineIn(test::ReportText(), "IntangibleAssets", line),
                          "InvestmentsAndOtherAssets", line),
         kCheckFailed,
         "ferrolin-view: listed under 3 subsections of NoncurrentAssets: 電話加入権 10000\n"},
        {tooLarge, kNotViewed, ": the amounts of CurrentAssets cannot be added in 64 bits\n"},
    };
    // Each case rewrites the same report, and the page is removed afterwards so that the next
    // case's existence check sees only its own run. A page exists exactly when the status is not
    // kNotViewed.
    for (const auto& c : cases) {
        const ViewRun run = View({Report("year.xml", c.text), "-o", At("page.html")});
        EXPECT_EQ(run.status, c.status) << c.line;
        EXPECT_THAT(run.err, HasSubstr(c.line));
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "page.html"), c.status != kNotViewed);
        std::filesystem::remove(folder.Path() / "page.html");
    }
}

TEST_F(ViewCommandTest, NoPageWhenTheReportCannotBeRead) {
    const std::string full = test::AsWritten(test::ReportText());
    // Cutting the last 20 bytes leaves the XML unfinished, and the error comes at its last line.
    test::WriteFileBytes(folder.Path() / "cut.xml", full.substr(0, full.size() - 20));
    test::WriteFileBytes(folder.Path() / "notes.txt", "not a report\n");
    const struct {
        std::string report;
        std::string line;
    } cases[] = {
        {At("missing.xml"), "cannot be opened: No such file or directory"},
        {Utf8(folder.Path()), "not a file"},
        {At("cut.xml"), "not well-formed XML (line 157: "},
        {At("notes.txt"), "not well-formed XML (line 1: "},
    };
    for (const auto& c : cases) {
        const ViewRun run = View({c.report, "-o", At("page.html")});
        EXPECT_EQ(run.status, kNotViewed) << c.report;
        // rfind at position 0 is a prefix test: the message begins with the tool name and the
        // report path, and the newline count shows it is one line only.
        EXPECT_EQ(run.err.rfind("ferrolin-view: " + c.report + ": " + c.line, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "page.html")) << c.report;
    }
}

// Each malformed command line is met with the usage line alone: no arguments, two reports, -o with
// no page, -o with no report, and an empty page name.
TEST_F(ViewCommandTest, RefusesAWrongCommandLineAndAPageOverTheReport) {
    const std::string report = Report("year.xml", test::ReportText());
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {report, report}, {report, "-o"}, {"-o", "x.html"}, {report, "-o", ""}}) {
        const ViewRun run = View(args);
        EXPECT_EQ(run.status, kNotViewed);
        EXPECT_EQ(run.err, "usage: ferrolin-view REPORT.xml [-o PAGE.html]\n");
    }
    const std::string before = test::ReadFileBytes(report);
    // Naming the report itself as the page is refused, and the report's bytes are compared
    // afterwards to show it was not touched.
    const ViewRun over = View({report, "-o", report});
    EXPECT_EQ(over.status, kNotViewed);
    EXPECT_THAT(over.err, HasSubstr("is the report itself"));
    EXPECT_EQ(test::ReadFileBytes(report), before);

    // A page in a folder that does not exist cannot be created, and the run ends as not viewed.
    const ViewRun unwritable = View({report, "-o", At("no/such/page.html")});
    EXPECT_EQ(unwritable.status, kNotViewed);
    EXPECT_THAT(unwritable.err, HasSubstr("cannot be created: No such file or directory"));

    // --help ends with the same status as a run whose checks all hold.
    EXPECT_EQ(View({"--help"}).status, kChecksHold);
}

// The page must never replace the report: not under another spelling of its name, and not when
// the system cannot say whether the page's path leads to the report.
TEST_F(ViewCommandTest, APageThatMayBeTheReportIsRefused) {
    // The first case spells the report's path through a sub-folder and "..". The other two make
    // the system's answers fail with EIO for the page's path or the report's path, and either
    // failure leads to a refusal rather than a guess.
    const std::string report = Report("year.xml", test::ReportText());
    const std::string before = test::ReadFileBytes(report);
    std::filesystem::create_directory(folder.Path() / "sub");
    const std::string other = At("other.html");
    test::WriteFileBytes(other, "an older page");
    const struct {
        std::string page;
        std::vector<std::string> failing;  // endings of the paths whose answers fail with EIO
        std::string refusal;
    } cases[] = {
        {At("sub/../year.xml"), {}, "is the report itself"},
        {other, {"other.html"}, "cannot tell whether it is the report itself (Input/output error)"},
        {other, {"year.xml"}, "cannot tell whether it is the report itself (Input/output error)"},
    };
    for (const auto& c : cases) {
        ViewRun run;
        {
            // The failing answers last only for this block, so the file reads that follow see the
            // true answers.
            test::FailingSystemAnswers failing(c.failing, EIO);
            run = View({report, "-o", c.page});
        }
        EXPECT_EQ(run.status, kNotViewed) << c.page;
        EXPECT_EQ(run.err,
                  "ferrolin-view: " + c.page + ": " + c.refusal + "; name another page with -o\n");
        EXPECT_EQ(test::ReadFileBytes(report), before) << c.page;
        EXPECT_EQ(test::ReadFileBytes(other), "an older page") << c.page;
    }
    // With true answers, other.html is a different file and is replaced normally.
    EXPECT_EQ(View({report, "-o", other}).status, kChecksHold);  // answered truly: another file
}

// Nor through a link that leads to the report.
TEST_F(ViewCommandTest, APageThroughALinkToTheReportIsRefused) {
    const std::string report = Report("year.xml", test::ReportText());
    const std::string before = test::ReadFileBytes(report);
    std::error_code error;
    // Skips the test where no link can be made. The link itself must still be a link after the
    // refusal, not replaced by a file.
    std::filesystem::create_symlink(folder.Path() / "year.xml", folder.Path() / "link.html", error);
    if (error) GTEST_SKIP() << "symbolic links cannot be made here (Wine): " << error.message();
    const ViewRun run = View({report, "-o", At("link.html")});
    EXPECT_EQ(run.status, kNotViewed);
    EXPECT_EQ(run.err, "ferrolin-view: " + At("link.html") +
                           ": is the report itself; name another page with -o\n");
    EXPECT_EQ(test::ReadFileBytes(report), before);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "link.html"));
}

// The page replaces only a page: whatever else stands at its path is refused and left as it is.
TEST_F(ViewCommandTest, APathThatHoldsAnythingButAPageIsRefused) {
    namespace fs = std::filesystem;
    const std::string report = Report("year.xml", test::ReportText());
    test::WriteFileBytes(folder.Path() / "older.html", "an older page");
    // Makes a link in the folder, or returns the reason why none can be made, so that the case is
    // skipped.
    const auto link = [&](const char* to, const char* name) -> Result<fs::path> {
        std::error_code error;
        fs::create_symlink(folder.Path() / to, folder.Path() / name, error);
        if (error) return Failure{"symbolic links cannot be made here (Wine): " + error.message()};
        return folder.Path() / name;
    };
    const struct {
        const char* what;
        std::function<Result<fs::path>()> make;
        std::string refusal;
    } cases[] = {
        {"a folder",
         [&]() -> Result<fs::path> {
             fs::create_directory(folder.Path() / "folder.html");
             return folder.Path() / "folder.html";
         },
         "is a folder, not a page file"},
        {"a FIFO",
         [&]() -> Result<fs::path> {
             if (!test::FifosInFolders()) return Failure{"Windows folders hold no FIFO"};
             test::MakeFifo(folder.Path() / "fifo.html");
             return folder.Path() / "fifo.html";
         },
         "is a FIFO or a device, not a page file"},
        {"a device", [&] { return test::MakeDevice(folder.Path() / "null.html"); },
         "is a FIFO or a device, not a page file"},
        {"a link to a page", [&] { return link("older.html", "link.html"); },
         "is a symbolic link, not a page file"},
        {"a dangling link", [&] { return link("gone.html", "dangling.html"); },
         "is a symbolic link, not a page file"},
    };
    // A case that cannot be set up on this system is reported in the test runner's skip style, and
    // the remaining cases still run.
    for (const auto& c : cases) {
        const Result<fs::path> made = c.make();
        if (!made) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << made.Why() << "\n";
            continue;
        }
        const fs::path& page = *made;
        // symlink_status records a link as a link rather than as what it points to, so the
        // comparison below shows that the entry itself was left as it was.
        const fs::file_type before = fs::symlink_status(page).type();
        const ViewRun run = View({report, "-o", Utf8(page)});
        EXPECT_EQ(run.status, kNotViewed) << c.what;
        EXPECT_EQ(run.err, "ferrolin-view: " + Utf8(page) + ": " + c.refusal +
                               "; name another page with -o\n");
        EXPECT_EQ(fs::symlink_status(page).type(), before) << c.what;
    }
    // The page that one link pointed to is also untouched.
    EXPECT_EQ(test::ReadFileBytes(folder.Path() / "older.html"), "an older page");
}

// A page the user keeps shut to others stays so when it is written again; a page of another
// user's is not the user's to copy, and the new one is an ordinary new file of the user's.
TEST_F(ViewCommandTest, AReplacedPageKeepsItsModeWhenItIsTheUsers) {
    namespace fs = std::filesystem;
    if (const auto why = test::PermissionBitsUnavailable()) GTEST_SKIP() << *why;
    const std::string report = Report("year.xml", test::ReportText());
    // Owner read and write with group read, the mode 0640.
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const fs::path own = folder.Path() / "own.html";
    test::WriteFileBytes(own, "an older page");
    fs::permissions(own, kept);
    // The own page is rewritten, and its restricted mode is kept rather than reset.
    EXPECT_EQ(View({report, "-o", Utf8(own)}).status, kChecksHold);
    EXPECT_EQ(fs::status(own).permissions(), kept);

    const fs::path theirs = folder.Path() / "theirs.html";
    test::WriteFileBytes(theirs, "their page");
    fs::permissions(theirs, kept);
    // Handing a file to another user needs root, so elsewhere the second half is skipped after the
    // first has already run.
    if (const Result<void> given = test::GiveToAnotherUser(theirs); !given) {
        GTEST_SKIP() << given.Why();
    }
    EXPECT_EQ(View({report, "-o", Utf8(theirs)}).status, kChecksHold);
    EXPECT_TRUE(test::OwnedByMe(theirs));
    // The replaced page takes the mode of a new file rather than copying the other user's 0640.
    // Casting both sides to unsigned compares the plain bits.
    EXPECT_EQ(static_cast<unsigned>(fs::status(theirs).permissions()),
              static_cast<unsigned>(AttributesOfNewFile().mode));
}

TEST_F(ViewCommandTest, APageThatCannotBeWrittenWholeLeavesTheOldOne) {
    if (const auto why = FileSizeLimit::Unavailable()) GTEST_SKIP() << *why;
    const std::string report = Report("year.xml", test::ReportText());
    const std::string page = At("page.html");
    test::WriteFileBytes(page, "an older page");
    ViewRun run;
    {
        // Within this block the file size limit of 100 bytes holds, which a whole page exceeds, so
        // writing it fails.
        FileSizeLimit cap(100);
        run = View({report, "-o", page});
    }
    EXPECT_EQ(run.status, kNotViewed);
    EXPECT_THAT(run.err, HasSubstr("cannot be written: File too large"));
    EXPECT_EQ(test::ReadFileBytes(page), "an older page");
    // The folder's entry count shows that the failed write removed its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);  // the report and the old page; no temporary file
}

}  // namespace
}  // namespace ferrolin::view
