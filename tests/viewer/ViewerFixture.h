#pragma once
// The hand-written report of reports/ and the edits that make the other cases from it.

#include <filesystem>
#include <string>
#include <string_view>

#include "viewer/ReportModel.h"

namespace ferrolin::test {

// reports/NAME as UTF-8 text with LF line ends.
std::string ReportText(std::string_view name = "balanced.xml");
// The report's bytes as the editions write them: code page 932 with CR LF.
std::string AsWritten(std::string_view utf8Text);
// The text read as the report it is (a test fails when it is refused).
view::ReportModel ReadModel(std::string_view utf8Text);

// The text with the Amount of the first start tag of `element` set to `amount`.
std::string WithAmount(std::string text, std::string_view element, std::string_view amount);
// The text without `element`: its start tag's line through its end tag's line.
std::string Without(std::string text, std::string_view element);
// The text with the first `from` replaced by `to`.
std::string ReplaceOnce(std::string text, std::string_view from, std::string_view to);
// The text with `line` (no line end) added after the line of the first start tag of `element`.
std::string WithLineIn(std::string text, std::string_view element, std::string_view line);

}  // namespace ferrolin::test
