#pragma once

#include "tools/pack/source/Element.h"

namespace pack {

/// An attribute that an element of a scene may have. It is stored under the same name.
struct SceneAttribute {
    enum class Type {
        Text,
        Picture,
        Font,
        Flag,
        Integer,
        Number,
        Pair,    ///< One number for both axes, or two.
        Length,  ///< Points, a share of the parent, or both: "50%+20".
        Anchor,  ///< Two fractions, or words such as "top left".
        Colour,  ///< Stored as 0xRRGGBB.
        Opacity, ///< From 0 to 1, stored from 0 to 255.
        Choice,  ///< Stored as the place of the word among `choices`.
    };

    std::string_view name;
    Type type;
    std::string_view choices = {};
};

/// Whether the element is a node that fills its parent, and is placed by its corner, unless it is told otherwise.
bool isLayer(const Element& node);

/// Fails on an element that is no node, and on an attribute that its kind does not take.
const SceneAttribute& findAttribute(const Element& node, std::string_view name);
void requireNodeKind(const Element& node);

} // namespace pack
