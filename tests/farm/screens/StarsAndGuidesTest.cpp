/*
 * Plays the star dialog of farm buildings and the guide popups the way a player would. Each test
 * starts the game on a small save, opens a popup, sends it taps through a play script and then
 * reads the outcome from the layer, the save or the systems behind it. The fixture's helpers read
 * stars and rows back from the nodes on screen, and a second fixture repeats two of the popups on
 * a screen of another shape.
 */
#include "farm/guide/CFarmGuideLayers.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/stars/CStarLevelLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tests/support/game/SaveText.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {

// Farm objects 11 and 4 are the first slot-machine building and the Bakery, whose stars take 3600, 21600 and 86400 s.
constexpr int kSlotBuilding = 11;
constexpr int kBakery = 4;

class StarsAndGuides : public PlayTest {
protected:
    static std::vector<bool> filledStars(std::string_view group)
    {
        std::vector<bool> filled;
        for (int i = 1; i <= 3; ++i)
            filled.push_back(
                shown(group)->getChildByTag(i)->getChildByTag(CStarLevelLayer::kFilledStarTag)->isVisible());
        return filled;
    }

    // Rows are ordered by where they stand on screen, not by the order of the node walk: sorting
    // the pairs compares the world x first, so the result runs from left to right.
    static std::vector<bool> dimRows()
    {
        std::vector<std::pair<float, bool>> rows;
        for (Node* node : drive::shownNodes())
            if (auto* row = dynamic_cast<CStarLevelEffectNode*>(node))
                rows.emplace_back(row->getWorldPosition().x, row->isDim());
        std::ranges::sort(rows);
        std::vector<bool> dim;
        dim.reserve(rows.size());
        for (const auto& [x, isDim] : rows)
            dim.push_back(isDim);
        return dim;
    }

    // The point is looked up once, before the first tap, because that tap may close the popup. No
    // step() runs in between, so the second tap reaches the game before a frame has passed.
    static void tapTwiceInOneFrame(std::string_view target)
    {
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }
};

// Ten achievement stars make one star level: 27 are two full levels and 7 of 10 towards the third,
// hence 70 percent. There is nothing to buy here, so onLevelup is gone.
TEST_F(StarsAndGuides, ASlotBuildingCountsAchievementStars)
{
    startRules(R"({"achievementData": {"machine-1": {"starNum": "27"}}})");
    auto* layer = addToRunningScene(CStarLevelLayer::create(kSlotBuilding));
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelProgressValue 7/10 \n expect gone onLevelup \n"
                     "expect shown m_labelSlotMachineDesc"));
    shot("star_level_slot");
    EXPECT_EQ(layer->getStarLevel(), 2);
    EXPECT_FLOAT_EQ(layer->getProgressPercent(), 70);
    EXPECT_EQ(filledStars("m_nodeCanLevelup"), (std::vector{true, true, false}));
    EXPECT_EQ(dimRows(), (std::vector{false, false, true}));
    ASSERT_TRUE(play("tap onClose \n await gone CStarLevelLayer"));
}

// Of the 5400 s on record, 3600 earned the first star and 1800 count towards the 18000 up to the
// second, which is 10 percent. The label shows whole hours, so half an hour reads as 0 of 5.
TEST_F(StarsAndGuides, AWorkshopSellsItsNextStarOnce)
{
    startRules(R"({"gems": "50", "machiningData": {"machining-1": {"processTime": "5400"}}})");
    auto* layer = addToRunningScene(CStarLevelLayer::create(kBakery));
    // 1800 of the 18000 s to the second star: 16200 s left, ceil(ceil(16200 / 540) x 1.5) / 10 = 4 gems.
    ASSERT_TRUE(
        play("wait 1.2 \n expect text m_labelProgressValue 0/5 hours \n expect text m_labelLevelupNeededGems 4"));
    shot("star_level_machine");
    EXPECT_EQ(layer->getStarLevel(), 1);
    EXPECT_NEAR(layer->getProgressPercent(), 10, 0.01);

    const int saves = saveCount();
    tapTwiceInOneFrame("onLevelup");
    // One price of 4 off 50; a second sale in the same frame would lower this further.
    EXPECT_EQ(save().getInt("gems"), 46);
    EXPECT_EQ(CFarmMachineSystem::config()->getMachineStarLevel(1), 2);
    // Buying a star lifts the process time to that star's threshold, here from 5400 to 21600, so
    // the time on record agrees with the star bought.
    EXPECT_EQ(save().getRecord("machiningData").getRecord("machining-1").getInt("processTime"), 21600);
    step();
    EXPECT_GT(saveCount(), saves);
    ASSERT_TRUE(play("await gone CStarLevelLayer"));
}

