/*
 * Follows the purchase lottery's screen from a bought pack through its draws to the collected
 * reward. A purchase is played by naming the pack in lastIapIdx and reporting it complete; that
 * credits tickets, and the screen draws them one at a time, covering itself meanwhile. Pending
 * rewards, levels and tickets sit in the lottery system, so the tests read its properties to see
 * what a draw or a save delivered in between has changed. Helpers that wait run frames only while
 * the cover is up and give up after a set time.
 */
#include "core/CGameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace testing;

namespace {

class IapLotteryScreen : public PlayTest {
protected:
    static CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }
    static int64_t value(std::string_view key) { return lottery().getValueWithPropertyName(key); }

    void open(std::string_view lotteryData = "{}")
    {
        // The caller's text goes in as a JSON object of its own, so the default of an empty object
        // means a save with no lottery values.
        startGameWithoutTutorial(fmt::format(R"({{"iapLotteryActivityData": {}}})", lotteryData));
        setClock("2015-12-25 12:00:00");
        ASSERT_NE(CIapLotteryActivityLayer::popLayer(), nullptr);
    }

    /// Every pending reward, as the result panel lists them.
    static int64_t pending()
    {
        int64_t sum = 0;
        for (const int type : {kResTypeChips, kResTypeGems, kResTypeFarmCoins, kResTypeGameTicket})
            sum += lottery().getRewardRes(type);
        return sum;
    }

    /// Lets every draw that is under way, or waiting for the screen, run to its end.
    void drawOut()
    {
        // Both conditions are needed: a bought ticket may still wait while the screen is free, and
        // the last draw still covers it when no ticket is left. The limit of 120 seconds keeps a
        // draw that never ends from hanging the test.
        for (int second = 0; second < 120 && (CIapLotteryActivityLayer::isCoverLayer() || value("lotteryTickets") > 0);
             ++second) {
            wait(1);
            // With a result on show, which a rewardIdx other than -1 marks, the next ticket waits
            // for this button; without one the screen starts the draw by itself.
            if (!CIapLotteryActivityLayer::isCoverLayer() && value("lotteryTickets") > 0 && value("rewardIdx") != -1)
                ASSERT_TRUE(play("tap onDrawAgain"));
        }
    }

    /// The levels of every present added up: each draw raises one of them by one.
    static int levels()
    {
        int sum = 0;
        for (const IapLotteryPresent& present : lottery().getDataArray())
            sum += lottery().getRewardLevel(present.rewardIdx);
        return sum;
    }

    /// Runs frames while the screen is covered, for at most a minute.
    void waitWhileCovered()
    {
        for (int second = 0; second < 60 && CIapLotteryActivityLayer::isCoverLayer(); ++second)
            wait(1);
    }

    static void completePurchase(int pack)
    {
        // The order matters: the report credits whichever pack lastIapIdx names at that moment and
        // then sets it back to -1.
        lottery().setValueWithPropertyName(pack, "lastIapIdx");
        CIapLotteryActivityLayer::onBuyCompleteByInstance();
    }
};

