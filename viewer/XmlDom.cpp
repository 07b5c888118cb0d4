#include "viewer/XmlDom.h"

#include <libxml/parser.h>

#include <climits>

namespace ferrolin::view {
namespace {

struct ParserFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

std::string_view AsText(const xmlChar* text) {
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// libxml2's message ends with a line feed of its own.
std::string Trimmed(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.remove_suffix(1);
    return std::string(message);
}

}  // namespace

XmlParse ParseUtf8Xml(std::string_view utf8) {
    XmlParse parse;
    if (utf8.size() > INT_MAX) {
        parse.error = "line 1: the text is too long to parse";
        return parse;
    }
    std::unique_ptr<xmlParserCtxt, ParserFree> context(xmlNewParserCtxt());
    if (!context) {
        parse.error = "line 1: no memory for the parser";
        return parse;
    }
    parse.document.reset(xmlCtxtReadMemory(
        context.get(), utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
        XML_PARSE_IGNORE_ENC | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
            XML_PARSE_COMPACT | XML_PARSE_BIG_LINES));
    const xmlError* error = xmlCtxtGetLastError(context.get());
    if (parse.document && (error == nullptr || error->level < XML_ERR_ERROR)) return parse;
    parse.document.reset();
    parse.error = error != nullptr ? "line " + std::to_string(error->line) + ": " +
                                         Trimmed(error->message != nullptr ? error->message : "")
                                   : "line 1: not XML";
    return parse;
}

std::string_view ElementName(const xmlNode* element) { return AsText(element->name); }

long LineOf(const xmlNode* node) { return xmlGetLineNo(node); }

std::vector<const xmlNode*> ChildElements(const xmlNode* element) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    }
    return children;
}

bool HasChildElement(const xmlNode* element) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) return true;
    }
    return false;
}

const xmlNode* ChildElement(const xmlNode* element, std::string_view name) {
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && ElementName(child) == name) return child;
    }
    return nullptr;
}

// The text of a node whose only child is one text node, read in place; null otherwise.
const xmlChar* SingleText(const xmlNode* node) {
    const xmlNode* child = node->children;
    if (child == nullptr || child->next != nullptr || child->type != XML_TEXT_NODE) return nullptr;
    return child->content;
}

std::optional<std::string> AttributeValue(const xmlNode* element, const char* name) {
    const xmlAttr* attribute = xmlHasProp(element, reinterpret_cast<const xmlChar*>(name));
    if (attribute == nullptr) return std::nullopt;
    if (attribute->children == nullptr) return std::string();
    if (const xmlChar* text = SingleText(reinterpret_cast<const xmlNode*>(attribute)))
        return std::string(AsText(text));
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) return std::nullopt;
    std::string text(AsText(value));
    xmlFree(value);
    return text;
}

std::string TextOf(const xmlNode* element) {
    if (element->children == nullptr) return {};
    if (const xmlChar* text = SingleText(element)) return std::string(AsText(text));
    xmlChar* content = xmlNodeGetContent(element);
    if (content == nullptr) return {};
    std::string text(AsText(content));
    xmlFree(content);
    return text;
}

}  // namespace ferrolin::view
