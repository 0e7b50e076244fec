#include "events/wheel/WheelSpin.h"

#include "core/CGameConfig.h"

#include <cmath>

namespace {
constexpr float kFullTurns = 720;
constexpr float kSpeedUpEnd = 1440;
constexpr float kMaxSpeed = 8;
constexpr float kEaseShare = 0.05f;
constexpr float kTickDegrees = 9;
constexpr int kTickFrames = 3;
constexpr const char* kTickSound = "wheel_game1.mp3";
} // namespace

bool WheelSpin::start(int slot)
{
    if (m_state != kIdle)
        return false;
    m_targetSlot = slot;
    m_targetAngle = static_cast<float>((kSlotCount - slot % kSlotCount) % kSlotCount) * kSlotDegrees + kFullTurns;
    m_state = kSpeedingUp;
    m_speed = 0;
    m_lastTickStep = 0;
    m_framesSinceTick = kTickFrames;
    return true;
}

std::optional<int> WheelSpin::update()
{
    std::optional<int> landed;
    const float rotation = m_wheel->getRotation();
    float turned = rotation;
    if (m_state == kSpeedingUp) {
        turned = rotation + m_speed;
        if (turned >= kSpeedUpEnd) {
            turned = 0;
            m_state = kSlowingDown;
            m_lastTickStep = 0;
        }
        m_wheel->setRotation(turned);
        if (m_speed < kMaxSpeed)
            m_speed += kAcceleration;
    } else if (m_state == kSlowingDown) {
        const float step = std::min((m_targetAngle - rotation) * kEaseShare, kMaxSpeed);
        turned = rotation + step;
        m_wheel->setRotation(turned);
        if (step < kEaseShare) {
            m_state = kStopped;
            m_wheel->setRotation(m_targetAngle - kFullTurns);
            landed = m_targetSlot;
            CGameConfig::playSoundWithName(kTickSound);
        }
    }
    if (isTurning()) {
        const int tick = static_cast<int>(std::floor(std::trunc(turned) / kTickDegrees));
        if (tick > m_lastTickStep) {
            m_lastTickStep = tick;
            if (m_framesSinceTick > kTickFrames) {
                CGameConfig::playSoundWithName(kTickSound);
                m_framesSinceTick = 0;
            }
        }
        ++m_framesSinceTick;
    }
    const int whole = static_cast<int>(std::trunc(m_wheel->getRotation()));
    m_pointer->setRotation(static_cast<float>((whole % 360) % 10) / 10 * kTickDegrees - kTickDegrees);
    return landed;
}
