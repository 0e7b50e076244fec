#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node as a scene file describes it. A property that is absent, or of another type, reads as the fallback.
struct NodeData {
    /// Either a text or some numbers.
    struct Property {
        std::string_view name;
        std::string_view text;
        std::vector<double> numbers;
    };

    std::string_view kind;
    std::vector<Property> properties;
    std::vector<NodeData> children;

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::string_view getText(std::string_view name) const;
    float getNumber(std::string_view name, float fallback = 0) const;
    int getInt(std::string_view name, int fallback = 0) const;
    bool getFlag(std::string_view name, bool fallback = false) const { return getInt(name, fallback) != 0; }
    Vec2 getPair(std::string_view name, Vec2 fallback = {}) const;
    Color getColor(std::string_view name, Color fallback = kWhite) const;

    /// A share of `whole`, which is a side of the parent, plus some points.
    float getLength(std::string_view name, float whole, float fallback = 0) const;
    /// From "width" and "height".
    Size getSize(Size parent, Size fallback = {}) const;

private:
    const Property* find(std::string_view name) const;
    std::span<const double> getNumbers(std::string_view name) const;
};

/// The contents of a ".ccbi" file, whose layout tools/pack/scenes/SceneWriter.h sets out. Its texts point into the
/// file's bytes.
struct SceneData {
    /// Nothing unless the bytes are one whole scene.
    static std::optional<SceneData> parse(std::string_view bytes);

    std::vector<std::string_view> sheets;
    NodeData root;
};

} // namespace engine
