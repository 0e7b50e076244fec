#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes in the node's own space, mostly for the stencil of a `ClippingNode`.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return engine::create<ShapeNode>(); }

    /// The corners go in order around a convex shape.
    void addPolygon(std::span<const Vec2> corners, Color color = kWhite, uint8_t opacity = kOpaque);
    void addRect(const Rect& rect, Color color = kWhite, uint8_t opacity = kOpaque);
    void addCircle(Vec2 center, float radius, Color color = kWhite, uint8_t opacity = kOpaque);
    void clear() { m_triangles.clear(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Triangle {
        Vec2 a, b, c;
        Color color;
        uint8_t opacity;
    };

    std::vector<Triangle> m_triangles;
};

} // namespace engine
