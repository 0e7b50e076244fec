#pragma once

#include "engine/scene/Layer.h"

/// What the two fly layers share: a batch for the icons of "fly_effect.plist", and an update every frame.
class FlyLayer : public engine::Layer {
protected:
    FlyLayer();

    engine::Node* batch() const { return m_batch; }

private:
    engine::Ref<engine::Node> m_batch;
};
