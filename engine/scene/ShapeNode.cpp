/*
 * Cuts shapes into four-cornered pieces as they are added, then at each draw moves the pieces into
 * the world and tints them with the inherited colour and opacity. Rectangles and circles go
 * through addPolygon too, so one fan rule serves all.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/DrawList.h"

namespace engine {

void ShapeNode::addPolygon(std::span<const Vec2> corners, Color color, uint8_t opacity)
{
    // Five corners give (0, 1, 2, 3) and (0, 3, 4, 4); fewer than three give nothing.
    for (size_t i = 2; i < corners.size(); i += 2) {
        const Vec2 last = corners[std::min(i + 1, corners.size() - 1)];
        m_pieces.push_back({{corners[0], corners[i - 1], corners[i], last}, color, opacity});
    }
}

void ShapeNode::addRect(const Rect& rect, Color color, uint8_t opacity) { addPolygon(cornersOf(rect), color, opacity); }

void ShapeNode::addCircle(Vec2 center, float radius, Color color, uint8_t opacity)
{
    // An even count fills every piece: 96 corners make 47.
    std::array<Vec2, 96> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float angle = toRadians(360.0f * i / corners.size());
        corners[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    addPolygon(corners, color, opacity);
}

void ShapeNode::draw(DrawList& list, const DrawState& state)
{
    const Transform& toWorld = state.toWorld;
    for (const auto& [corners, color, opacity] : m_pieces) {
        const auto& [a, b, c, d] = corners;
        list.addQuad(
            {.color = modulate(color, state.color), .opacity = modulate(opacity, state.opacity), .gray = isGray()},
            {toWorld.apply(a), toWorld.apply(b), toWorld.apply(c), toWorld.apply(d)});
    }
}

} // namespace engine
