/*
 * Builds the report inputs that the viewer tests feed to the reader. ReportText loads a reference
 * report as UTF-8 with LF line ends, AsWritten turns such text into the code page 932, CR LF bytes
 * the editions write, and ReadModel runs those bytes through view::ReadReport. The edit helpers
 * take the text by value and return the changed copy, so a test can chain them to derive a variant
 * case from the reference report. They throw std::invalid_argument when their target is not in the
 * text.
 */
#include "tests/viewer/ViewerFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/Cp932.h"
#include "tests/support/TempFolder.h"
#include "viewer/ReportReader.h"

namespace ferrolin::test {

std::string ReportText(std::string_view name) {
    // The bytes are returned as read, so the reference file must already be UTF-8 with LF line
    // ends for AsWritten to convert it.
    return ReadFileBytes(std::filesystem::path(FERROLIN_VIEWER_REPORTS_DIR) / name);
}

std::string AsWritten(std::string_view utf8Text) {
    std::string crlf;
    for (const char c : utf8Text) {
        // A CR goes before every LF, so "a\nb" becomes "a\r\nb".
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    return Utf8ToCp932(crlf).value();
}

view::ReportModel ReadModel(std::string_view utf8Text) {
    Result<view::ReportModel> report = view::ReadReport(AsWritten(utf8Text));
    // EXPECT_TRUE records the refusal without stopping the test, so an empty model is returned and
    // the test goes on to its own checks.
    EXPECT_TRUE(report) << report.Why();
    return report ? std::move(report).Value() : view::ReportModel{};
}

std::string WithAmount(std::string text, std::string_view element, std::string_view amount) {
    // The space after the name keeps "<Item " from matching "<Items".
    const std::size_t tag = text.find("<" + std::string(element) + " ");
    const std::size_t start = text.find("Amount=\"", tag);
    const std::size_t end = text.find('"', start + 8);
    // The Amount must come before the first '>' after the tag, so an Amount on a later element is
    // not taken as this tag's.
    if (tag == std::string::npos || start == std::string::npos || start > text.find('>', tag))
        throw std::invalid_argument("no Amount on " + std::string(element));
    // 8 is the length of Amount=" : for <Sales Amount="100">, the replace starts at the '1' and
    // covers the 3 digits up to the closing quote.
    return text.replace(start + 8, end - start - 8, amount);
}

std::string Without(std::string text, std::string_view element) {
    // The cut starts just after the line break that precedes the start tag, so the element's
    // indentation goes too.
    const std::size_t from = text.rfind('\n', text.find("<" + std::string(element))) + 1;
    const std::size_t to = text.find('\n', text.find("</" + std::string(element) + ">")) + 1;
    // npos + 1 wraps to 0, so a zero here means a search found nothing.
    if (from == 0 || to == 0) throw std::invalid_argument("no " + std::string(element));
    return text.erase(from, to - from);
}

std::string ReplaceOnce(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::invalid_argument("no " + std::string(from));
    return text.replace(at, from.size(), to);
}

std::string WithLineIn(std::string text, std::string_view element, std::string_view line) {
    const std::size_t tag = text.find("<" + std::string(element));
    if (tag == std::string::npos) throw std::invalid_argument("no " + std::string(element));
    // The new line is inserted right after the line break that ends the start tag's line.
    return text.insert(text.find('\n', tag) + 1, std::string(line) + "\n");
}

}  // namespace ferrolin::test
