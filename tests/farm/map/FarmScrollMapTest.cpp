#include "engine/input/TouchDispatcher.h"
#include "engine/input/WheelPinch.h"
#include "engine/scene/Scene.h"
#include "farm/map/CFarmScrollMap.h"
#include "tests/support/engine/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// What the map heard, in order: "click", "double".
class Listener : public CFarmScrollMapDelegate {
public:
    void scrollViewDidScroll(CFarmScrollMap* /*view*/) override {}
    void scrollViewDidZoom(CFarmScrollMap* /*view*/) override {}
    void onClick(Vec2 /*location*/) override { heard.emplace_back("click"); }
    void onDoubleClick(Vec2 /*location*/) override { heard.emplace_back("double"); }

    std::vector<std::string> heard;
};

/// A 400 x 300 view onto 1000 x 800 points, zoomable from 0.5 to 2, at the origin of the window.
class FarmScrollMap : public testing::Test {
protected:
    FarmScrollMap()
    {
        runEmptyScene();
        map = addToScene<CFarmScrollMap>(Size{400, 300}, nullptr);
        map->setContentSize({1000, 800});
        map->setMinZoomScale(0.5f);
        map->setMaxZoomScale(2.0f);
        map->setDelegate(&listener);
        map->setContentOffset({-300, -250});
        runFrames(1);
    }

    ~FarmScrollMap() override { runEmptyScene(); }

    static void down(int id, Vec2 at) { touchDispatcher().touchBegan(id, at); }
    static void move(int id, Vec2 to) { touchDispatcher().touchMoved(id, to); }
    static void up(int id, Vec2 at) { touchDispatcher().touchEnded(id, at); }

    Listener listener;
    CFarmScrollMap* map = nullptr;
};

TEST_F(FarmScrollMap, QuickTapsAlternateBetweenTapAndDoubleTap)
{
    tapAt({200, 150});
    runFrames(2);
    tapAt({203, 152});
    runFrames(2);
    tapAt({201, 150});
    EXPECT_THAT(listener.heard, ElementsAre("click", "double", "click"));

    // Once the double-tap time has gone, a tap nearby is a tap again.
    runSeconds(0.3);
    tapAt({200, 150});
    EXPECT_THAT(listener.heard, ElementsAre("click", "double", "click", "click"));
}

TEST_F(FarmScrollMap, ASlowDragPansWithoutTapping)
{
    // Steps of one point each: none is long enough alone, but together they are.
    down(0, {200, 150});
    for (int i = 1; i <= 60; ++i) {
        move(0, {200 + static_cast<float>(i), 150});
        runFrames(1);
    }
    up(0, {260, 150});
    EXPECT_GT(map->getContentOffset().x, -300 + 40);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(FarmScrollMap, AThirdFingerIsRefusedAndThePinchGoesOn)
{
    down(0, {150, 150});
    down(1, {250, 150});
    down(2, {200, 100});
    EXPECT_EQ(map->getTouchCount(), 2);

    // The two fingers spread to twice their distance: the zoom doubles, up to its limit of 2.
    for (int i = 1; i <= 10; ++i) {
        move(0, {150 - 5.0f * i, 150});
        move(1, {250 + 5.0f * i, 150});
        runFrames(1);
    }
    EXPECT_FLOAT_EQ(map->getZoomScale(), 2.0f);
    up(2, {200, 100});
    EXPECT_EQ(map->getTouchCount(), 2);
    up(0, {100, 150});
    up(1, {300, 150});
    EXPECT_TRUE(listener.heard.empty());

    // A zoom beyond 0.8 of the largest springs back to it.
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(map->getZoomScale(), 1.6f);
}

TEST_F(FarmScrollMap, APinchZoomsAroundWhereItsFingersCameDown)
{
    // Panning sideways only, a finger moving up pans nothing: what moves the map is the zoom alone.
    map->setDirection(kFarmScrollHorizontal);
    const Vec2 centre{200, 150};
    const Vec2 underCentre = (centre - map->getContentOffset()) / map->getZoomScale();
    down(0, {200, 100});
    down(1, {200, 200});
    for (int i = 1; i <= 10; ++i) {
        move(1, {200, 200 + 8.0f * static_cast<float>(i)});
        runFrames(1);
    }
    EXPECT_FLOAT_EQ(map->getZoomScale(), 1.8f);
    const Vec2 nowAt = map->getContentOffset() + underCentre * map->getZoomScale();
    EXPECT_NEAR(nowAt.x, centre.x, 0.01);
    EXPECT_NEAR(nowAt.y, centre.y, 0.01);
}

TEST_F(FarmScrollMap, TheMouseWheelZoomsAroundThePointer)
{
    // One notch spreads its two fingers by little more than a point, which must still zoom.
    WheelPinch wheel(10);
    wheel.turn({200, 150}, 1);
    for (int i = 0; i < 20; ++i) {
        wheel.update();
        runFrames(1);
    }
    EXPECT_GT(map->getZoomScale(), 1.05f);
    EXPECT_LT(map->getZoomScale(), 1.2f);
    EXPECT_EQ(map->getTouchCount(), 0);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(FarmScrollMap, OffsetsAndZoomsStayInsideTheirLimits)
{
    map->setContentOffset({100, 100});
    EXPECT_EQ(map->getContentOffset(), (Vec2{0, 0}));
    map->setContentOffset({-5000, -5000});
    EXPECT_EQ(map->getContentOffset(), (Vec2{400 - 1000, 300 - 800}));

    map->setZoomScale(5);
    EXPECT_FLOAT_EQ(map->getZoomScale(), 2);
    map->setZoomScale(0.1f);
    EXPECT_FLOAT_EQ(map->getZoomScale(), 0.5f);
    EXPECT_EQ(map->getContentOffset(), (Vec2{400 - 500, 300 - 400}));
}

TEST_F(FarmScrollMap, AFlingGlidesOnAndStops)
{
    down(0, {300, 150});
    for (int i = 1; i <= 5; ++i) {
        move(0, {300 - 20.0f * i, 150});
        runFrames(1);
    }
    up(0, {200, 150});
    const float released = map->getContentOffset().x;
    runFrames(10);
    EXPECT_LT(map->getContentOffset().x, released);
    runSeconds(2);
    EXPECT_FALSE(map->isMoving());
}

} // namespace
