#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <filesystem>
#include <string>

#include "platform/text/Cp932.h"
#include "tests/support/StrictReport.h"
#include "tests/support/TempFolder.h"

namespace ferrolin::test {

// The test programs run under Wine, where the Linux checker cannot be started: the same two
// steps in the test itself. The bytes are decoded with the project's code page 932 table, which
// decodes as Windows does, and the text goes to libxml2 as UTF-8, its declaration's Shift_JIS
// ignored; the parser neither recovers nor reaches the network.
::testing::AssertionResult IsStrictReportFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        return ::testing::AssertionFailure() << "the report cannot be read";
    const std::string bytes = ReadFileBytes(file);
    const auto text = Cp932ToUtf8(bytes);
    if (!text) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t length = CharLengthAt(bytes, at);
            if (!Cp932ToUtf8(std::string_view(bytes).substr(at, length))) break;
            at += length;
        }
        return ::testing::AssertionFailure()
               << "the report does not read strictly: not code page 932 at offset " << at;
    }
    xmlResetLastError();
    xmlDocPtr doc = xmlReadMemory(
        text->data(), static_cast<int>(text->size()), "report.xml", "UTF-8",
        XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc != nullptr) {
        xmlFreeDoc(doc);
        return ::testing::AssertionSuccess();
    }
    const xmlError* error = xmlGetLastError();
    return ::testing::AssertionFailure()
           << "the report does not read strictly: " << (error ? error->line : 0)
           << ": not well-formed XML: " << (error && error->message ? error->message : "?");
}

}  // namespace ferrolin::test
