#pragma once
// Plain reads of elements, attributes and texts of the nodes that the stream gives (XmlStream): an
// element read with its attributes, or a small part of the report expanded whole.

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolin::view {

std::string_view ElementName(const xmlNode* element);
long LineOf(const xmlNode* node);
std::vector<const xmlNode*> ChildElements(const xmlNode* element);
// The first child element of that name, or null.
const xmlNode* ChildElement(const xmlNode* element, std::string_view name);
std::optional<std::string> AttributeValue(const xmlNode* element, const char* name);
// The element's text with its entities resolved (the texts of its descendants joined).
std::string TextOf(const xmlNode* element);

}  // namespace ferrolin::view
