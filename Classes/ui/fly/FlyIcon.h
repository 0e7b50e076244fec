#pragma once

#include "engine/scene/Sprite.h"

/// What a flying icon stands for.
enum FlyType : int { kFlyChips = 1, kFlyGems = 2, kFlyExp = 3, kFlyProduct = 4 };

/// An icon on its way, first popping and then flying. It moves one step a frame, and shows for as long as it lives.
class FlyIcon {
public:
    FlyIcon(engine::Node* batch, engine::Vec2 start, std::string_view frameName, int type, int amount);
    FlyIcon(const FlyIcon&) = delete;
    ~FlyIcon() { m_sprite->removeFromParent(); }

    engine::Vec2 getPosition() const { return m_sprite->getPosition(); }

    const int type;
    const int amount;
    engine::Vec2 velocity;
    engine::Vec2 acceleration;
    bool rotate = true; ///< Whether it turns with its heading.

protected:
    /// From 0 up to 1.
    static float chance();

    void setPosition(engine::Vec2 position) { m_sprite->setPosition(position); }
    void followVelocity();

private:
    engine::Ref<engine::Sprite> m_sprite;
};
