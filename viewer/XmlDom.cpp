/*
 * Thin reads over a libxml2 tree: element names, line numbers, child elements, attribute values
 * and text. Text reads take a fast path when a node has exactly one text child, copying that
 * child's content in place. Otherwise they fall back to libxml2's joining calls, whose allocated
 * buffers are copied into a std::string and then freed here.
 */
#include "viewer/XmlDom.h"

namespace ferrolin::view {
namespace {

// A null pointer becomes an empty view. Any other view borrows libxml2's memory, so it is valid
// only while the node is.
std::string_view AsText(const xmlChar* text) {
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// The text of a node whose only child is one text node, read in place; null otherwise.
const xmlChar* SingleText(const xmlNode* node) {
    // Returns null when the node has no children, more than one child, or a child that is not
    // text, such as an entity reference. The caller then takes the general path.
    const xmlNode* child = node->children;
    if (child == nullptr || child->next != nullptr || child->type != XML_TEXT_NODE) return nullptr;
    return child->content;
}

}  // namespace

std::string_view ElementName(const xmlNode* element) { return AsText(element->name); }

long LineOf(const xmlNode* node) { return xmlGetLineNo(node); }

// Skips text, comment and processing-instruction nodes and keeps document order.
std::vector<const xmlNode*> ChildElements(const xmlNode* element) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    }
    return children;
}

const xmlNode* ChildElement(const xmlNode* element, std::string_view name) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && ElementName(child) == name) return child;
    }
    return nullptr;
}

// The result is nullopt when the attribute is absent, and an empty string when it is present with
// no children.
std::optional<std::string> AttributeValue(const xmlNode* element, const char* name) {
    const xmlAttr* attribute = xmlHasProp(element, reinterpret_cast<const xmlChar*>(name));
    if (attribute == nullptr) return std::nullopt;
    if (attribute->children == nullptr) return std::string();
    if (const xmlChar* text = SingleText(reinterpret_cast<const xmlNode*>(attribute)))
        return std::string(AsText(text));
    // This path is for values split over several nodes, which xmlGetProp joins into a new buffer.
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return std::nullopt;
    std::string text(AsText(value));
    xmlFree(value);
    return text;
}

// An element with no children yields an empty string without calling libxml2.
std::string TextOf(const xmlNode* element) {
    if (element->children == nullptr) return {};
    if (const xmlChar* text = SingleText(element)) return std::string(AsText(text));
    // Joins the text of all descendants into an allocated buffer, which is freed once copied.
    xmlChar* content = xmlNodeGetContent(element);
    if (content == nullptr) return {};
    std::string text(AsText(content));
    xmlFree(content);
    return text;
}

}  // namespace ferrolin::view
