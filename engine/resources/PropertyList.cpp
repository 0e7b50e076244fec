#include "engine/resources/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"
#include "engine/resources/Xml.h"

namespace engine {

namespace {
Value toValue(const XmlElement& element)
{
    if (element.name == "dict") {
        const auto dictionary = makeRef<Dictionary>();
        for (size_t i = 0; i + 1 < element.children.size(); i += 2)
            dictionary->set(element.children[i].text, toValue(element.children[i + 1]));
        return dictionary;
    }
    if (element.name == "array") {
        const auto array = makeRef<Array>();
        for (const XmlElement& child : element.children)
            array->add(toValue(child));
        return array;
    }
    if (element.name == "integer")
        return parseInt64(element.text);
    if (element.name == "real")
        return parseDouble(element.text);
    if (element.name == "true" || element.name == "false")
        return element.name == "true";
    return element.text;
}
} // namespace

Ref<Dictionary> readPropertyList(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    return text ? parsePropertyList(*text, file) : nullptr;
}

Ref<Dictionary> parsePropertyList(std::string_view text, std::string_view source)
{
    const std::optional<XmlElement> root = parseXml(text, source);
    if (!root)
        return nullptr;
    if (const XmlElement* dictionary = root->child("dict"))
        return toValue(*dictionary).asDictionary();
    diagnostics::reportBadResource(source, "not a property list");
    return nullptr;
}

} // namespace engine
