/*
 * Gives a scene the window's size at construction and adds its optional first layer.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene(Node* layer)
{
    setContentSize(director().getWindowSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    addChild(layer);
}

} // namespace engine
