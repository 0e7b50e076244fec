#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a slice of a pie. It has the sprite's size and is anchored at
/// its middle. The sprite lends its picture, colour and opacity, but not its placement, and need be in no scene.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// A radial one, which starts at the top and goes clockwise.
    static ProgressTimer* create(Sprite* sprite) { return engine::create<ProgressTimer>(sprite); }

    /// A level bar that fills from the left.
    static ProgressTimer* createBar(Sprite* sprite);

    /// Such a bar, which takes the sprite's place: its parent, order, position, anchor, scale and rotation.
    static ProgressTimer* replaceWithBar(Sprite* sprite);

    explicit ProgressTimer(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void setType(Type type) { m_type = type; }

    /// As fractions of the size: the hub of a radial timer, or the point from which a bar grows.
    void setMidpoint(Vec2 midpoint);

    /// How far each axis of a bar follows the percentage: (1, 0) is a level bar and (0, 1) an upright one.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }

    /// Makes a radial timer go anticlockwise.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Rect getBarRect() const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
};

namespace action {

// For a `ProgressTimer`; on any other node they only take their time.

Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);

} // namespace action

} // namespace engine
