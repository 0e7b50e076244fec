#include "engine/resources/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"
#include "engine/resources/Xml.h"

namespace engine {

namespace {
Value toValue(XmlElement element)
{
    const std::string_view name = element.name();
    if (name == "dict") {
        const auto dictionary = makeRef<Dictionary>();
        const XmlElement::Children children = element.children();
        for (auto next = children.begin(); next != children.end();) {
            const XmlElement key = *next++;
            if (next == children.end())
                break;
            dictionary->set(key.text(), toValue(*next++));
        }
        return dictionary;
    }
    if (name == "array") {
        const auto array = makeRef<Array>();
        for (const XmlElement child : element.children())
            array->add(toValue(child));
        return array;
    }
    if (name == "integer")
        return parseInt64(element.text());
    if (name == "real")
        return parseDouble(element.text());
    if (name == "true" || name == "false")
        return name == "true";
    return element.text();
}
} // namespace

Ref<Dictionary> readPropertyList(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    return text ? parsePropertyList(*text, file) : nullptr;
}

Ref<Dictionary> parsePropertyList(std::string_view text, std::string_view source)
{
    const std::optional<XmlDocument> document = parseXml(text, source);
    if (!document)
        return nullptr;
    if (const XmlElement dictionary = document->root().child("dict"))
        return toValue(dictionary).asDictionary();
    diagnostics::reportBadResource(source, "not a property list");
    return nullptr;
}

} // namespace engine
