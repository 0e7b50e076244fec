#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Shakes its node about where it stood: each frame a new random offset of up to `strength` on each axis. Stopping it
/// puts the node back.
class Shake : public engine::Action {
public:
    static Shake* create(float duration, engine::Vec2 strength);

    Shake(float duration, engine::Vec2 strength) : Action(duration), m_strength(strength) {}

    void update(float progress) override;

protected:
    void onStart() override;
    void onStop() override;

private:
    engine::Vec2 m_strength;
    engine::Vec2 m_start;
};
