#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One element of an XML document, with everything below it.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string text;

    bool has(std::string_view attribute) const;
    std::string_view get(std::string_view attribute, std::string_view fallback = {}) const;
    int getInt(std::string_view attribute, int fallback = 0) const;
    float getFloat(std::string_view attribute, float fallback = 0) const;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// The root element. Nothing is fetched and no entity of the document's own is expanded. Text that is not XML is
/// reported under the name `source`.
std::optional<XmlElement> parseXml(std::string_view text, std::string_view source);

/// The same for a file of the search paths.
std::optional<XmlElement> readXml(std::string_view file);

} // namespace engine
