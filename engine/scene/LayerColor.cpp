/*
 * Fills a layer's whole content area with one quad in the colour and opacity that the draw state
 * has worked out.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/DrawList.h"

namespace engine {

LayerColor* LayerColor::create(Color color, uint8_t opacity, Size size)
{
    LayerColor* layer = create(color, opacity);
    // Replaces the window's size, which the Layer constructor has set.
    layer->setContentSize(size);
    return layer;
}

LayerColor::LayerColor(Color color, uint8_t opacity)
{
    setColor(color);
    setOpacity(opacity);
}

void LayerColor::draw(DrawList& list, const DrawState& state)
{
    list.addQuad({.color = state.color, .opacity = state.opacity, .gray = isGray()},
                 cornersOf({{}, Node::getContentSize()}, state.toWorld));
}

} // namespace engine
