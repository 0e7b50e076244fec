#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

#include <optional>

/// The turning of a ten-slot wheel to a chosen slot, one step a frame: four turns speeding up, then an easing out that
/// stops with the slot at the pointer. Slot n sits at the pointer at 360 - 36n degrees. The pointer swings as the
/// pegs pass it, and each peg ticks.
class WheelSpin {
public:
    enum State { kIdle = 0, kSpeedingUp = 1, kSlowingDown = 2, kStopped = 3 };

    static constexpr int kSlotCount = 10;
    static constexpr float kSlotDegrees = 36;
    /// Added to the speed each frame while it speeds up.
    static constexpr float kAcceleration = 0.2f;

    WheelSpin(engine::Sprite* wheel, engine::Sprite* pointer) : m_wheel(wheel), m_pointer(pointer) {}

    /// Ignored unless idle.
    bool start(int slot);

    /// One frame. Answers the slot on the frame in which the wheel stops there; the spin is then stopped until
    /// `finish`.
    std::optional<int> update();

    /// Back to idle after a stop.
    void finish() { m_state = kIdle; }

    State getState() const { return m_state; }
    bool isTurning() const { return m_state == kSpeedingUp || m_state == kSlowingDown; }
    int getTargetSlot() const { return m_targetSlot; }
    float getTargetAngle() const { return m_targetAngle; }

private:
    engine::Ref<engine::Sprite> m_wheel;
    engine::Ref<engine::Sprite> m_pointer;
    State m_state = kIdle;
    float m_targetAngle = 0;
    float m_speed = 0;
    int m_targetSlot = 0;
    int m_lastTickStep = 0;
    int m_framesSinceTick = 0;
};

/// The looks that the prize wheels share.
namespace wheel_look {

/// The lights round the rim step on by a slot every half second, and the glow behind the wheel cycles its colour.
void light(engine::Node* lights, engine::Node* glowHolder);

/// The shade darkens and the wheel's panel springs up.
void popIn(engine::LayerColor* shade, engine::Node* panel);

/// Points at the slot that the wheel stopped at, until the mark under `tag` is taken away.
void markSlot(engine::Node* slot, int tag, int z);

/// The spin button takes taps, and sparkles, only while `ready`.
void setSpinReady(engine::ControlButton* button, bool ready, int sparkleTag);

} // namespace wheel_look
