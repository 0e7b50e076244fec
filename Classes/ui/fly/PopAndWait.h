#pragma once

#include "ui/fly/FlyIcon.h"

/// The first half of an icon's way: it bursts out, falls, bounces to rest and waits a moment; or it is thrown.
class PopAndWait : public FlyIcon {
public:
    PopAndWait(engine::Node* batch, engine::Vec2 start, std::string_view frameName, int type, int amount);

    /// Makes it a throw, which knows no floor and ends after a few steps.
    void setForZons();

    void update();
    bool isDone() const { return m_state == State::Done; }

    bool throwMode = false;

private:
    enum class State { Popping, Waiting, Done };

    void stepThrow();
    void stepBurst();

    State m_state = State::Popping;
    float m_floor;
    int m_steps = 0;
    int m_stepLimit;
    float m_damping = 1;
};
