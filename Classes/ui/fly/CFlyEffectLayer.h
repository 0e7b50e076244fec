/*
 * Hands thrown icons to a control that it steps once a frame and that draws into the base layer's
 * batch. The delegate passed with a throw hears of arrivals.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "ui/fly/FlyLayer.h"
#include "ui/fly/PopFlyControl.h"

/// A slot screen's layer for the stars and products that are thrown from the reels to their counters.
class CFlyEffectLayer : public FlyLayer {
public:
    static CFlyEffectLayer* createLayer() { return engine::create<CFlyEffectLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    void flyWithExp(int type, engine::Vec2 from, engine::Vec2 to, engine::Vec2 velocity, engine::Vec2 acceleration,
                    int amount, CFlyDelegate* delegate)
    {
        flyWithType(type, "exp_star.png", from, to, velocity, acceleration, amount, delegate);
    }

    void flyWithType(int type, std::string frameName, engine::Vec2 from, engine::Vec2 to, engine::Vec2 velocity,
                     engine::Vec2 acceleration, int amount, CFlyDelegate* delegate)
    {
        // The values follow the order of Throw's fields, so reordering those fields breaks this
        // call.
        m_control.genFly({from, to, amount, type, velocity, acceleration, std::move(frameName)}, delegate);
    }

    void update(float) override { m_control.update(); }

private:
    // The base constructor has already made the batch when this initialiser asks for it.
    PopFlyControl m_control{batch()};
};
