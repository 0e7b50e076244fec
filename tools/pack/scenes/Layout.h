#pragma once

#include "tools/pack/source/Element.h"

namespace pack {

/// A share of one side of the parent, plus some points.
struct SceneLength {
    double share = 0;
    double points = 0;

    /// Reads "120", "50%" and "100%-40".
    static SceneLength of(const Element& element, std::string_view attribute, SceneLength fallback);

    std::string text() const;
};

/// The element's children, each with its `x` and `y` worked out. Rows, columns and grids are no nodes: their children
/// take their place.
std::vector<Element> placeChildren(const Element& parent);

} // namespace pack
