#pragma once
// The report parsed as a stream of nodes (libxml2's text reader): only the element being read and
// its ancestors are held, never the whole document, so a report of a million lines is read in
// little more memory than its model takes. The text comes in UTF-8 pieces from a source that the
// caller gives (the project's own code page 932 conversion), so the parser is told so and the
// declaration's encoding is ignored, on every system alike. Nothing is fetched from the network,
// no entity is loaded from outside, and XInclude is not processed.

#include <libxml/xmlreader.h>

#include <string>
#include <string_view>

namespace ferrolin::view {

// What the parser found wrong first. A limit is the parser's own bound (nesting depth, the length
// of a name, a text or its lookahead, entity amplification, memory) rather than a fault of the
// text: the document may be well-formed and only too big for it.
struct XmlProblem {
    bool limit = false;
    std::string where;  // "line N: what the parser said"
};

// Thrown by XmlStream::Read when the text is not well-formed (or the source failed).
struct XmlStopped {};

class XmlStream {
public:
    // `source` gives the next UTF-8 bytes into `buffer`: their count, 0 at the end, -1 on failure.
    using Source = int (*)(void* context, char* buffer, int room);
    XmlStream(Source source, void* context);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // The next node; false at the end of the document.
    bool Read();
    bool AtElement() const;       // the start of an element (the current node is its xmlNode)
    bool AtDocumentType() const;  // a DOCTYPE declaration
    int Depth() const;
    bool IsEmptyElement() const;
    // The current node, with its attributes; its children only after Expand.
    const xmlNode* Current() const;
    // The current element with its whole subtree, for small parts of the report; held until the
    // stream moves past it.
    const xmlNode* Expand();
    // Inside the element at `depth` whose start tag was read: moves to its next child element
    // (true), or to its end tag (false).
    bool NextChild(int depth);
    // From an element's start tag to its end.
    void SkipElement();

    // When Read threw: the parser's problem; empty `where` when the source failed.
    const XmlProblem& Problem() const { return m_problem; }

private:
    static void OnError(void* stream, xmlErrorPtr error);
    xmlTextReaderPtr m_reader = nullptr;
    XmlProblem m_problem;
};

}  // namespace ferrolin::view