TEST_F(StarsAndGuides, TooFewGemsCloseTheDialogAndChangeNothing)
{
    startRules(R"({"gems": "3", "machiningData": {"machining-1": {"processTime": "5400"}}})");
    addToRunningScene(CStarLevelLayer::create(kBakery));
    ASSERT_TRUE(play("wait 1.2 \n tap onLevelup \n await gone CStarLevelLayer"));
    EXPECT_EQ(save().getInt("gems"), 3);
    EXPECT_EQ(CFarmMachineSystem::config()->getMachineStarLevel(1), 1);
}

// 90000 s lies past the last threshold of 86400. With no next star, the dialog swaps
// m_nodeCanLevelup for m_nodeFullLevel, which has three stars of its own.
TEST_F(StarsAndGuides, AFullyMasteredBuildingHidesItsDescriptions)
{
    startRules(R"({"machiningData": {"machining-1": {"processTime": "90000"}}})");
    addToRunningScene(CStarLevelLayer::create(kBakery));
    ASSERT_TRUE(play("wait 1.2 \n expect shown m_nodeFullLevel \n expect text m_labelFullLevel FULLY MASTERED! \n"
                     "expect gone m_nodeCanLevelup \n expect gone m_labelStarLevelDesc \n"
                     "expect gone m_labelSlotMachineDesc"));
    shot("star_level_full");
    EXPECT_EQ(filledStars("m_nodeFullLevel"), (std::vector{true, true, true}));
}

// The replaced row has two thresholds, and 200 s reaches both. Although there is no third to work
// towards, the dialog does not count the building as mastered: the normal group stays, without its
// button.
TEST_F(StarsAndGuides, AMachineWhoseTableEndsBeforeTheThirdStarSellsNoMore)
{
    startRules(R"({"gems": "50", "machiningData": {"machining-1": {"processTime": "200"}}})");
    Record row = recordOf(R"({"FID": "1", "Name": "Bakery", "Product": "2001", "ProductNum": "1"})");
    row.setString("LevelupNeededProcessTime", "100#200");
    CFarmMachineSystem::config()->setFarmMachineArray({row});
    addToRunningScene(CStarLevelLayer::create(kBakery));
    ASSERT_TRUE(play("wait 1.2 \n expect shown m_nodeCanLevelup \n expect gone onLevelup"));
    EXPECT_EQ(save().getInt("gems"), 50);
}

TEST_F(StarsAndGuides, AMachineWithoutBuildingShowsAnEmptyBar)
{
    startRules();
    auto* layer = addToRunningScene(CStarLevelLayer::create(-1));
    ASSERT_TRUE(play("wait 1.2 \n expect gone onLevelup"));
    EXPECT_FLOAT_EQ(layer->getProgressPercent(), 0);
    ASSERT_TRUE(play("tap onClose \n await gone CStarLevelLayer"));
}

