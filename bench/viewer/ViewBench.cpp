// The viewer on one report, measured in one process beside its floor: the floor reads the file
// in pieces and converts each from code page 932 to UTF-8 (what any reading of the report must
// do, in constant memory); then the report is read into the model, then the checks and the page
// are made. Each step prints its time and the process's peak resident memory so far, the peak as
// a multiple of the report's size: the floor's peak comes first, so the reader's is its own.
//
// Usage: view-bench REPORT.xml   (make one with tests/viewer/make-big-report N > REPORT.xml)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/Cp932.h"
#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/HtmlPage.h"
#include "viewer/NativePath.h"
#include "viewer/ReportReader.h"

namespace {

using Clock = std::chrono::steady_clock;

double PeakMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The floor: every byte read and converted, a piece at a time; false when it does not convert.
bool ConvertInPieces(const char* path, std::size_t* utf8Bytes) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    std::string piece(1 << 16, '\0');
    std::string held;
    bool converted = true;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), piece.size());
        if (got <= 0) break;
        std::string text = held + piece.substr(0, static_cast<std::size_t>(got));
        std::size_t whole = 0;
        while (whole < text.size()) {
            if (!ferrolin::IsLeadByte(static_cast<unsigned char>(text[whole])))
                ++whole;
            else if (whole + 1 < text.size())
                whole += 2;
            else
                break;
        }
        held = text.substr(whole);
        text.resize(whole);
        const auto utf8 = ferrolin::Cp932ToUtf8(text);
        if (!utf8)
            converted = false;
        else
            *utf8Bytes += utf8->size();
    }
    ::close(fd);
    return converted && held.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::printf(
            "usage: view-bench REPORT.xml\n"
            "Times the viewer on one report beside the floor of reading and converting it: each\n"
            "step's time and the peak resident memory so far, as a multiple of the report's size.\n"
            "Make a report with tests/viewer/make-big-report N > REPORT.xml.\n");
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: view-bench REPORT.xml\n");
        return 2;
    }
    struct stat info {};
    if (::stat(argv[1], &info) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    const double reportMiB = static_cast<double>(info.st_size) / (1 << 20);
    std::printf("report %.1f MiB\n", reportMiB);
    const auto say = [&](const char* step, double seconds) {
        std::printf("%-28s %7.3f s   peak %7.1f MiB (%4.1f x the report)\n", step, seconds,
                    PeakMiB(), PeakMiB() / reportMiB);
    };

    auto start = Clock::now();
    std::size_t utf8Bytes = 0;
    if (!ConvertInPieces(argv[1], &utf8Bytes)) {
        std::fprintf(stderr, "%s: not code page 932 text\n", argv[1]);
        return 2;
    }
    say("floor: read and convert", Seconds(start));

    start = Clock::now();
    const auto report = ferrolin::view::ReadReportFile(ferrolin::view::PathFromUtf8(argv[1]));
    if (!report) {
        std::fprintf(stderr, "%s: %s\n", argv[1], report.Why().c_str());
        return 2;
    }
    say("read into the model", Seconds(start));

    start = Clock::now();
    const auto footing = ferrolin::view::FootReport(*report);
    if (!footing) {
        std::fprintf(stderr, "%s: %s\n", argv[1], footing.Why().c_str());
        return 2;
    }
    const auto checks = ferrolin::view::RunChecks(*report);
    const std::string page = ferrolin::view::BuildPage(*report, checks, *footing, "report.xml");
    say("checks, footing and page", Seconds(start));
    std::printf("page %.1f MiB\n", static_cast<double>(page.size()) / (1 << 20));
    return 0;
}
