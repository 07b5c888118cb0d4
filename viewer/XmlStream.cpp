#include "viewer/XmlStream.h"

#include <libxml/parser.h>

namespace ferrolin::view {
namespace {

// libxml2 2.9 reports its bounds (nesting deeper than 256, lookahead beyond its buffer) as internal
// errors, a text node beyond 10 MB as lack of memory, and entity amplification as a loop; none of
// these codes is given for a fault of the text itself.
bool IsLimit(int code) {
    return code == XML_ERR_INTERNAL_ERROR || code == XML_ERR_NO_MEMORY ||
           code == XML_ERR_NAME_TOO_LONG || code == XML_ERR_ENTITY_LOOP;
}

// libxml2's message ends with a line feed of its own.
std::string Trimmed(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.remove_suffix(1);
    return std::string(message);
}

}  // namespace

XmlStream::XmlStream(Source source, void* context)
    : m_reader(xmlReaderForIO(source, nullptr, context, nullptr, "UTF-8",
                              XML_PARSE_IGNORE_ENC | XML_PARSE_NONET | XML_PARSE_NOERROR |
                                  XML_PARSE_NOWARNING | XML_PARSE_COMPACT | XML_PARSE_BIG_LINES)) {
    if (m_reader != nullptr) xmlTextReaderSetStructuredErrorHandler(m_reader, OnError, this);
}

XmlStream::~XmlStream() {
    if (m_reader != nullptr) xmlFreeTextReader(m_reader);
}

void XmlStream::OnError(void* stream, xmlErrorPtr error) {
    auto* self = static_cast<XmlStream*>(stream);
    if (error == nullptr || error->level < XML_ERR_ERROR || self->m_problem.code != 0) return;
    self->m_problem = Failure{"line " + std::to_string(error->line) + ": " +
                                  Trimmed(error->message != nullptr ? error->message : ""),
                              IsLimit(error->code) ? XmlFault::Limit : XmlFault::NotWellFormed};
}

// A source that failed leaves no error of the parser's: the text is taken as not well-formed.
Failure XmlStream::Stopped() const {
    if (m_problem.code != 0) return m_problem;
    return Failure{{}, XmlFault::NotWellFormed};
}

Result<bool> XmlStream::Read() {
    if (m_reader == nullptr) {
        return Failure{"line 1: no memory for the parser", XmlFault::Limit};
    }
    const int got = xmlTextReaderRead(m_reader);
    if (got < 0 || m_problem.code != 0) return Stopped();
    return got == 1;
}

bool XmlStream::AtElement() const {
    return xmlTextReaderNodeType(m_reader) == XML_READER_TYPE_ELEMENT;
}

bool XmlStream::AtDocumentType() const {
    return xmlTextReaderNodeType(m_reader) == XML_READER_TYPE_DOCUMENT_TYPE;
}

int XmlStream::Depth() const { return xmlTextReaderDepth(m_reader); }

bool XmlStream::IsEmptyElement() const { return xmlTextReaderIsEmptyElement(m_reader) == 1; }

const xmlNode* XmlStream::Current() const { return xmlTextReaderCurrentNode(m_reader); }

Result<const xmlNode*> XmlStream::Expand() {
    const xmlNode* node = xmlTextReaderExpand(m_reader);
    if (node == nullptr) return Stopped();
    return node;
}

Result<bool> XmlStream::NextChild(int depth) {
    for (;;) {
        const Result<bool> read = Read();
        if (!read || !*read) return read;
        const int type = xmlTextReaderNodeType(m_reader);
        if (type == XML_READER_TYPE_ELEMENT && Depth() == depth + 1) return true;
        if (type == XML_READER_TYPE_END_ELEMENT && Depth() == depth) return false;
    }
}

Result<void> XmlStream::SkipElement() {
    if (IsEmptyElement()) return {};
    return EachChild(Depth(), [this] { return SkipElement(); });
}

}  // namespace ferrolin::view