// While one explanation is open, popLayer hands back that same layer and drops the new step and
// callback.
TEST_F(StarsAndGuides, AnExplanationOpensOnceAndCallsBackOnce)
{
    startRules();
    CGameGuideSystem::config()->setGameGuideStatusWithFID(47, 1);
    int calls = 0;
    auto* alert = CFarmGuideAlertLayer::popLayer(47, [&calls] { ++calls; });
    // Adding 10 rather than 1 would make a callback kept by mistake stand out in the total.
    EXPECT_EQ(CFarmGuideAlertLayer::popLayer(46, [&calls] { calls += 10; }), alert);
    ASSERT_TRUE(play("wait 1.2 \n expect shown m_nodeMill \n expect gone m_nodeWheatLand"));
    shot("guide_machines");
    tapTwiceInOneFrame("m_btnOK");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(47), 2);
    ASSERT_TRUE(play("await gone CFarmGuideAlertLayer"));

    CFarmGuideAlertLayer::popLayer(46, {});
    ASSERT_TRUE(play("wait 1.2 \n expect shown m_nodeWheatLand \n expect gone m_nodeMill"));
    shot("guide_resources");
    ASSERT_TRUE(play("tap onClose \n await gone CFarmGuideAlertLayer"));

    // Any other step shows the empty popup, and closing it still completes the step and calls back.
    CGameGuideSystem::config()->setGameGuideStatusWithFID(12, 1);
    CFarmGuideAlertLayer::popLayer(12, [&calls] { ++calls; });
    ASSERT_TRUE(play("wait 1.2 \n expect gone m_nodeMill \n expect gone m_nodeWheatLand \n tap onClose"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(12), 2);
}

// An early tap on onClose has no effect: the guide stays up and its step stays at 1. After a
// further 2.5 s canClose() is true, and a later tap both closes the guide and completes the step.
TEST_F(StarsAndGuides, TheMachineHowToClosesOnlyAfterItHasPlayedOnce)
{
    startRules();
    CGameGuideSystem::config()->setGameGuideStatusWithFID(CFarmMachineGuideLayer::kStep, 1);
    auto* guide = CFarmMachineGuideLayer::popLayer();
    EXPECT_EQ(CFarmMachineGuideLayer::popLayer(), guide);
    ASSERT_TRUE(play("wait 1.5"));
    shot("machine_guide");
    ASSERT_TRUE(play("tap onClose \n expect shown CFarmMachineGuideLayer"));
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(CFarmMachineGuideLayer::kStep), 1);

    ASSERT_TRUE(play("wait 2.5"));
    EXPECT_TRUE(guide->canClose());
    ASSERT_TRUE(play("wait 3 \n tap onClose \n await gone CFarmMachineGuideLayer"));
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(CFarmMachineGuideLayer::kStep), 2);
}

// The size is set once, before the first test of this suite, and removed after the last, so that
// other suites in the same process do not inherit it.
class GuidesOnA4By3Screen : public StarsAndGuides {
protected:
    static void SetUpTestSuite() { setenv("PLOWREEL_SIZE", "1024x768", 1); }
    static void TearDownTestSuite() { unsetenv("PLOWREEL_SIZE"); }
};

// The panel springs up under the finger: a tap in the frame in which the popup appears still counts.
TEST_F(GuidesOnA4By3Screen, ATapInTheFirstFrameCounts)
{
    startRules();
    CGameGuideSystem::config()->setGameGuideStatusWithFID(CFarmGuideAlertLayer::kStepResources, 1);
    int calls = 0;
    CFarmGuideAlertLayer::popLayer(CFarmGuideAlertLayer::kStepResources, [&calls] { ++calls; });
    ASSERT_TRUE(play("tap m_btnOK \n await gone CFarmGuideAlertLayer"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(CFarmGuideAlertLayer::kStepResources), 2);

    CFarmGuideAwardLayer::popLayer();
    ASSERT_TRUE(play("tap onCollect \n await gone CFarmGuideAwardLayer"));
}

// No flow of the game opens the award; it opens once, and its button closes it for good.
TEST_F(StarsAndGuides, TheAwardOpensOnceAndClosesByItsButton)
{
    startRules();
    auto* award = CFarmGuideAwardLayer::popLayer();
    EXPECT_EQ(CFarmGuideAwardLayer::popLayer(), award);
    ASSERT_TRUE(play("wait 0.6 \n expect text m_labelDesc \"Free chips, to spin the reels with.\""));
    shot("guide_award");
    ASSERT_TRUE(play("tap onCollect \n await gone CFarmGuideAwardLayer"));
    // Closing clears the instance; a stale one would make the next popLayer return a layer that is
    // gone.
    EXPECT_EQ(CFarmGuideAwardLayer::getInstance(), nullptr);
}

} // namespace
