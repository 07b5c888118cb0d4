/*
 * Checks that CXmlWriter writes one tab-indented, CR LF-ended XML line per call into the file
 * object given to Open, and escapes attribute values and element text but not names. Each fixture
 * test gets a CFile, a writer and a temporary folder, and reads r.xml back after Commit.
 * EscapeCases drives two checks: a direct check of EscapeText, and a check that every escaped
 * value still makes a report that IsStrictReportFile accepts. FailingFile shows that after a
 * failed write the writer closes the file, refuses further writes and Commit, and leaves nothing
 * at the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/xml/XmlWriter.h"
#include "tests/support/Bytes.h"
#include "tests/support/FailingFile.h"
#include "tests/support/StrictReport.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

using test::FailingFile;
using test::Hex;
using test::ReadFileBytes;
using test::TempFolder;

class XmlWriterTest : public ::testing::Test {
protected:
    // Reads through the POSIX path, while Path hands the writer the same file as a Windows path.
    std::string Written() { return ReadFileBytes(m_folder.Path() / "r.xml"); }
    std::string Path() { return m_folder.WindowsPath("r.xml"); }

    TempFolder m_folder;
    CFile m_file;
    CXmlWriter m_writer;
};

TEST_F(XmlWriterTest, WritesOneCompleteLinePerCall) {
    m_writer.Open(&m_file, Path(), Placement::NewOnly);
    // The depth argument is the number of leading tabs: 0 gives none, 3 gives three and 6 gives
    // six.
    EXPECT_TRUE(m_writer.WriteStartTag("REPORT", 0));
    EXPECT_TRUE(m_writer.WriteStartTag("Assets", 3, XmlAttr{"Label", "A&B"}));
    // An empty attribute value is still written as Amount="", and empty text still gets a separate
    // end tag rather than a self-closing one.
    EXPECT_TRUE(m_writer.WriteElement("GrossProfit", "", 6, XmlAttr{"Label", "x'y"},
                                      XmlAttr{"Amount", ""}));
    EXPECT_TRUE(m_writer.WriteElement("Item", "12<3>", 1, XmlAttr{"Label", "\"q\""}));
    // A negative depth gives no indentation, and a missing first attribute drops the whole
    // attribute list, so Label never appears on this line.
    EXPECT_TRUE(m_writer.WriteStartTag("Only", -2, std::nullopt, XmlAttr{"Label", "ignored"}));
    EXPECT_TRUE(m_writer.WriteElement("a&b", "\x95\x5C", 0));  // names pass unescaped
    EXPECT_TRUE(m_writer.WriteEndTag("REPORT", 0));
    EXPECT_TRUE(m_writer.Commit());
    EXPECT_EQ(Written(),
              "<REPORT>\r\n"
              "\t\t\t<Assets Label=\"A&amp;B\">\r\n"
              "\t\t\t\t\t\t<GrossProfit Label=\"x&apos;y\" Amount=\"\"></GrossProfit>\r\n"
              "\t<Item Label=\"&quot;q&quot;\">12&lt;3&gt;</Item>\r\n"
              "<Only>\r\n"
              "<a&b>\x95\x5C</a&b>\r\n"
              "</REPORT>\r\n");
}

// One escape case: name labels a failure, in goes to EscapeText, and out is the expected bytes.
struct EscapeCase {
    std::string name;
    std::string in, out;
};

// A value is walked by character: a lead byte that makes no character with the next byte is left
// out and that byte read on its own; the control bytes XML forbids are left out; every other byte
// stays, then the five escapes.
std::vector<EscapeCase> EscapeCases() {
    std::vector<EscapeCase> cases = {
        {"double-byte characters stay", "\x8A\xBF\x88\x9F\x95\x5C", "\x8A\xBF\x88\x9F\x95\x5C"},
        {"user-defined character", "\xF0\x40\xF9\xFC", "\xF0\x40\xF9\xFC"},
        {"single bytes of Windows' table", "\x80\xA0\xFD\xFE\xFF\x7F", "\x80\xA0\xFD\xFE\xFF\x7F"},
        {"half-width katakana", "\xB1\xDF", "\xB1\xDF"},
        {"lead byte at the end", "ab\x83", "ab"},
        {"lead byte alone", "\x83", ""},
        {"lead byte before a byte that is no trail byte", "\x83\x31\x9F\x20", "1 "},
        {"lead byte before a trail byte that makes no character", "\x83\xD7", "\xD7"},
        {"unassigned row", "\x85\x40\xFC\x4C", "@L"},
        {"lead byte before a character", "\xFC\x8A\xBF", "\x8A\xBF"},
        {"lead byte before a control byte", "\x83\x01\x8A\xBF", "\x8A\xBF"},
        {"tab, LF and CR stay", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"the five escapes", "&<>\"'", "&amp;&lt;&gt;&quot;&apos;"},
        {"escapes behind dropped lead bytes", "\x83<\x83&\x83>\x83\"\x83'",
         "&lt;&amp;&gt;&quot;&apos;"},
        {"lead byte before 0x3C ends no tag", "x\x83\x3C/y", "x&lt;/y"},
    };
    // Adds one case for each control byte from 0x00 to 0x1F except tab, LF and CR, which is 32
    // minus 3, or 29 cases. Each case wraps its byte in "a" and "b" and expects the byte to be
    // removed.
    for (int byte = 0x00; byte < 0x20; ++byte) {
        if (byte == '\t' || byte == '\n' || byte == '\r') continue;
        cases.push_back({"control byte " + Hex(std::string(1, static_cast<char>(byte))),
                         "a" + std::string(1, static_cast<char>(byte)) + "b", "ab"});
    }
    return cases;
}

TEST(XmlEscape, KeepsOnlyCharactersOfTheCodePageAndOfXml) {
    // Both sides go through Hex so that a mismatch prints readable bytes instead of raw code page
    // 932 text.
    for (const EscapeCase& c : EscapeCases())
        EXPECT_EQ(Hex(CXmlWriter::EscapeText(c.in)), Hex(c.out)) << c.name;
}

TEST_F(XmlWriterTest, EveryEscapedValueMakesAStrictReport) {
    m_writer.Open(&m_file, Path(), Placement::NewOnly);
    // The declaration is written raw, ahead of the root element, so that the file declares its
    // Shift_JIS encoding for the strict check.
    m_writer.WriteRaw("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n");
    m_writer.WriteStartTag("REPORT", 0);
    for (const EscapeCase& c : EscapeCases())
        EXPECT_TRUE(m_writer.WriteElement("Item", c.in, 1, XmlAttr{"Label", c.in}));
    EXPECT_TRUE(m_writer.WriteEndTag("REPORT", 0));
    EXPECT_TRUE(m_writer.Commit());
    EXPECT_TRUE(test::IsStrictReportFile(m_folder.Path() / "r.xml"));
}

TEST_F(XmlWriterTest, LongValuesAreWrittenWhole) {
    // A 1000-byte value must come out in one piece, with no cut or split line.
    const std::string text(1000, 'x');
    m_writer.Open(&m_file, Path(), Placement::NewOnly);
    EXPECT_TRUE(m_writer.WriteElement("Line", text, 4));
    EXPECT_TRUE(m_writer.Commit());
    EXPECT_EQ(Written(), "\t\t\t\t<Line>" + text + "</Line>\r\n");
}

// A report that is not whole is never put in place: after a failed write nothing more reaches
// the file, and nothing at all appears at the path.
TEST_F(XmlWriterTest, AfterAFailedWriteNothingIsPutInPlace) {
    // failAt tries each of the four writes in turn. With failAt n, writes 1 to n-1 succeed, so
    // succeeded is n-1; for example, failAt 3 gives two true results and two false ones.
    for (int failAt = 1; failAt <= 4; ++failAt) {
        FailingFile file(failAt);
        CXmlWriter writer;
        writer.Open(&file, Path(), Placement::NewOnly);
        int succeeded = 0;
        for (int i = 0; i < 4; ++i) succeeded += writer.WriteEndTag("A", 0) ? 1 : 0;
        EXPECT_EQ(succeeded, failAt - 1);
        EXPECT_FALSE(file.IsOpen());  // the writer closed it
        EXPECT_FALSE(writer.WriteRaw("x"));
        EXPECT_FALSE(writer.Commit());
        // The failAt value is streamed into the message so that a failure names the round that
        // left something in the folder.
        EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path())) << failAt;
    }
}

// Only a regular file is replaced: a device at the path fails the report before its first line.
TEST_F(XmlWriterTest, ADeviceAtThePathIsNeverWritten) {
    // The writer refuses the path even with Placement::Replace: both the raw line and the first
    // tag fail.
    m_writer.Open(&m_file, "Z:\\dev\\full", Placement::Replace);
    EXPECT_FALSE(m_writer.WriteRaw("<?xml?>\r\n"));
    EXPECT_FALSE(m_writer.WriteEndTag("REPORT", 0));
}

TEST_F(XmlWriterTest, AFileThatCannotBeMadeFailsEveryWrite) {
    // The "missing" subfolder is never created, so the file cannot be made and the very first tag
    // already fails.
    m_writer.Open(&m_file, m_folder.WindowsPath("missing\\r.xml"), Placement::NewOnly);
    EXPECT_FALSE(m_writer.WriteStartTag("REPORT", 0));
    m_writer.Close();
    m_writer.Close();  // closing a closed writer does nothing
}

}  // namespace
}  // namespace ferrolin
