#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Turns a mouse wheel into two fingers that glide apart or together around the pointer. In the end they are
/// cancelled, not lifted, so that a button under one of them is not pressed.
class WheelPinch {
public:
    /// The fingers are this touch and the next.
    explicit WheelPinch(int firstTouchId) : m_firstTouchId(firstTouchId) {}

    /// Notches away from the player spread the fingers.
    void turn(Vec2 pointer, float notches);

    /// Once for each update of the game.
    void update();
    void stop();

private:
    int m_firstTouchId;
    Vec2 m_center;
    float m_firstReach = 0;
    float m_reach = 0; ///< From the centre to either finger.
    float m_wantedReach = 0;
    int m_updatesLeft = 0;
};

} // namespace engine
