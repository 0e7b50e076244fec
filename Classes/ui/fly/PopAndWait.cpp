/*
 * Moves an icon through its first stage until its owner sees that it is done. A burst falls,
 * bounces on a floor just below its start and starts to wait once its sideways speed drops below
 * one; a throw flies freely for a random number of steps.
 */
#include "ui/fly/PopAndWait.h"

#include "core/CGameConfig.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {
constexpr Vec2 kBurstSpeed{12, 10};
constexpr Vec2 kBurstGravity{0, -1};
constexpr float kFloorDepth = 3;
constexpr float kRebound = 0.6f;
constexpr float kSlowestRebound = 3;
constexpr float kFloorDamping = 0.9f;
constexpr float kRestingSpeed = 1;
constexpr int kWaitingSteps = 5;

constexpr Vec2 kThrowSpeed{20, 10};
constexpr float kThrowLift = 5;
constexpr Vec2 kThrowGravity{0, -0.3f};
constexpr int kFewestThrowSteps = 10;
constexpr int kMostThrowSteps = 19;
} // namespace

PopAndWait::PopAndWait(Node* batch, Vec2 start, std::string_view frameName, int type, int amount)
    : FlyIcon(batch, start, frameName, type, amount),
      m_floor(start.y - kFloorDepth),
      m_stepLimit(Random::effects().between(kFewestThrowSteps, kMostThrowSteps))
{
    // The difference of two chances lies between -1 and 1 and clusters around zero.
    velocity = CGameConfig::autoPosition({(chance() - chance()) * kBurstSpeed.x, chance() * kBurstSpeed.y});
    acceleration = kBurstGravity;
}

void PopAndWait::setForZons()
{
    throwMode = true;
    velocity =
        CGameConfig::autoPosition({(chance() - chance()) * kThrowSpeed.x, chance() * kThrowSpeed.y + kThrowLift});
    acceleration = kThrowGravity;
}

void PopAndWait::update()
{
    if (m_state == State::Popping) {
        velocity += acceleration;
        throwMode ? stepThrow() : stepBurst();
    } else if (throwMode || ++m_steps >= kWaitingSteps) {
        // A burst leaves the step counter at zero while popping, so the counter can now measure
        // the wait.
        m_state = State::Done;
    }
}

void PopAndWait::stepThrow()
{
    followVelocity();
    // The icon has already moved when this is tested, so a limit of 10 gives 11 moves.
    if (++m_steps > m_stepLimit)
        m_state = State::Waiting;
}

void PopAndWait::stepBurst()
{
    velocity.x *= m_damping;
    Vec2 next = getPosition() + velocity;
    if (std::abs(velocity.x) < kRestingSpeed)
        m_state = State::Waiting;

    if (const float edge = std::clamp(next.x, 0.0f, CGameConfig::gameScreenSize().width); edge != next.x) {
        next.x = 2 * edge - next.x;
        velocity.x = -velocity.x;
    }
    // Overshoot is mirrored: with the floor at 10, a height of 7 becomes 13. A fall at 10 rebounds
    // at 6, but one at 4 would give 2.4, so the icon stays down and starts to slow.
    if (next.y < m_floor) {
        next.y = 2 * m_floor - next.y;
        velocity.y *= -kRebound;
        if (velocity.y < kSlowestRebound) {
            velocity.y = 0;
            next.y = m_floor;
            m_damping = kFloorDamping;
        }
    }
    setPosition(next);
}
