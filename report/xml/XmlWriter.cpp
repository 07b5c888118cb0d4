#include "report/xml/XmlWriter.h"

#include <utility>

#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// The control bytes that are no character of XML 1.0 (NUL included); tab, LF and CR are.
bool IsForbiddenControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

std::string_view EscapeOf(unsigned char byte) {
    switch (byte) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        default:
            return {};
    }
}

void AppendAttributes(std::string& line, const std::optional<XmlAttr>& first,
                      const std::optional<XmlAttr>& second) {
    // Without a first attribute the second is ignored, as the target's format has always had it.
    if (!first) return;
    for (const auto* attr : {&first, &second}) {
        if (!*attr) continue;
        line += ' ';
        line += (*attr)->name;
        line += "=\"";
        CXmlWriter::AppendEscaped(line, (*attr)->value);
        line += '"';
    }
}

}  // namespace

void CXmlWriter::Open(CFile* file, const std::string& path, Placement placement) {
    Close();
    m_path = path;
    if (file != nullptr && file->OpenPlaced(path, placement)) m_file = file;
}

bool CXmlWriter::WriteRaw(std::string_view text) {
    if (m_file == nullptr) return false;
    try {
        m_file->Write(text.data(), text.size());
        return true;
    } catch (const CFileException&) {
        // Once a write has failed nothing more may reach the file: close it, so every later
        // call reports false as well. A report that is not whole is never put in place.
        Close();
        return false;
    }
}

std::string& CXmlWriter::StartLine(int level) {
    m_line.clear();
    if (level > 0) m_line.append(static_cast<std::size_t>(level), '\t');
    return m_line;
}

bool CXmlWriter::WriteStartTag(std::string_view name, int level, std::optional<XmlAttr> first,
                               std::optional<XmlAttr> second) {
    std::string& line = StartLine(level);
    line += '<';
    line += name;
    AppendAttributes(line, first, second);
    line += ">\r\n";
    return WriteRaw(line);
}

bool CXmlWriter::WriteElement(std::string_view name, std::string_view text, int level,
                              std::optional<XmlAttr> first, std::optional<XmlAttr> second) {
    std::string& line = StartLine(level);
    line += '<';
    line += name;
    AppendAttributes(line, first, second);
    line += '>';
    AppendEscaped(line, text);
    line += "</";
    line += name;
    line += ">\r\n";
    return WriteRaw(line);
}

bool CXmlWriter::WriteEndTag(std::string_view name, int level) {
    std::string& line = StartLine(level);
    line += "</";
    line += name;
    line += ">\r\n";
    return WriteRaw(line);
}

std::string CXmlWriter::EscapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

void CXmlWriter::AppendEscaped(std::string& escaped, std::string_view text) {
    // The report must read as code page 932 and as XML whatever bytes the host or the support
    // file hold. Bytes that stay as they are go out in runs; a byte left out or escaped ends one.
    std::size_t runStart = 0;
    auto replace = [&](std::size_t pos, std::string_view replacement) {
        escaped += text.substr(runStart, pos - runStart);
        escaped += replacement;
        runStart = pos + 1;
    };
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (IsLeadByte(byte)) {
            if (pos + 1 < text.size() &&
                IsDoubleByteChar(byte, static_cast<unsigned char>(text[pos + 1]))) {
                ++pos;
                continue;
            }
            // Half a character is left out; the byte after it is then read on its own, so a `<`
            // behind it is still escaped.
            replace(pos, {});
        } else if (IsForbiddenControl(byte)) {
            replace(pos, {});
        } else if (const std::string_view escape = EscapeOf(byte); !escape.empty()) {
            replace(pos, escape);
        }
    }
    escaped += text.substr(runStart);
}

bool CXmlWriter::Commit() {
    if (m_file == nullptr) return false;
    CFile* file = std::exchange(m_file, nullptr);
    return file->Commit();
}

void CXmlWriter::Close() {
    if (m_file != nullptr) {
        m_file->Close();
        m_file = nullptr;
    }
}

}  // namespace ferrolin
