#pragma once

#include "engine/scene/Director.h"

/// Puts a popup in front of the running scene, if there is one, and answers the popup.
template <class Popup>
Popup* addToRunningScene(Popup* popup, int zOrder = 0)
{
    if (engine::Scene* scene = engine::director().getRunningScene())
        scene->addChild(popup, zOrder);
    return popup;
}
