#pragma once

#include "engine/scene/Director.h"

/// Runs a new, empty scene, and answers it.
engine::Scene* runEmptyScene();

/// Adds a new node to the running scene, starting an empty one if none runs.
template <class T = engine::Node, class... Args>
T* addToScene(Args&&... args)
{
    engine::Scene* scene = engine::director().getRunningScene();
    if (!scene)
        scene = runEmptyScene();
    T* node = engine::create<T>(std::forward<Args>(args)...);
    scene->addChild(node);
    return node;
}

void runFrames(int count);
void runSeconds(double seconds);

/// A finger that comes down and lifts at once, with no frame between.
void tapAt(engine::Vec2 point);
