#include "engine/resources/Xml.h"

#include "engine/base/Diagnostics.h"
#include "engine/resources/Files.h"

#include <libxml/parser.h>

#include <memory>

namespace engine {

namespace {
const char* charsOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string textBelow(const xmlNode* first)
{
    std::string text;
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type == XML_TEXT_NODE)
            text += charsOf(node->content);
    }
    return text;
}

XmlElement toElement(const xmlNode& node)
{
    XmlElement element{.name = charsOf(node.name), .text = textBelow(node.children)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes.push_back({charsOf(attribute->name), textBelow(attribute->children)});
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(toElement(*child));
    }
    return element;
}
} // namespace

bool XmlElement::has(std::string_view attribute) const
{
    return std::ranges::find(attributes, attribute, &Attribute::name) != attributes.end();
}

std::string_view XmlElement::get(std::string_view attribute, std::string_view fallback) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? fallback : found->value;
}

int XmlElement::getInt(std::string_view attribute, int fallback) const
{
    return has(attribute) ? parseInt(get(attribute)) : fallback;
}

float XmlElement::getFloat(std::string_view attribute, float fallback) const
{
    return has(attribute) ? static_cast<float>(parseDouble(get(attribute))) : fallback;
}

const XmlElement* XmlElement::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<XmlElement> parseXml(std::string_view text, std::string_view source)
{
    constexpr int kOptions =
        XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kOptions), xmlFreeDoc);
    if (const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr)
        return toElement(*root);
    diagnostics::reportBadResource(source, "not well-formed XML");
    return std::nullopt;
}

std::optional<XmlElement> readXml(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    return text ? parseXml(*text, file) : std::nullopt;
}

} // namespace engine
