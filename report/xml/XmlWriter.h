#pragma once
// The only code that touches the report file. Every call writes one complete line (start tag,
// end tag, or element with its text) and hands it to the file at once: tabs by level, CR LF, at
// most two attributes. No length limit applies: a line is built whole in a buffer that grows
// with it. The report's own texts are short, and the one field the target's format bounds, the
// company name, is cut to its 63 bytes before it gets here; a line of the host's notes or a value
// of the support file (up to the 30,000 bytes read of it) is written as long as it is, since
// cutting it would drop the user's text.

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/File.h"

namespace ferrolin {

struct XmlAttr {
    std::string_view name;
    std::string_view value;
};

class CXmlWriter {
public:
    // Makes the report's new file, write-only and not shared, to take the place of `path` as
    // `placement` allows once Commit finds it whole; a file that cannot be made leaves the writer
    // closed, so every later write reports false. The file object stays the caller's.
    void Open(CFile* file, const std::string& path, Placement placement);
    bool WriteRaw(std::string_view text);
    bool WriteStartTag(std::string_view name, int level, std::optional<XmlAttr> first = {},
                       std::optional<XmlAttr> second = {});
    bool WriteElement(std::string_view name, std::string_view text, int level,
                      std::optional<XmlAttr> first = {}, std::optional<XmlAttr> second = {});
    bool WriteEndTag(std::string_view name, int level);
    // The value as the report holds it, so that the file always reads as code page 932 and as
    // well-formed XML: walked by character, a lead byte that makes no character of the code page
    // with the next byte is left out (that byte is then read on its own), and so are the control
    // bytes XML forbids; every other byte stays as it is, with the five escapes. This is the only
    // place for the rule: the names and texts keep the bytes they came with until they are written.
    static std::string EscapeText(std::string_view text);
    // The same appended to `out`.
    static void AppendEscaped(std::string& out, std::string_view text);
    // Puts the written file in place (flushed, closed without error); false when it could not
    // be, or a write had failed: the path is then as it was. The writer is closed afterwards.
    bool Commit();
    // Closes without committing: the new file is removed.
    void Close();

private:
    // The line being built, kept between calls so that its room is made once per report.
    std::string& StartLine(int level);

    CFile* m_file = nullptr;  // null once closed
    std::string m_line;
    std::string m_path;
};

}  // namespace ferrolin
