#pragma once

#include "ui/fly/FlyIcon.h"

/// The second half of an icon's way: a damped spring pulls it to its target.
class PopFlyTwoPos : public FlyIcon {
public:
    PopFlyTwoPos(engine::Node* batch, engine::Vec2 start, engine::Vec2 target, std::string_view frameName, int type,
                 int amount);

    void setExSpedd(engine::Vec2 speed) { velocity = speed; }
    void setInitSpeed(engine::Vec2 speed);

    void update();
    bool isAlive() const { return m_alive; }

private:
    engine::Vec2 m_target;
    bool m_alive = true;
};
