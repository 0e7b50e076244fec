/*
 * Shows part of a sprite by turning a percentage into a rectangle or a signed number of turns,
 * which the sprite then draws. The setters only store values, and the geometry is worked out anew
 * at each draw. The sprite is held by reference and is not made a child here, so its tint is
 * multiplied in by hand. The actions reach the timer through its public percentage, clamp
 * included.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/actions/Action.h"

namespace engine {

namespace {

constexpr float kFull = 100;

class ProgressAction final : public Action {
public:
    ProgressAction(float duration, std::optional<float> from, float to) : Action(duration), m_from(from), m_to(to) {}

    void update(float progress) override
    {
        if (m_timer)
            m_timer->setPercentage(std::lerp(m_start, m_to, progress));
    }

private:
    void onStart() override
    {
        // The cast gives null for a target of another type, and update then does nothing.
        m_timer = dynamic_cast<ProgressTimer*>(getTarget());
        // Without a given start, the percentage is read now and not when the action was made, so
        // the motion goes on from whatever is showing.
        m_start = m_from.value_or(m_timer ? m_timer->getPercentage() : 0);
    }

    ProgressTimer* m_timer = nullptr;
    std::optional<float> m_from;
    float m_start = 0;
    float m_to;
};

} // namespace

ProgressTimer* ProgressTimer::createBar(Sprite* sprite)
{
    ProgressTimer* bar = create(sprite);
    bar->setType(Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    return bar;
}

ProgressTimer* ProgressTimer::replaceWithBar(Sprite* sprite)
{
    ProgressTimer* bar = createBar(sprite);
    if (!sprite)
        return bar;
    bar->setPosition(sprite->getPosition());
    bar->setAnchorPoint(sprite->getAnchorPoint());
    bar->setScale(sprite->getScaleX(), sprite->getScaleY());
    bar->setRotation(sprite->getRotation());
    // The bar already holds a reference to the sprite, so the sprite outlives its removal from the
    // parent.
    if (Node* parent = sprite->getParent())
        parent->replaceChild(sprite, bar);
    return bar;
}

ProgressTimer::ProgressTimer(Sprite* sprite)
{
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage)
{
    // Nothing out of nothing, which is no number, counts as empty.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint)
{
    m_midpoint = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

/// The bar spreads evenly around the midpoint, but is pushed back where it would leave the picture.
Rect ProgressTimer::getBarRect() const
{
    // At 25 percent and a rate of (1, 0), 0.75 is missing and the extent is (0.25, 1): a quarter
    // of the width, the full height.
    const float missing = 1 - m_percentage / kFull;
    const Vec2 extent{1 - missing * m_barChangeRate.x, 1 - missing * m_barChangeRate.y};
    const auto startOf = [](float middle, float length) {
        // For a length of 0.25, a middle of 0.5 starts at 0.375; a middle of 0 would start at
        // -0.125 and is pushed to 0, and a middle of 1 is pushed back from 0.875 to 0.75.
        return std::max(std::min(middle - length / 2, 1 - length), 0.0f);
    };
    const Size size = m_sprite->getContentSize();
    return {size.at({startOf(m_midpoint.x, extent.x), startOf(m_midpoint.y, extent.y)}),
            {size.width * extent.x, size.height * extent.y}};
}

void ProgressTimer::draw(DrawList& list, const DrawState& state)
{
    // Must come first, as the code below and getBarRect use the sprite unchecked.
    if (!m_sprite || m_percentage == 0)
        return;
    const DrawState tinted{state.toWorld, modulate(state.color, m_sprite->getColor()),
                           modulate(state.opacity, m_sprite->getOpacity())};
    if (m_type == Type::Bar)
        m_sprite->drawPart(list, tinted, getBarRect());
    else
        m_sprite->drawSlice(list, tinted, m_midpoint, (m_reverse ? -m_percentage : m_percentage) / kFull);
}

Action* action::progressTo(float duration, float percentage)
{
    return create<ProgressAction>(duration, std::nullopt, percentage);
}

Action* action::progressFromTo(float duration, float from, float to)
{
    return create<ProgressAction>(duration, from, to);
}

} // namespace engine
