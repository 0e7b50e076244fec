/*
 * Turns an XML property list into engine values by walking its elements recursively. Both public
 * functions differ just in where the document comes from; `rootDictionary` then picks the outer
 * `dict` and `toValue` converts all below it.
 */
#include "engine/resources/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"
#include "engine/resources/XmlTree.h"

namespace engine {

namespace {

using Element = XmlTree::Element;

// The element's name chooses the kind of value, and containers call this again for their children,
// so the depth of the recursion is that of the list.
Value toValue(Element element)
{
    const std::string_view name = element.name();
    if (name == "dict") {
        const auto dictionary = makeRef<Dictionary>();
        const Element::Children children = element.children();
        // Children are taken in pairs, a key and then its value, by position and without a check
        // of the key's element name. A last key with no value is dropped: key `a`, integer 1, key
        // `b` gives just `a` = 1.
        for (auto next = children.begin(); next != children.end();) {
            const Element key = *next++;
            if (next == children.end())
                break;
            dictionary->set(key.text(), toValue(*next++));
        }
        return dictionary;
    }
    if (name == "array") {
        const auto array = makeRef<Array>();
        for (const Element child : element.children())
            array->add(toValue(child));
        return array;
    }
    if (name == "integer")
        return parseInt64(element.text());
    if (name == "real")
        return parseDouble(element.text());
    if (name == "true" || name == "false")
        return name == "true";
    // Strings end here, and so does any element of another name, as its plain text.
    return element.text();
}

Ref<Dictionary> rootDictionary(const std::optional<XmlTree>& document, std::string_view source)
{
    if (!document)
        return nullptr;
    // The dictionary is looked for directly under the root element; a list whose outer value is an
    // array is reported and gives null.
    if (const Element dictionary = document->root().child("dict"))
        return toValue(dictionary).asDictionary();
    diagnostics::reportBadResource(source, "not a property list");
    return nullptr;
}

} // namespace

Ref<Dictionary> readPropertyList(std::string_view file) { return rootDictionary(XmlTree::read(file), file); }

Ref<Dictionary> parsePropertyList(std::string_view text, std::string_view source)
{
    return rootDictionary(XmlTree::parse(std::string(text), source), source);
}

} // namespace engine
