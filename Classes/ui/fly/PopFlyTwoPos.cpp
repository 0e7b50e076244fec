/*
 * Pulls an icon towards its target with a force that grows with distance, and damps it so that it
 * settles. Arrival needs it to be both near and slow, so a fast icon swings past and returns.
 */
#include "ui/fly/PopFlyTwoPos.h"

using namespace engine;

namespace {
constexpr float kStartSpeed = 22;
constexpr Vec2 kInitialLift{0, 0.3f};
constexpr float kPull = 0.01f;
constexpr float kDamping = 0.9f;
constexpr float kArrivalDistance = 3;
constexpr float kArrivalSpeed = 5;
} // namespace

PopFlyTwoPos::PopFlyTwoPos(Node* batch, Vec2 start, Vec2 target, std::string_view frameName, int type, int amount)
    : FlyIcon(batch, start, frameName, type, amount), m_target(target)
{
    velocity = Vec2{chance() - chance(), -chance()} * kStartSpeed;
}

void PopFlyTwoPos::setInitSpeed(Vec2 speed)
{
    velocity = speed;
    acceleration = kInitialLift;
}

void PopFlyTwoPos::update()
{
    const Vec2 way = m_target - getPosition();
    // From rest at a distance of 200, the pull is 2 and the first step 1.8.
    acceleration = way * kPull;
    velocity = (velocity + acceleration) * kDamping;
    if (way.length() < kArrivalDistance && std::abs(velocity.x) < kArrivalSpeed && std::abs(velocity.y) < kArrivalSpeed)
        m_alive = false;
    followVelocity();
}
