/*
 * Checks node transforms, drawing order, opacity and the mapping from frame to window against
 * worked numbers. Drawing is judged by the quads collected in a DrawList, so no real output is
 * needed.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/engine/Stage.h"

using namespace engine;

TEST(Nodes, TurnClockwiseAndMirrorAroundTheirAnchor)
{
    Node* parent = addToScene();
    parent->setContentSize({20, 10});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(100, 100);
    Node* child = Node::create();
    child->setPosition(20, 5);
    parent->addChild(child);

    // The anchor lies at (10, 5) in the parent, so the child is 10 to its right and starts at
    // (110, 100). Turning 450 degrees equals 90 clockwise, and with scale 2 it lands 20 below, at
    // (100, 80).
    for (const auto& [degrees, scale, place] :
         {std::tuple{0.0f, 1.0f, Vec2{110, 100}}, {450, 2, {100, 80}}, {0, -1, {90, 100}}}) {
        parent->setRotation(degrees);
        parent->setScaleX(scale);
        EXPECT_LT(distance(child->getWorldPosition(), place), 0.001f) << degrees;
        EXPECT_LT(distance(parent->convertToNodeSpace(place), child->getPosition()), 0.001f) << degrees;
        // The angle must come back as set, 450 and not 90.
        EXPECT_EQ(parent->getRotation(), degrees);
    }
    // A zero scale cannot be inverted, so the hit test must answer false.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

TEST(Nodes, AreDrawnByOrderThenArrivalAndFadeOnlyWhereTheyCascade)
{
    LayerColor* parent = addToScene<LayerColor>(kBlack, 51);
    // The extreme orders would overflow a comparison done by subtraction. The two zeros keep their
    // order of arrival, and the negative order draws before the parent itself.
    for (const auto& [opacity, zOrder] : {std::pair{250, INT_MAX}, {100, 0}, {150, 0}, {5, INT_MIN}})
        parent->addChild(LayerColor::create(kBlack, opacity), zOrder);
    const auto drawnOpacities = [] {
        DrawList list(director().getWindowSize());
        director().draw(list);
        std::vector<int> opacities;
        for (const DrawList::Quad& quad : list.getQuads())
            opacities.push_back(quad[0].color.a);
        return opacities;
    };

    EXPECT_THAT(drawnOpacities(), testing::ElementsAre(5, 51, 100, 150, 250));
    parent->setCascadeOpacity(true);
    // The parent's 51 of 255 is one fifth, so 5, 100, 150 and 250 become 1, 20, 30 and 50.
    EXPECT_THAT(drawnOpacities(), testing::ElementsAre(1, 51, 20, 30, 50));
}

TEST(Director, TheWindowKeepsItsHeightAndAReshapedFrameGetsBars)
{
    director().setFrameSize({2560, 1280});
    director().setDesignSize({960, 640});
    EXPECT_EQ(director().getWindowSize(), (Size{1280, 640}));
    // The frame is twice the window's size and its y runs down: 200 / 2 = 100 and 640 - 80 / 2 =
    // 600.
    EXPECT_EQ(director().convertToWindow({200, 80}), (Vec2{100, 600}));

    director().setFrameSize({640, 640});
    // The window stays 1280 by 640, so it is drawn at half size, 320 high, with bars of (640 -
    // 320) / 2 = 160.
    EXPECT_EQ(director().getViewport(), (Rect{{0, 160}, {640, 320}}));
    EXPECT_EQ(director().convertToWindow({50, 180}), (Vec2{100, 600}));
}
