/*
 * Plays the collection event's screen and its stands on the farm through real taps, drags and
 * clock jumps. The first group opens the screen at the farmer's stand with a known count and a
 * known stock of bread, then compares stepper, warehouse, chips and progress before and after a
 * hand-in. The second group sets a date, lets the events be chosen for it and builds the farm
 * scene, so that the map shows the stands of that date. Both groups work on the game's shared
 * singletons, so expected balances are written as differences from values read just before the
 * action.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/collection/CActivityCollectionLayer.h"
#include "events/collection/CFarmActivityExtraSystem.h"
#include "events/collection/CFarmActivityFunc.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/collection/CFarmBuildingActivityNPC.h"
#include "farm/map/CFarmMap.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// On the tests' first day the main event runs at the farmer's stand: bread (17 coins a unit) and eggs count, and the
// thresholds 1000, 2500, 4500 and 7000 pay 15 of product 1003, 100,000 chips, 10 gems and 300,000 chips.
constexpr int kFarmerStand = 46;
constexpr int kBread = 2001;
// One loaf moves the event's count by 17, so 100 loaves add 1700. The hand-in tests derive their
// expected counts from this value.
constexpr int kBreadValue = 17;
constexpr int kReward1 = 1003;
constexpr int kNotCollected = 2002;

class CollectionScreen : public PlayTest {
protected:
    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }
    static CGameData& player() { return *CGameData::data(); }
    static CFarmActivityFunc& stands() { return *CFarmActivityFunc::config(); }
    // Reads the count from the event system and not from the screen, so a label that shows the
    // right text cannot hide a wrong stored value.
    static int count() { return stands().getActivityCompleteProductNum(kFarmerStand); }

    /// The main event holds `counted`, the warehouse `bread` loaves, and the screen is open with bread in the box.
    void openWithBread(int counted, int bread)
    {
        startRules(R"({"level": "20"})");
        // The thresholds, rewards and product values used below belong to this one event. If
        // another one ran on the first day, the test stops here and does not fail later with
        // confusing numbers.
        ASSERT_EQ(CFarmActivitySystem::config()->getFarmObjectType(), kFarmerStand);
        // Count and stock are set before the screen opens, so it starts from them. The bread goes
        // into the box last, once the opening has had its 1.2 seconds.
        stands().addActivityCompleteProductNum(kFarmerStand, counted);
        warehouse().addResWithFID(kBread, bread, false, false);
        screen = CActivityCollectionLayer::popLayer(kFarmerStand);
        ASSERT_NE(screen, nullptr);
        wait(1.2);
        screen->addProduct(kBread);
    }

    MyControlStepper& stepper() const { return *screen->getStepper(); }

    // Null until openWithBread has run, so a test calls that first.
    CActivityCollectionLayer* screen = nullptr;
};

TEST_F(CollectionScreen, TheStepperOffersWhatStillCountsUpToWhatTheWarehouseHolds)
{
    // Opens with nothing counted and no bread. Each case below then sets its own state on the same
    // open screen.
    openWithBread(0, 0);
    warehouse().addResWithFID(kNotCollected, 10, false, false);
    struct Case {
        int counted, bread, product, offered;
    };
    // At 6900 there are 100 left to 7000: five loaves give 85 and six give 102, so six are offered
    // although 60 are in stock. With only 3 loaves the stock is the limit. No stock, a full count
    // and a product that the event does not collect all give -1.
    for (auto [counted, bread, product, offered] : {Case{6900, 60, kBread, 6}, // ceil(100 / 17)
                                                    Case{6900, 3, kBread, 3}, Case{0, 0, kBread, -1},
                                                    Case{7000, 60, kBread, -1}, Case{0, 60, kNotCollected, -1}}) {
        SCOPED_TRACE(testing::Message() << counted << " " << bread << " " << product);
        // Adds the difference to reach the wanted count, which may be negative: going from 6900 to
        // 0 adds -6900.
        stands().addActivityCompleteProductNum(kFarmerStand, counted - count());
        // Empties the stock first, so that the next line sets an exact number and does not add to
        // the previous case's loaves.
        warehouse().delectResWithFID(kBread, warehouse().getResNumWithFID(kBread), true);
        warehouse().addResWithFID(kBread, bread, false, false);
        // Choosing the product again makes the stepper take up the count and stock that were just
        // changed behind the screen.
        screen->addProduct(product);
        EXPECT_EQ(stepper().getMaximumValue(), offered);
        EXPECT_EQ(stepper().getValue(), offered);
        EXPECT_EQ(screen->getContributeButton()->isEnabled(), offered > 0);
    }
}

TEST_F(CollectionScreen, RewardMarkersShowPlainAmountsAndFarmCoinsInThousands)
{
    openWithBread(0, 0);
    std::vector<std::string> amounts;
    for (const auto& marker : screen->getRewardNodes()) {
        amounts.push_back(marker->getLabel()->getText());
        // A long amount such as 100000 has to fit within its bubble's width.
        EXPECT_LE(marker->getLabel()->getBoundingBox().size.width, marker->getBubble()->getContentSize().width);
    }
    EXPECT_THAT(amounts, testing::ElementsAre("15", "100000", "10", "300000"));
    const Ref<CActivityCollectionRewardNode> coins =
        CActivityCollectionRewardNode::create({.type = kResTypeFarmCoins, .amount = 25'500});
    // 25,500 is cut to whole thousands and not rounded up, while chips are written out in full, as
    // 100000 above shows.
    EXPECT_EQ(coins->getLabel()->getText(), "25K");
}

TEST_F(CollectionScreen, HandingInPaysEveryThresholdPassedOnceAndKeepsItOverARestart)
{
    openWithBread(900, 100);
    shot("collection_screen");
    const int64_t chips = player().getCoins();
    const int reward = warehouse().getResNumWithFID(kReward1);
    // Reaching 7000 from 900 would take 359 loaves, so the stock of 100 is the limit and the
    // stepper starts at all of it.
    ASSERT_EQ(stepper().getValue(), 100);

    // 900 + 1700 passes 1000 and 2500; the second tap of a double tap finds the box empty.
    ASSERT_TRUE(play("tap onContribute"));
    // Calls the handler directly as the second tap. If the box were not emptied by the first, this
    // would take bread or pay once more.
    screen->onContribute();
    wait(1);
    EXPECT_EQ(count(), 900 + 100 * kBreadValue);
    EXPECT_EQ(warehouse().getResNumWithFID(kBread), 0);
    EXPECT_EQ(warehouse().getResNumWithFID(kReward1), reward + 15);
    EXPECT_EQ(player().getCoins(), chips + 100000);
    // Markers count from 0: index 1 is the threshold of 2500, which 2600 has passed, and index 2
    // is 4500, which it has not. The progress label therefore aims at 4500 next.
    EXPECT_TRUE(screen->getRewardNodes()[1]->isReached());
    EXPECT_FALSE(screen->getRewardNodes()[2]->isReached());
    ASSERT_TRUE(play("expect text m_labelProgress 2600/4500"));

    // What was stored holds both sides of the trade.
    restart();
    EXPECT_EQ(count(), 2600);
    EXPECT_EQ(player().getCoins(), chips + 100000);
    EXPECT_EQ(warehouse().getResNumWithFID(kReward1), reward + 15);
    warehouse().addResWithFID(kBread, 10, false, false);
    screen->addProduct(kBread);
    // Ten more loaves bring 2600 to 2770, which is still below 4500. Chips and product 1003 must
    // stay as they were, or the thresholds of 1000 and 2500 would have been paid again after
    // loading.
    screen->onContribute();
    EXPECT_EQ(count(), 2600 + 10 * kBreadValue);
    EXPECT_EQ(player().getCoins(), chips + 100000);
    EXPECT_EQ(warehouse().getResNumWithFID(kReward1), reward + 15);
}

TEST_F(CollectionScreen, AScreenLeftOpenPastTheEventsEndTakesAndPaysNothing)
{
    openWithBread(900, 100);
    const int64_t chips = player().getCoins();
    const int reward = warehouse().getResNumWithFID(kReward1);
    ASSERT_TRUE(screen->getContributeButton()->isEnabled());
    // Lands one second past the end time, since the event still runs during its last second.
    jump(static_cast<double>(stands().getActivityEndTime(kFarmerStand) - CGameConfig::getCurrentTime() + 1));
    wait(0.3);
    EXPECT_FALSE(screen->getContributeButton()->isEnabled());
    // The handler is called past the disabled button, first with the bread that was chosen while
    // the event ran and then with bread chosen after its end. Neither may take the 100 loaves,
    // which would otherwise pass 1000 and 2500 and pay for both.
    screen->onContribute();
    screen->addProduct(kBread);
    screen->onContribute();
    EXPECT_EQ(warehouse().getResNumWithFID(kBread), 100);
    EXPECT_EQ(player().getCoins(), chips);
    EXPECT_EQ(warehouse().getResNumWithFID(kReward1), reward);

    // The stand opens nothing more until an event of its own runs again.
    ASSERT_TRUE(play("tap onClose \n await gone CActivityCollectionLayer"));
    EXPECT_EQ(CActivityCollectionLayer::popLayer(kFarmerStand), nullptr);
}

TEST_F(CollectionScreen, ASaveArrivingUnderTheScreenIsWhatTheNextHandInCountsFrom)
{
    openWithBread(900, 100);
    // Replaces count and stock while the screen is open: 2400 counted and 20 loaves in place of
    // 900 and 100. No product is chosen again, so the screen has to follow the new save by itself.
    changeSave(R"({"farmActivityData": {"CollectNum": "2400"}, "warehouseData": {"product": {"2001": "20"}}})");
    wait(0.3);
    ASSERT_TRUE(play("expect text m_labelProgress 2400/2500"));
    EXPECT_EQ(stepper().getValue(), 20);
    const int64_t chips = player().getCoins();
    const int reward = warehouse().getResNumWithFID(kReward1);
    // 2400 + 340 gives 2740, which passes only 2500. Counting from the old 900 would give 1240,
    // pass 1000 and pay product 1003 instead, which the last check would catch.
    screen->onContribute();
    EXPECT_EQ(count(), 2400 + 20 * kBreadValue);
    EXPECT_EQ(player().getCoins(), chips + 100000) << "only the threshold of 2500 is passed";
    EXPECT_EQ(warehouse().getResNumWithFID(kReward1), reward);
}

TEST_F(CollectionScreen, DraggingAGoodFromThePickerPutsItInTheBox)
{
    openWithBread(0, 30);
    // Takes the bread out of the box again. Otherwise the check for bread at the end would hold
    // without any drag.
    screen->addProduct(-1);
    ASSERT_TRUE(play("tap onClickBox \n wait 0.3"));
    ASSERT_NE(screen->getMachineBar(), nullptr);
    shot("collection_picker");
    // The cells are layers as large as the window, so the drag starts from the bread's icon.
    Node* cell = shown("product_2001");
    ASSERT_NE(cell, nullptr);
    const Vec2 from = static_cast<CProductNode*>(cell)->getWorldRect().center();
    // The drag takes window coordinates for its start, hence the icon's world rectangle above.
    // Dropping on the box chooses the product and closes the picker.
    ASSERT_TRUE(play(fmt::format("drag {},{} m_btnBox \n wait 0.2", from.x, from.y)));
    EXPECT_EQ(screen->getChosenProduct(), kBread);
    // All 30 loaves are offered, as 30 times 17 is 510 and far below the last threshold.
    EXPECT_EQ(stepper().getValue(), 30);
    EXPECT_EQ(screen->getMachineBar(), nullptr);
}

TEST_F(CollectionScreen, ThePickersCellsStayInTheWindow)
{
    openWithBread(0, 30);
    screen->addProduct(-1);
    ASSERT_TRUE(play("tap onClickBox \n wait 0.3"));
    const CFarmMachineBar* bar = screen->getMachineBar();
    ASSERT_NE(bar, nullptr);
    // The top row of cells rises above the bar's wood; neither may leave the window.
    const Rect window{{0, 0}, director().getWindowSize()};
    int pictures = 0;
    // Only sprites are measured. The cells themselves are layers as large as the window and would
    // say nothing about where the pictures are.
    for (const auto& child : bar->getChildren())
        if (dynamic_cast<const Sprite*>(child.get())) {
            const Rect box = child->getWorldBoundingBox();
            // Two opposite corners are enough, because the bounding box is upright and the window
            // is a plain rectangle.
            EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()}))
                << box.left() << "," << box.bottom() << " to " << box.right() << "," << box.top();
            ++pictures;
        }
    // Without this the test would pass on a bar with no pictures, since the loop would check
    // nothing.
    EXPECT_GT(pictures, 2);
}

class ActivityStand : public PlayTest {
protected:
    // The clock is set after the rules have started, so the main event is chosen again for the new
    // date. This has to happen before the farm scene is created, as the tests expect its map to
    // show that date's stands.
    void openFarm(std::string_view clock)
    {
        CGameConfig::setIsCloseGameGuide(true);
        startRules();
        setClock(clock);
        CFarmActivitySystem::config()->checkFarmActivity();
        director().replaceScene(Scene::create(CFarmLayer::create("normal")));
        wait(1);
    }
};

TEST_F(ActivityStand, EachRunningEventHasItsStandAndABubbleThatOpensItsScreen)
{
    openFarm("2027-03-22 12:00:00"); // the egg hunt at the rabbit's stand, breakfast at the cook's
    const int egg = CFarmActivitySystem::config()->getFarmObjectType();
    const int soup = CFarmActivityExtraSystem::config()->getFarmObjectType();
    ASSERT_EQ(CFarmActivitySystem::config()->getActivityType(), 6);
    CFarmMap* map = CFarmMap::getInstance();
    // The farmer's own event does not run on this date, so the map has no object for his stand.
    EXPECT_EQ(map->getFarmObject(kFarmerStand), nullptr);
    std::vector<Size> keepers;
    for (auto [type, icon] : {std::pair{egg, "common_icon_easteregg.png"}, {soup, "ui_icon_giftpackage.png"}}) {
        SCOPED_TRACE(type);
        auto* stand = dynamic_cast<CFarmBuildingActivityNPC*>(map->getFarmObject(type));
        ASSERT_NE(stand, nullptr);
        const Node* keeper = stand->getAniNode() ? stand->getAniNode()->getNodeByName("figure") : nullptr;
        ASSERT_NE(keeper, nullptr);
        // The world size includes the scale of the stand above the keeper, so the two can be
        // compared as they appear on the map.
        keepers.push_back(keeper->getWorldBoundingBox().size);
        EXPECT_EQ(stand->getIcon()->getFrame(), spriteFrames().getPicture(icon));
        const Vec2 bubble = stand->getBubble()->convertToWorldSpace(stand->getBubble()->getContentSize().center());
        // The collision check expects a point in the space of the stand's parent, so the bubble's
        // centre goes through world space first. A point 500 away on both axes must miss.
        EXPECT_TRUE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble)));
        EXPECT_FALSE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble + Vec2{500, 500})));
        ASSERT_TRUE(play(fmt::format("tap object:{} \n await shown CActivityCollectionLayer \n wait 1.2", type)));
        EXPECT_EQ(CActivityCollectionLayer::getInstance()->getObjectType(), type);
        // Closed before the next stand is tapped, or waiting for the screen would succeed at once
        // on the one still open.
        ASSERT_TRUE(play("tap onClose \n await gone CActivityCollectionLayer"));
    }
    // The cook's stand is scaled to half and the rabbit's is not; both keepers stand as large on the map.
    EXPECT_NEAR(keepers[1].width / keepers[0].width, 1, 0.05);
    EXPECT_NEAR(keepers[1].height / keepers[0].height, 1, 0.05);

    // When the egg hunt ends, its stand steps aside: no bubble, no tap.
    auto* stand = dynamic_cast<CFarmBuildingActivityNPC*>(map->getFarmObject(egg));
    // The bubble's place is taken while the stand is still up. The same spot was a hit in the loop
    // above, so a miss after the jump is due to the event's end.
    const Vec2 bubble = stand->getBubble()->convertToWorldSpace(stand->getBubble()->getContentSize().center());
    jump(static_cast<double>(CFarmActivitySystem::config()->getActivityEndTime() - CGameConfig::getCurrentTime() + 1));
    wait(1.2);
    EXPECT_FALSE(stand->isVisible());
    EXPECT_FALSE(stand->checkForCollision(stand->getParent()->convertToNodeSpace(bubble)));
}

TEST_F(ActivityStand, TheFarmersKeeperWavesAndBobsByTurns)
{
    openFarm("2027-03-10 12:00:00");
    auto* stand = dynamic_cast<CFarmBuildingActivityNPC*>(CFarmMap::getInstance()->getFarmObject(kFarmerStand));
    ASSERT_NE(stand, nullptr);
    neanim::NEAnimNode* keeper = stand->getAniNode();
    ASSERT_NE(keeper, nullptr);
    // Neither animation loops: each end starts the other.
    for (const char* next : {"Animation_zhaoshou", "Animation_xunhuan", "Animation_zhaoshou"}) {
        SCOPED_TRACE(next);
        // At most 200 frames are given for each change. If an animation ended without starting the
        // other, the loop would run out and the check below would fail. The three names in a row
        // require a change in both directions.
        for (int frames = 0; frames < 200 && !keeper->isPlayingAnimation(next); ++frames)
            step();
        EXPECT_TRUE(keeper->isPlayingAnimation(next));
    }
}

TEST_F(ActivityStand, UnderTheWinterEventNoStandStandsAndTheFarmWearsSnow)
{
    openFarm("2027-12-20 12:00:00");
    ASSERT_EQ(CFarmActivitySystem::config()->getActivityType(), CFarmActivitySystem::kSeasonalType);
    CFarmMap* map = CFarmMap::getInstance();
    // Both events are asked for their stand, as the winter event has to keep the extra event's
    // stand off the map too.
    for (int type :
         {CFarmActivitySystem::config()->getFarmObjectType(), CFarmActivityExtraSystem::config()->getFarmObjectType()})
        EXPECT_EQ(map->getFarmObject(type), nullptr) << type;
    EXPECT_EQ(CGameConfig::getBackMusicFile(CGameConfig::kFarmMusic), "farm_chris.mp3");
    EXPECT_EQ(CGameConfig::getBackMusicFile(CGameConfig::kLobbyMusic), "hall_chris.mp3");
    shot("farm_in_winter");
    ASSERT_TRUE(play("wait 1 \n print stats"));
}

} // namespace
