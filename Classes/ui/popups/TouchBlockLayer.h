#pragma once

#include "engine/scene/Layer.h"

/// The base of modal screens: it takes every touch that its own buttons leave, so nothing below it reacts.
class TouchBlockLayer : public engine::Layer {
public:
    static TouchBlockLayer* create() { return engine::create<TouchBlockLayer>(); }

    TouchBlockLayer() { setTouchEnabled(true); }

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
};
