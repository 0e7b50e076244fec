/*
 * Steps the engine's director by hand and sends touches to its dispatcher, without a game around
 * them.
 */
#include "tests/support/engine/Stage.h"

#include "engine/input/TouchDispatcher.h"

using namespace engine;

Scene* runEmptyScene()
{
    director().replaceScene(Scene::create());
    director().step();
    return director().getRunningScene();
}

void runFrames(int count)
{
    for (int i = 0; i < count; ++i)
        director().step();
}

void runSeconds(double seconds)
{
    // Rounds to whole frames: at 60 a second, 0.99 seconds are 59.4 frames and run 59.
    runFrames(static_cast<int>(std::lround(seconds / director().getAnimationInterval())));
}

void tapAt(Vec2 point)
{
    touchDispatcher().touchBegan(0, point);
    touchDispatcher().touchEnded(0, point);
}
