#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour, at its opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color color = kBlack, uint8_t opacity = 0)
    {
        return engine::create<LayerColor>(color, opacity);
    }
    static LayerColor* create(Color color, uint8_t opacity, Size size);

    explicit LayerColor(Color color = kBlack, uint8_t opacity = 0);

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

} // namespace engine
