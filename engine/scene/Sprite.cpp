/*
 * Lists a frame's picture whole, clipped to a rectangle, or as a pie slice made of triangles. Each
 * way of drawing applies the flip to either the positions or the texture coordinates, not to both,
 * since a second mirroring would cancel the first.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

/// The direction that lies this many turns clockwise from the top.
Vec2 heading(float turns)
{
    const float angle = toRadians(turns * 360);
    // Sine and cosine trade places to measure from the top: 0 turns give (0, 1) and a quarter
    // gives (1, 0).
    return {std::sin(angle), std::cos(angle)};
}

/// A rectangle, with room for the corners that two straight cuts give it.
struct Outline {
    explicit Outline(const Rect& rect) { std::ranges::copy(cornersOf(rect), corners.begin()); }

    // Cuts the outline along the line through the point, walking its edges in order; corners on
    // the line stay. If nothing lies to the right, the count ends at 0.
    void keepRightOf(Vec2 point, Vec2 direction)
    {
        const auto sideOf = [&](Vec2 corner) {
            return direction.y * (corner.x - point.x) - direction.x * (corner.y - point.y);
        };
        // The cut overwrites the corners while it reads them, hence the copy.
        const Outline whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const Vec2 from = whole.corners[i], to = whole.corners[(i + 1) % whole.count];
            if (sideOf(from) >= 0)
                corners[count++] = from;
            // The ends lie on different sides, so the divisor is not zero. Side values of 3 and -1
            // put the crossing three quarters along the edge.
            if ((sideOf(from) >= 0) != (sideOf(to) >= 0))
                corners[count++] = from + (to - from) * (sideOf(from) / (sideOf(from) - sideOf(to)));
        }
    }

    std::array<Vec2, 12> corners;
    size_t count = 4;
};

} // namespace

Sprite::Sprite(SpriteFrame* frame)
{
    setAnchorPoint({0.5f, 0.5f});
    Sprite::setFrame(frame);
}

Sprite::Sprite(std::string_view picture) : Sprite(spriteFrames().getPicture(picture)) {}

void Sprite::setPicture(std::string_view picture) { setFrame(spriteFrames().getPicture(picture)); }

void Sprite::setFrame(SpriteFrame* frame)
{
    m_frame = frame;
    // Naming the base bypasses any override of setContentSize in a subclass.
    Node::setContentSize(frame ? frame->getSize() : Size{});
}

Transform Sprite::getFlip(Size size) const
{
    // With a width of 100, a flipped x of 30 becomes 70, and 70 becomes 30 again.
    return {{m_flippedX ? -1.0f : 1.0f, 0},
            {0, m_flippedY ? -1.0f : 1.0f},
            {m_flippedX ? size.width : 0, m_flippedY ? size.height : 0}};
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    if (!m_frame)
        return;
    const Rect& rect = m_frame->getTrimmedRect();
    const Transform toWorld = m_flippedX || m_flippedY ? state.toWorld * getFlip(m_frame->getSize()) : state.toWorld;
    list.addQuad(getPaint(state), cornersOf(rect, toWorld), cornersOf(rect, m_frame->getTransformToTexture()));
}

void Sprite::drawPart(DrawList& list, const DrawState& state, const Rect& part) const
{
    if (!m_frame)
        return;
    const Transform flip = getFlip(m_frame->getSize());
    // The part is given as seen, so it is mirrored into the picture first: flipped at width 100,
    // 0..25 picks 75..100, which the flip below draws back at 0..25.
    const Rect rect = m_frame->getTrimmedRect().intersection(flip.apply(part));
    if (!rect.isEmpty()) {
        list.addQuad(getPaint(state), cornersOf(rect, state.toWorld * flip),
                     cornersOf(rect, m_frame->getTransformToTexture()));
    }
}

void Sprite::drawSlice(DrawList& list, const DrawState& state, Vec2 hub, float turns) const
{
    if (!m_frame)
        return;
    const Size size = m_frame->getSize();
    const Transform flip = getFlip(size);
    const Rect rect = flip.apply(m_frame->getTrimmedRect());
    const Transform toTexture = m_frame->getTransformToTexture() * flip;

    // A rectangle cut by two lines is convex only up to half a turn, so the slice is listed quarter by quarter.
    constexpr float kQuarter = 0.25f;
    const float sense = turns < 0 ? -1 : 1;
    // 0.6 turns take three passes, the last from 0.5 to 0.6; zero turns take none.
    for (int quarter = 0; static_cast<float>(quarter) * kQuarter < std::abs(turns); ++quarter) {
        const float done = static_cast<float>(quarter) * kQuarter;
        Outline outline(rect);
        // Going anticlockwise, the sense reverses both cutting directions, so the slice lies left
        // of its starting line.
        outline.keepRightOf(size.at(hub), heading(done * sense) * sense);
        outline.keepRightOf(size.at(hub), heading(std::min(done + kQuarter, std::abs(turns)) * sense) * -sense);
        for (size_t i = 2; i < outline.count; ++i) {
            const Vec2 a = outline.corners[0], b = outline.corners[i - 1], c = outline.corners[i];
            list.addTriangle(getPaint(state), {state.toWorld.apply(a), state.toWorld.apply(b), state.toWorld.apply(c)},
                             {toTexture.apply(a), toTexture.apply(b), toTexture.apply(c)});
        }
    }
}

} // namespace engine
