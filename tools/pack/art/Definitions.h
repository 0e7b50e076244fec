#pragma once

#include "tools/pack/source/Element.h"

#include <map>

namespace pack {

/// The `<defs>` of one SVG document: the gradients and filters that shorthands stand for, and its icons.
class Definitions {
public:
    /// The top and bottom of a downward gradient, for a shape whose own bounds should not decide them.
    struct Span {
        double top;
        double bottom;
    };

    /// Adds `<element id="..." rest` unless it is already there, and answers its id.
    std::string add(std::string_view element, const std::string& rest);

    /// What to write for a fill or stroke: "down(...)", "across(...)" and "radial(...)" become gradients.
    std::string paint(const std::string& value, const Location& where, std::optional<Span> span = {});

    /// Takes the effect attributes (shadow, glow, halo, blur, tint, hue, saturate) off the element and answers the id
    /// of a filter for them, or nothing when it has none.
    std::optional<std::string> takeEffects(Element& element);

    const std::string& xml() const { return m_xml; }

private:
    std::map<std::string, std::string> m_ids;
    std::string m_xml;
};

} // namespace pack
