/*
 * Drives the tutorial system through its singleton with small tables of steps: each test installs
 * a table, then offers, completes or reads steps and checks the answers. start() has to come
 * first, as it sets up the rules, turns the closing switch off and hands over the table. After
 * that the status of a step depends on the table, the switch and the player's data, and the tests
 * change one of these at a time. Reported events and saves are checked as well as statuses.
 */
#include "ui/guide/CGameGuideSystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

// Says how a step opens: without a condition, after the step whose FID is the value, at the spin
// with that number, from that level on, or only when it is offered.
constexpr int kAtOnce = -1;
constexpr int kAfterStep = 0;
constexpr int kAtSpin = 1;
constexpr int kFromLevel = 2;
constexpr int kWhenOffered = 3;

struct Step {
    int fid;
    int condition = kAtOnce;
    int value = 0;
    // A default may use an earlier member, so {1} is alone in group 1 at index 0; only rows that
    // name a group share one.
    int group = fid;
    int indexInGroup = 0;
};

class Tutorial : public GameTest {
protected:
    /// Starts with a table of these steps, none of which has an overlay.
    void start(std::initializer_list<Step> steps, std::string_view changes = {})
    {
        startRules(changes);
        // With the switch on, offers are refused and completing a step answers closed.
        CGameConfig::setIsCloseGameGuide(false);
        std::vector<Record> rows;
        for (const Step& step : steps) {
            // The reference is good for this round only, since the next emplace_back may move the
            // rows.
            Record& row = rows.emplace_back(Record::create());
            row.setInt("FID", step.fid);
            row.setString("Name", fmt::format("Step{}", step.fid));
            row.setInt("OpenConditionType", step.condition);
            row.setInt("OpenConditionValue", step.value);
            row.setInt("Group", step.group);
            row.setInt("IdxInGroup", step.indexInGroup);
        }
        guide().setBaseDataArray(rows);
    }

    static CGameGuideSystem& guide() { return *CGameGuideSystem::config(); }
    static int status(int fid) { return guide().getGameGuideStatusWithFID(fid); }
    static bool offer(int fid, Node* target = nullptr) { return guide().checkForAddGameGuide(fid, target); }

    static Node* addNode()
    {
        Node* node = Node::create();
        director().getRunningScene()->addChild(node);
        return node;
    }
};

TEST_F(Tutorial, StepsOpenWhenTheyAreReadAndTheirConditionHolds)
{
    start({{1}, {2, kAfterStep, 1}, {3, kAtSpin, 3}, {4, kAtSpin, 3}, {5, kFromLevel, 2}, {6, kWhenOffered}});
    // Step 4 must stay out of both lists: reading a step while its condition holds opens it for
    // good, and the last check needs one that was not read at spin 3.
    for (const int fid : {2, 3, 5, 6})
        EXPECT_EQ(status(fid), kGuideClosed) << fid;
    EXPECT_EQ(status(7), kGuideUnknown);

    guide().completeGameGuide(1);
    guide().addPlayerSpinNum(3);
    CGameData::data()->addLevel(2);
    EXPECT_TRUE(offer(6));
    for (const int fid : {2, 3, 5, 6})
        EXPECT_EQ(status(fid), kGuideOpen) << fid;

    // The count goes from 3 to 4. Step 3 was read at 3 and stays open; step 4 is first read now,
    // too late.
    guide().addPlayerSpinNum(1);
    EXPECT_EQ(status(3), kGuideOpen);
    EXPECT_EQ(status(4), kGuideClosed) << "its spin passed unseen";
}

TEST_F(Tutorial, StepsThatWaitForEachOtherStayClosed)
{
    // Each condition leads to the other step, so the query has to end by itself with an answer.
    start({{1, kAfterStep, 2}, {2, kAfterStep, 1}});
    EXPECT_EQ(status(1), kGuideClosed);
}

TEST_F(Tutorial, AnInterruptedGroupStartsAgainAndAFinishedOneDoesNot)
{
    // Both steps are in group 9. With only the first done the group is unfinished, so step 1 can
    // be offered again although its status is done.
    start({{1, kAtOnce, 0, 9, 0}, {2, kAfterStep, 1, 9, 1}});
    guide().completeGameGuide(1);
    EXPECT_EQ(status(1), kGuideDone);
    EXPECT_TRUE(offer(1));

    forgetCalls();
    // Step 1 is reported again because its group started anew; the second completion of step 2
    // adds nothing, which leaves two events.
    for (const int fid : {1, 2, 2})
        guide().completeGameGuide(fid);
    EXPECT_FALSE(offer(1));
    EXPECT_THAT(events(), ElementsAre(HasSubstr("Step1"), HasSubstr("Step2")));
    EXPECT_EQ(saveCount(), 0);

    // Completing steps has written no save, so it takes this call for the finished group to
    // survive the restart.
    CGameData::saveGameData();
    restart();
    EXPECT_FALSE(offer(1));
    EXPECT_EQ(save().getRecord("gameGuideData").getRecord(2).get("status").asString(), "2");
}

