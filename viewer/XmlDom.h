#pragma once
// The little of libxml2 the viewer needs: a document parsed from UTF-8 text whatever encoding its
// declaration names, and plain reads of elements, attributes and texts.

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolin::view {

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocFree>;

struct XmlParse {
    XmlDocument document;  // null when the text is not well-formed
    std::string error;     // then: "line N: what the parser found"
};

// The report's declaration says Shift_JIS; the text handed in is already UTF-8 (the project's own
// code page 932 table made it), so the parser is told so and the declaration is ignored, on every
// system alike: the parser's own conversions differ by how it was built. Nothing is fetched from
// the network.
XmlParse ParseUtf8Xml(std::string_view utf8);

std::string_view ElementName(const xmlNode* element);
long LineOf(const xmlNode* node);
std::vector<const xmlNode*> ChildElements(const xmlNode* element);
bool HasChildElement(const xmlNode* element);
// The first child element of that name, or null.
const xmlNode* ChildElement(const xmlNode* element, std::string_view name);
std::optional<std::string> AttributeValue(const xmlNode* element, const char* name);
// The element's text with its entities resolved (the texts of its descendants joined).
std::string TextOf(const xmlNode* element);

}  // namespace ferrolin::view
