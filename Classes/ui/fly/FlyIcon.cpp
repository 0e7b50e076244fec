/*
 * Puts an icon's sprite into a batch and moves it by its velocity, one step per call.
 */
#include "ui/fly/FlyIcon.h"

#include "engine/base/Random.h"

using namespace engine;

namespace {
constexpr int kZOrder = 100;
constexpr float kQuarterTurn = 90;
} // namespace

FlyIcon::FlyIcon(Node* batch, Vec2 start, std::string_view frameName, int type, int amount)
    : type(type), amount(amount), m_sprite(Sprite::create(frameName))
{
    m_sprite->setPosition(start);
    batch->addChild(m_sprite, kZOrder);
}

float FlyIcon::chance() { return Random::effects().uniform(0, 1); }

void FlyIcon::followVelocity()
{
    // The arctangent measures from straight up: a velocity of (1, 0) gives 90, and 180 with the
    // quarter turn.
    if (rotate)
        m_sprite->setRotation(toDegrees(std::atan2(velocity.x, velocity.y)) + kQuarterTurn);
    setPosition(getPosition() + velocity);
}
