#pragma once
// Reading a report that the editions write: code page 932 bytes, converted to UTF-8 by the
// product's own layer, parsed strictly, and walked into the model. A file that is not a report
// is refused with one line that says why.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/ReportModel.h"

namespace ferrolin::view {

struct ReadOutcome {
    std::optional<ReportModel> report;
    std::string failure;  // when there is no report: one line, e.g. "not well-formed XML (...)"
};

// The report file at `path`: a regular file of at most 1 GiB.
ReadOutcome ReadReportFile(const std::filesystem::path& path);
// The report's bytes.
ReadOutcome ReadReport(std::string_view cp932);

}  // namespace ferrolin::view