TEST_F(Tutorial, AStepIsReportedOnceHoweverOftenItIsMarkedDone)
{
    start({{3}, {4}});
    // start() gives no Type. Setting it on the record handed out is enough for step 3 to get an
    // overlay, so that record must share its data with the system's.
    guide().getGameGuideBaseDataWithFID(3).setInt("Type", 1);
    Node* screen = addNode();
    // The overlay marks its step done once more as it completes.
    ASSERT_TRUE(guide().checkForAddGameGuide(3, nullptr, screen));
    ASSERT_NE(screen->getChildByTag(kGameGuideTagBase + 3), nullptr);

    forgetCalls();
    guide().completeGameGuide(3);
    // Step 4 does not pass through completeGameGuide(), so the setter itself has to hold back the
    // second report.
    guide().setGameGuideStatusWithFID(4, kGuideDone);
    guide().setGameGuideStatusWithFID(4, kGuideDone);
    EXPECT_THAT(events(), ElementsAre(HasSubstr("Step3"), HasSubstr("Step4")));
    EXPECT_THAT(screen->getChildren(), IsEmpty());
    EXPECT_EQ(status(3), kGuideDone);
}

TEST_F(Tutorial, OldPlayersAreSparedTheFarmOpeningAndTheSwitchClosesEverything)
{
    // Step 41 has no condition and would open like step 1; the saved status of step 0 marks an old
    // player and keeps it closed.
    start({{0}, {1}, {41}}, R"({"gameGuideData": {"0": {"status": "2"}}})");
    EXPECT_EQ(status(41), kGuideClosed);
    EXPECT_EQ(status(1), kGuideOpen);

    CGameConfig::setIsCloseGameGuide(true);
    EXPECT_FALSE(offer(1));
    // Completing under the switch must leave no trace: step 1 is still open once the switch is off
    // again.
    EXPECT_EQ(guide().completeGameGuide(1), kGuideClosed);
    CGameConfig::setIsCloseGameGuide(false);
    EXPECT_EQ(status(1), kGuideOpen);
}

TEST_F(Tutorial, AnOfferIsRefusedForAnUnusableTargetOrUnderAnotherOverlay)
{
    start({{1}});
    MenuItem* button = MenuItem::create(Node::create());
    button->setEnabled(false);
    EXPECT_FALSE(offer(1, button));
    // Enabled again first, so that the next refusal can only come from the button being invisible.
    button->setEnabled(true);
    button->setVisible(false);
    EXPECT_FALSE(offer(1, button));

    guide().setGuideLayer(addNode());
    EXPECT_FALSE(offer(1));
    guide().getGuideLayer()->removeFromParent();
    step(2);
    EXPECT_TRUE(offer(1));
}

TEST_F(Tutorial, ABadgePaysAGemUnlessItsScreenIsGone)
{
    start({{8}, {9}});
    Node* button = addNode();
    EXPECT_TRUE(guide().checkForAddGameGuide(8, button, Vec2{}));
    EXPECT_FALSE(guide().checkForAddGameGuide(8, button, Vec2{}));
    guide().completeGameGuide(8);
    EXPECT_THAT(button->getChildren(), IsEmpty());
    EXPECT_EQ(CGameData::data()->getGems(), 1);

    // Step 8 is already done, yet with the last argument true the button still gets a badge.
    guide().checkForAddGameGuideWithAlert(8, button, {}, true);
    EXPECT_TRUE(button->getChildByTag(kTipBadgeTag));

    guide().checkForAddGameGuide(9, button, Vec2{});
    // The badge goes with its button before the step is completed: step 9 still counts as done,
    // but the gems stay at 1.
    button->removeFromParent();
    step(2);
    guide().completeGameGuide(9);
    EXPECT_EQ(status(9), kGuideDone);
    EXPECT_EQ(CGameData::data()->getGems(), 1);
}

TEST_F(Tutorial, FreeChipsComeOnceAStepHoweverOftenTheyAreOffered)
{
    start({{32}, {33, kAfterStep, 32}}, R"({"coins": "0"})");
    Node* screen = addNode();
    // The totals after each round: step 32 takes the coins from 0 to 100000, and step 33, open
    // once 32 is done, takes them to 200000.
    for (const int chips : {100000, 200000}) {
        EXPECT_TRUE(guide().checkForPresentedChips(screen));
        // A repeated offer is also answered with true but must not put up a second menu.
        EXPECT_TRUE(guide().checkForPresentedChips(screen));
        const auto isMenu = [](const Node* child) { return child->getName() == "presentedChipsMenu"; };
        ASSERT_EQ(std::ranges::count_if(screen->getChildren(), isMenu), 1);

        Node* button = screen->getChildByName("presentedChipsMenu")->getChildren().front();
        guide().onClickPresentedChips(button);
        // The second click on the same button must pay nothing.
        guide().onClickPresentedChips(button);
        EXPECT_EQ(CGameData::data()->getCoins(), chips);
    }
    EXPECT_FALSE(guide().checkForPresentedChips(screen));
}

} // namespace
