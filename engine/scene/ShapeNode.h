#pragma once

#include "engine/render/DrawList.h"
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
    void clear() { m_pieces.clear(); }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    /// Two triangles of a fan, (0, 1, 2) and (0, 2, 3), as a quad draws them; the last of an odd fan repeats a corner.
    struct Piece {
        Corners corners;
        Color color;
        uint8_t opacity;
    };

    std::vector<Piece> m_pieces;
};

} // namespace engine
