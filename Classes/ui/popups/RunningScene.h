#pragma once

#include "engine/scene/Director.h"

/// `parent`, or the running scene where that is null; null when there is neither.
inline engine::Node* parentOrRunningScene(engine::Node* parent)
{
    return parent ? parent : engine::director().getRunningScene();
}

/// Puts a popup in front of the running scene, if there is one, and answers the popup.
template <class Popup>
Popup* addToRunningScene(Popup* popup, int zOrder = 0)
{
    if (engine::Scene* scene = engine::director().getRunningScene())
        scene->addChild(popup, zOrder);
    return popup;
}