TEST(IapLotteryGearPath, StartsWhereTheLastDrawStoppedAndEndsOnTheDrawnPresent)
{
    struct Case {
        int start;
        int target;
        std::vector<int> path;
    };
    // The lap has eight steps: 0, 2, 3, 4, 6, -5, -3, -1. A path makes two whole laps and then
    // goes on to the target. From 0 to 6 that is 16 + 4 = 20 moves, so 21 entries with the start.
    // A target equal to the start counts as a third lap, not as no move: 16 + 8 = 24 moves and 25
    // entries.
    const std::vector<Case> cases{
        {0, 6, {0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6}},
        {-5, -5, {-5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5}},
        {-3, 3, {-3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3}},
        // A saved step that is not on the lap starts at its first step, so the draw still ends.
        {7, 0, {0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0, 2, 3, 4, 6, -5, -3, -1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iapLotteryGearPath(c.start, c.target), c.path) << c.start << " to " << c.target;
}

TEST_F(IapLotteryScreen, APurchaseBringsItsTicketsOnceAndDrawsFromItsOwnPack)
{
    open();
    wait(1.5);
    ASSERT_FALSE(CIapLotteryActivityLayer::isCoverLayer());
    shot("iaplottery_packs");

    completePurchase(2);
    CIapLotteryActivityLayer* screen = CIapLotteryActivityLayer::getInstance();
    // The tickets are credited within the report itself; the first is spent only when its draw
    // begins, during the wait below.
    EXPECT_EQ(value("lotteryTickets"), 5);
    EXPECT_EQ(value("lastPurchasedIapIdx"), 2);
    EXPECT_EQ(value("lastIapIdx"), -1);
    ASSERT_NE(screen->getCurrentIapNode(), nullptr);
    EXPECT_EQ(screen->getCurrentIapNode()->getIdx(), 2);

    // A second report of the same purchase finds no pack under way.
    CIapLotteryActivityLayer::onBuyCompleteByInstance();
    EXPECT_EQ(value("lotteryTickets"), 5);

    wait(6);
    ASSERT_TRUE(CIapLotteryActivityLayer::isCoverLayer());
    shot("iaplottery_draw");
    // Bought while a draw runs: credited at once, drawn once the screen is free.
    completePurchase(0);
    // One of the five tickets went into the draw that is running, which leaves 4, and pack 0 adds
    // its 1.
    EXPECT_EQ(value("lotteryTickets"), 4 + 1);
    drawOut();
    EXPECT_EQ(value("lotteryTickets"), 0);
    EXPECT_GT(pending(), 0);
    EXPECT_FALSE(CIapLotteryActivityLayer::isCoverLayer());
    shot("iaplottery_result");
}

TEST_F(IapLotteryScreen, APurchaseReportedWhileTheScreenOpensDrawsOneTicketAtATime)
{
    std::vector<std::string> played;
    // Each draw plays this sound, so counting it tells how many have started, even if two had run
    // at once.
    const auto drawsStarted = [&played] {
        return std::ranges::count_if(played,
                                     [](const std::string& file) { return file.ends_with("get_award_times.mp3"); });
    };
    open();
    engine::audio().setListener([&](std::string_view file) { played.emplace_back(file); });
    // The reference follows the live count, so the later checks see new posts without asking
    // again.
    const int& landed = countPosts(CIapLotteryActivityLayer::kRefreshRewardNode);
    // Still growing in: the purchase waits for the screen to be free.
    ASSERT_TRUE(CIapLotteryActivityLayer::isCoverLayer());
    completePurchase(1);
    EXPECT_EQ(value("lotteryTickets"), 2);

    wait(1.5);
    waitWhileCovered();
    EXPECT_EQ(drawsStarted(), 1);
    // Ticket, level and post must agree: one draw spends one ticket, raises one level and lands
    // once. The second ticket stays until the button is tapped.
    EXPECT_EQ(value("lotteryTickets"), 1);
    EXPECT_EQ(levels(), 1);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(shown("onDrawAgain"));

    ASSERT_TRUE(play("tap onDrawAgain"));
    wait(0.5);
    waitWhileCovered();
    EXPECT_EQ(value("lotteryTickets"), 0);
    EXPECT_EQ(levels(), 2);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(shown("onCollect"));
    // The listener writes to a local vector, so it has to be taken off before that vector goes.
    engine::audio().setListener({});
}

TEST_F(IapLotteryScreen, EachPackShowsItsTicketsOnTwoLinesClearOfItsChipsAndPrice)
{
    open();
    wait(1.5);
    for (auto [pack, tickets] : {std::pair{0, "+1\nunit"}, {1, "+2\nunit"}, {2, "+5\nunit"}}) {
        const std::string card = fmt::format("CIapLotteryActivityIapNode@{}", 30000 + pack);
        auto* label = shown<engine::Label>(card + "/m_labelRewardTickets");
        ASSERT_NE(label, nullptr) << card;
        EXPECT_EQ(label->getText(), tickets) << card;
        EXPECT_THAT(drive::textsOf(*shown(card)), Not(Contains("tickets"))) << card;
        // The boxes are compared in world coordinates because the label and its neighbours may
        // have different parents.
        const engine::Rect box = label->getWorldBoundingBox();
        for (const char* other : {"m_labelActualNum", "m_btnBuy", "m_spriteJigsaw"})
            EXPECT_FALSE(box.intersects(shown(card + "/" + other)->getWorldBoundingBox())) << card << " " << other;
    }
}

TEST_F(IapLotteryScreen, AStepOffTheLapStillEndsTheDrawAndFreesTheScreen)
{
    // The saved ticket is drawn without a purchase as soon as the screen has opened.
    open(R"({"lotteryTickets": "1", "lastGearIdx": "7"})");
    wait(4);
    EXPECT_TRUE(CIapLotteryActivityLayer::isCoverLayer());
    // A save delivered in the middle of the draw.
    changeSave(R"({"iapLotteryActivityData": {"rewardGems": "3"}})");
    drawOut();
    EXPECT_FALSE(CIapLotteryActivityLayer::isCoverLayer());
    EXPECT_NE(value("rewardIdx"), -1);
    // The finished draw stores the step where it stopped, which replaces the 7 that is not on the
    // lap.
    EXPECT_NE(value("lastGearIdx"), 7);
}

TEST_F(IapLotteryScreen, CollectingPaysOnceAndBringsThePacksBack)
{
    // A saved rewardIdx other than -1 opens the screen on its result, with the pending sums ready
    // to collect.
    open(R"({"rewardIdx": "0", "rewardChips": "5000", "rewardGems": "7"})");
    wait(1.5);
    const int64_t chips = CGameData::data()->getCoins();
    const int64_t gems = CGameData::data()->getGems();
    const engine::Vec2 collect = drive::locate("onCollect").value();
    // Both taps use the point found beforehand, with no wait between them; the sums must be
    // cleared by the first.
    tapAt(collect);
    tapAt(collect);
    wait(0.5);
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 5000);
    EXPECT_EQ(CGameData::data()->getGems(), gems + 7);
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(value("rewardIdx"), -1);
    wait(5);
    EXPECT_FALSE(CIapLotteryActivityLayer::isCoverLayer());
    ASSERT_TRUE(play("tap onClose \n await gone CIapLotteryActivityLayer"));
}

TEST_F(IapLotteryScreen, StaysShutOutsideTheEventAndAPurchaseThenGivesNothing)
{
    startGameWithoutTutorial();
    // This is the first second after the event. Without a screen the report credits no ticket,
    // although a pack is named.
    setClock("2016-01-05 12:00:00");
    EXPECT_EQ(CIapLotteryActivityLayer::popLayer(), nullptr);
    lottery().setValueWithPropertyName(1, "lastIapIdx");
    CIapLotteryActivityLayer::onBuyCompleteByInstance();
    EXPECT_EQ(value("lotteryTickets"), 0);
}

TEST_F(IapLotteryScreen, APlainPackCellShowsItsPriceAndChipsAndSellsNothing)
{
    startGameWithoutTutorial();
    auto* cell = CIapLotteryActivityResultNode::create();
    cell->updateNode(50, 12500000);
    cell->setPosition({480, 320});
    engine::director().getRunningScene()->addChild(cell, 100);
    shot("iaplottery_plain_pack");
    ASSERT_TRUE(play("wait 0.2 \n expect text m_labelPrice $49.99 \n expect text m_labelActualNum 12,500,000 \n"
                     "expect gone m_labelOriginalNum \n expect gone m_labelRewardTickets \n tap m_btnBuy \n wait 0.5"));
    // The tap starts no purchase: no pack is marked as under way and the host is not asked to
    // sell.
    EXPECT_EQ(value("lastIapIdx"), -1);
    EXPECT_THAT(calls("buyIAPItem"), IsEmpty());
}

} // namespace
