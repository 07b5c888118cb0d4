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

#include "platform/result/Result.h"

namespace ferrolin::view {

// The code of the stream's failure, whose line is "line N: what the parser said" (empty when the
// source failed). A limit is the parser's own bound (nesting depth, the length of a name, a text
// or its lookahead, entity amplification, memory) rather than a fault of the text: the document
// may be well-formed and only too big for it.
enum class XmlFault { NotWellFormed = 1, Limit };

class XmlStream {
public:
    // `source` gives the next UTF-8 bytes into `buffer`: their count, 0 at the end, -1 on failure.
    using Source = int (*)(void* context, char* buffer, int room);
    XmlStream(Source source, void* context);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // Reading, expanding and moving fail when the text is found not well-formed or the source
    // fails, with what the parser found wrong first; the stream is then done.

    // The next node; false at the end of the document.
    Result<bool> Read();
    bool AtElement() const;       // the start of an element (the current node is its xmlNode)
    bool AtDocumentType() const;  // a DOCTYPE declaration
    int Depth() const;
    bool IsEmptyElement() const;
    // The current node, with its attributes; its children only after Expand.
    const xmlNode* Current() const;
    // The current element with its whole subtree, for small parts of the report; held until the
    // stream moves past it.
    Result<const xmlNode*> Expand();
    // Inside the element at `depth` whose start tag was read: moves to its next child element
    // (true), or to its end tag (false).
    Result<bool> NextChild(int depth);
    // Inside the element at `depth` whose start tag was read: calls `each` at the start tag of
    // every child element (it reads the child to its end tag and returns a Result<void>), until
    // the element's end tag or the first failure, the stream's or `each`'s.
    template <typename Each>
    Result<void> EachChild(int depth, Each each);
    // From an element's start tag to its end.
    Result<void> SkipElement();

private:
    static void OnError(void* stream, xmlErrorPtr error);
    Failure Stopped() const;
    xmlTextReaderPtr m_reader = nullptr;
    Failure m_problem;  // the parser's first error; no code until there is one
};

template <typename Each>
Result<void> XmlStream::EachChild(int depth, Each each) {
    for (;;) {
        const Result<bool> next = NextChild(depth);
        if (!next) return next.Fault();
        if (!*next) return {};
        if (Result<void> done = each(); !done) return done;
    }
}

}  // namespace ferrolin::view
