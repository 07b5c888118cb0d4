#pragma once
// Reading a report that the editions write: code page 932 bytes, converted to UTF-8 by the
// product's own layer a piece at a time, parsed strictly as a stream and walked into the model as
// it comes, so that only the model is ever held whole. A file that is not a report is refused with
// one line that says why: first a file that cannot be read or is not code page 932 text, then one
// that is not well-formed XML (or beyond the parser's limits), then one that is not a report.

#include <filesystem>
#include <string_view>

#include "platform/result/Result.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// The report file at `path`: a regular file of at most 256 MiB (a bigger one is refused as too
// large before it is read). Fails with the refusal's line, e.g. "not well-formed XML (...)".
Result<ReportModel> ReadReportFile(const std::filesystem::path& path);
// The report's bytes.
Result<ReportModel> ReadReport(std::string_view cp932);

}  // namespace ferrolin::view
