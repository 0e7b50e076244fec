/*
 * Throws pictures across the scene and checks where they land, what they report and that they go
 * away again. Several tests count the scene's nodes before and after, so a picture left behind
 * shows as a difference. Time moves by step and wait, which lets a check sit shortly before or
 * after an arrival.
 */
#include "core/GameUtils.h"
#include "engine/base/Text.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/CTipUpdateNode.h"
#include "ui/fly/CFarmConsumeResEffect.h"
#include "ui/fly/CFlyEffectLayer.h"
#include "ui/fly/CFlyEffectLayer2.h"

using namespace engine;

namespace {

class FlyEffects : public PlayTest {
protected:
    FlyEffects() { startRules(R"({"warehouseData": {"level": "1"}})"); }

    static int nodeCount() { return drive::countNodes(*director().getRunningScene()); }
};

// Records each arrival with its type and amount. The throws get a pointer to it, so it has to
// outlive them.
struct Arrivals : CFlyDelegate {
    void onFlyOver(int type, int amount) override { heard.emplace_back(type, amount); }

    std::vector<std::pair<int, int>> heard;
};

TEST_F(FlyEffects, OverlappingThrowsKeepTheirOwnPicturesAndCounters)
{
    auto* layer = addToScene<CFlyEffectLayer>();
    Arrivals arrivals;
    const Vec2 starCounter{100, 600};
    const Vec2 productCounter{900, 100};
    layer->flyWithExp(kFlyExp, {500, 300}, starCounter, {0, 5}, {0, -0.3f}, 7, &arrivals);
    layer->flyWithType(kFlyProduct, "fly_product_1.png", {500, 300}, productCounter, {0, 5}, {0, -0.3f}, 2, &arrivals);

    // The two pictures differ in width, which tells them apart within the batch. Each frame
    // overwrites the place, so what remains is the last one seen before the picture went.
    std::map<float, Vec2> lastPlaceByWidth;
    // Ends at the second report or after 600 frames, so a throw that never lands fails the check
    // below and does not hang the test.
    for (int frame = 0; frame < 600 && arrivals.heard.size() < 2; ++frame, step()) {
        for (const Node* icon : shown("SpriteBatch")->getChildren())
            lastPlaceByWidth[icon->getContentSize().width] = icon->getPosition();
    }
    EXPECT_THAT(arrivals.heard,
                testing::UnorderedElementsAre(std::pair<int, int>(kFlyExp, 7), std::pair<int, int>(kFlyProduct, 2)));
    ASSERT_EQ(lastPlaceByWidth.size(), 2);
    // The map is sorted by width: the first entry is the narrower picture, thrown at the star
    // counter, and the last is the product.
    EXPECT_LT(distance(lastPlaceByWidth.begin()->second, starCounter), 10);
    EXPECT_LT(distance(lastPlaceByWidth.rbegin()->second, productCounter), 10);
}

TEST_F(FlyEffects, ABurstReplacesOneNotYetStartedAndLeavesNothingBehind)
{
    auto* layer = addToScene<CFlyEffectLayer2>();
    const int empty = nodeCount();
    layer->flyAnimate(kFlyChips, 50, {});
    layer->flyAnimate(kFlyChips, 30, {200, 600});
    layer->flyAnimate(kFlyGems, 5, {400, 600});
    step();
    // No frame ran between the throws, so the 30 chips replaced the 50, while the gems, being of
    // another type, stayed: 30 + 5 = 35.
    EXPECT_EQ(nodeCount(), empty + 35);
    wait(8);
    EXPECT_EQ(nodeCount(), empty);
}

TEST_F(FlyEffects, TheWarehouseBadgeCountsArrivalsAndThenLeaves)
{
    const int empty = nodeCount();
    GameUtils::addResWithFlyEffect(1, 2, {300, 200}, true);
    const auto shownTotal = [] { return parseInt(drive::textsOf(*shown("m_labelNum")).front()); };
    // Read after the first throw has begun, because that is what brings up the badge.
    const int before = shownTotal();
    GameUtils::addResWithFlyEffect(2001, 3, {600, 200}, true);
    // Runs alongside the arrivals and must not change the badge's total. Its nodes too have to be
    // gone at the end.
    CFarmConsumeResEffect::create(std::array{1, 2}, std::array{4, 5}, {800, 400}, director().getRunningScene());
    wait(0.7);
    shot("warehouse_badge");
    // After 0.7 seconds nothing has been counted yet. At 1.2 seconds both throws have, which adds
    // 2 + 3 = 5.
    EXPECT_EQ(shownTotal(), before);
    wait(0.5);
    EXPECT_EQ(shownTotal(), before + 5);
    wait(2);
    EXPECT_EQ(nodeCount(), empty);
}

TEST_F(FlyEffects, ATipFollowsItsConditionWithOneBadge)
{
    Node* button = addToScene();
    bool due = true;
    button->addChild(CTipUpdateNode::create(
        button, [&] { return due; }, {}, CTipUpdateNode::kTaskKind));
    wait(2);
    // The tip node itself and one badge. A badge added at each check would make more.
    EXPECT_EQ(button->getChildren().size(), 2);
    due = false;
    // The badge may take a moment to go after the condition turns false, but no longer than this.
    wait(0.6);
    EXPECT_FALSE(button->getChildByName("taskBtnTips"));
}

} // namespace
