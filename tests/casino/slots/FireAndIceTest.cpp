/*
 * Plays machine 17 on its real screen, CGameLayer2, and checks its fire and ice meter, its popups
 * and its accounts. A line win moves the meter one step up and any other paid spin one step down;
 * 7 pays gems, -7 starts ten free spins, and both empty the meter. The meter is stored in the
 * CSlotMachine and read when the screen opens, so tests write it first and then enter. The tests
 * do not choose where the reels stop, so they work out from lastWin which result to expect.
 */
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CDiamondWinLayer.h"
#include "casino/popups/CSpecialWinLayer.h"
#include "casino/slots/CGameLayer2.h"
#include "core/CGameData.h"
#include "core/analytics/LXStatHelper.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Director.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Sanitizers.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <regex>

using namespace engine;

namespace {

constexpr std::string_view kRich = R"({"coins": "100000000", "gems": "100", "level": "30"})";

class FireAndIce : public PlayTest {
protected:
    CGameLayer2* enterMachine()
    {
        openMachine(17, "CGameLayer2");
        return CGameLayer2::getInstance();
    }

    static CSlotMachine& machine() { return *CGameData::data()->getSlotMachine(); }
    static int64_t chips() { return CGameData::data()->getCoins(); }

    /// Runs frames until the screen waits for the player again, free spins included.
    void waitUntilIdle(CGameLayer2& screen, double seconds = 120)
    {
        // Time passes in steps of 0.1 second, 1200 of them by default, and popups are dismissed at
        // each step so that none holds the screen up.
        for (long tenth = 0, tenths = std::lround(seconds * 10); tenth < tenths; ++tenth) {
            dismissPopups();
            // The idle state alone is not taken as proof. Reels, automatic spins, free spins and
            // their popup are asked too, because each of them can mean that more is to come
            // without a tap.
            if (screen.getSpinState() == CSlotScreen::kSpinIdle && !screen.getSpinTable()->isSpinning() &&
                !screen.isAutoSpin() && !screen.isFreeSpinMode() && !shown("CFreeSpinLayer"))
                return;
            wait(0.1);
        }
        // FAIL returns from this helper only, so the calling test runs on after the failure.
        FAIL() << "the screen is still busy";
    }

    /// Puts the meter at `value` with these step types and opens the machine afresh.
    CGameLayer2* enterWithMeter(int value, std::string_view types)
    {
        // A screen that is already open has read its meter, so it is left through the lobby before
        // a new one can start from other values.
        if (CGameLayer2::getInstance()) {
            CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
            EXPECT_TRUE(play("await shown CLobbyLayer \n await gone CLoadingLayer"));
        }
        // machine() dereferences the current machine, so one must be chosen before the meter is
        // written. Positive values lie on the fire side, negative ones on the ice side.
        CGameData::data()->setSlotMachineWithFID(17);
        machine().setSpinProgress(value);
        machine().setSpinProgressTypes(types);
        return enterMachine();
    }

    struct SpinTotals {
        int spins = 0;
        int64_t bets = 0;
        int64_t wins = 0;
    };
    // Reads the spin statistics of machine 17 back from the exported text, keyed by kind: 1 for
    // paid spins, 2 for free ones. From 1:[5,0,0,500,320] it takes 5 spins, 500 bet and 320 won,
    // and skips the two numbers between. The map is empty if the machine has no entry.
    static std::map<int, SpinTotals> spinTotals()
    {
        std::map<int, SpinTotals> totals;
        const std::string text = LXStatHelper::getHelper()->exportData().value_or("");
        const size_t start = text.find("\"spin\":{17:{");
        if (start == std::string::npos)
            return totals;
        static const std::regex entry(R"((\d+):\[(\d+),\d+,\d+,(-?\d+),(-?\d+)\])");
        const size_t bodyStart = start + std::string_view("\"spin\":{17:{").size();
        // The entries hold no braces, so the first closing one ends the machine's part. The
        // iterators below point into this string, so it must be a variable that outlives the loop.
        const std::string body = text.substr(bodyStart, text.find('}', bodyStart) - bodyStart);
        for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
            totals[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoll((*it)[3]), std::stoll((*it)[4])};
        return totals;
    }
};

TEST_F(FireAndIce, TheMeterRewardsFollowTheirTables)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);

    // Gems by the average step type, rounded; a type past the table pays nothing.
    EXPECT_EQ(CGameLayer2::getFireRewardGems({1, 1, 1, 1, 1, 1, 1}), 3);
    // The sum is 32, and 32 / 7 = 4.57 rounds up to type 5, which is worth 60 gems.
    EXPECT_EQ(CGameLayer2::getFireRewardGems({4, 4, 4, 5, 5, 5, 5}), 60);
    EXPECT_EQ(CGameLayer2::getFireRewardGems({8, 8, 8, 8, 8, 8, 8}), 600);
    EXPECT_EQ(CGameLayer2::getFireRewardGems({9, 9, 9, 9, 9, 9, 9}), 0);

    // The free spins' one-line bet is the average total bet shared among the lines, whole chips only.
    const int lines = machine().getLineNum();
    const CSlotGameConfig& bets = *CSlotGameConfig::config();
    // Step types count from 1 and the bets of the table from 0, so three steps of type 1 use bet 0
    // and four of type 2 use bet 1.
    const int64_t sum = 3 * bets.getTotalBetWithType(0, lines) + 4 * bets.getTotalBetWithType(1, lines);
    EXPECT_EQ(screen->getIceFreeSpinBet({1, 1, 1, 2, 2, 2, 2}), sum / 7 / lines);
    // Types past the highest bet count as the eighth.
    EXPECT_EQ(screen->getFreeBetForProgressType(12), bets.getTotalBetWithType(7, lines));

    // The name holds the step type first and then the picture, 1 or 2. Of these cases only the
    // full meter at -7 takes picture 2, and the sign of the value does not appear in the name.
    EXPECT_EQ(CGameLayer2::getSpinProgressHintSpriteName(1, 3), "spin_progress_3_1.png");
    EXPECT_EQ(CGameLayer2::getSpinProgressHintSpriteName(-6, 12), "spin_progress_12_1.png");
    EXPECT_EQ(CGameLayer2::getSpinProgressHintSpriteName(-7, 2), "spin_progress_2_2.png");
}

TEST_F(FireAndIce, TheMeterIsRestoredFromTheSaveAndMissingTypesCountAsTheEighth)
{
    startGameWithoutTutorial(kRich);
    // A meter at 3 needs three types, but the save holds two, so the third is filled with 8.
    CGameLayer2* screen = enterWithMeter(3, "4,6");
    ASSERT_TRUE(screen);
    shot("fire_and_ice");
    EXPECT_EQ(screen->getSpinProgressValue(), 3);
    EXPECT_EQ(screen->getSpinProgressTypes(), (std::vector<int>{4, 6, 8}));

    // One step from the end the reels shake under the side's halo.
    screen = enterWithMeter(-6, "1,2,3,4,5,6");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getSpinProgressValue(), -6);
    shot("fire_and_ice_ice6");

    // Out of range: the meter stays empty.
    screen = enterWithMeter(9, "1,1,1,1,1,1,1,1,1");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getSpinProgressValue(), 0);
}

TEST_F(FireAndIce, ASpinMovesTheMeterOneStepAndSavesIt)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterWithMeter(2, "3,3");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("tap onSpin"));
    waitUntilIdle(*screen);

    // lastWin includes the reward for special cells, which does not move the meter, so it is taken
    // off first.
    const bool lineWin = CGameData::data()->lastWin - screen->getSpecialCellReward() > 0;
    const int type = CGameLayer2::getCurSpinProgressType();
    // Both results are accepted. From 2 with types 3,3 a line win leads to 3 and appends the type
    // of the current bet; any other spin leads to 1 and drops the last type.
    if (lineWin) {
        EXPECT_EQ(screen->getSpinProgressValue(), 3);
        EXPECT_EQ(machine().getSpinProgressTypes(), fmt::format("3,3,{}", type));
    } else {
        EXPECT_EQ(screen->getSpinProgressValue(), 1);
        EXPECT_EQ(machine().getSpinProgressTypes(), "3");
    }
    EXPECT_EQ(machine().getSpinProgress(), screen->getSpinProgressValue());
}

TEST_F(FireAndIce, BothEndsOfTheMeterPayOnce)
{
    startGameWithoutTutorial(kRich);
    bool fireSeen = false;
    bool iceSeen = false;
    for (int attempt = 0; attempt < 40 && !(fireSeen && iceSeen); ++attempt) {
        // The attempts alternate between the two ends until one has been seen, and then try only
        // the other. Fire needs a line win and ice a spin without one; the opposite result checks
        // nothing, and the loop goes on.
        const bool tryFire = !fireSeen && (iceSeen || attempt % 2 == 0);
        CGameLayer2* screen = enterWithMeter(tryFire ? 6 : -6, tryFire ? "4,4,4,5,5,5" : "1,1,1,2,2,2");
        ASSERT_TRUE(screen);
        CGameData* data = CGameData::data();
        // Bet 4 adds a step of type 5, which completes 4,4,4,5,5,5,5 with an average of 4.57 and
        // so 60 gems. Bet 1 adds a step of type 2 to the ice side, for three steps of type 1 and
        // four of type 2.
        data->setBetType(tryFire ? 4 : 1, false);
        const int64_t gems = data->getGems();
        const int level = data->getLevel();
        ASSERT_TRUE(play("tap onSpin"));
        // Wait for the result and its popups, but not for free spins that the ice end may start.
        std::optional<Vec2> gemsPopupAt;
        for (int i = 0;
             i < 600 && (screen->getSpinState() != CSlotScreen::kSpinIdle || screen->getSpinTable()->isSpinning());
             ++i) {
            dismissPopups();
            // The position is noted while the popup is up, because it closes by itself. If it
            // never shows, the optional stays empty and the comparison below fails.
            if (const auto* popup = shown<CSpecialWinLayer2>("CSpecialWinLayer2"))
                gemsPopupAt = popup->getWorldPosition();
            wait(0.1);
        }
        int levelGems = 0;
        // The spin may also raise the level, which pays gems of its own. From level 30 to 32, the
        // bonuses of 31 and 32 are added.
        for (int l = level + 1; l <= data->getLevel(); ++l)
            levelGems += CGameData::getLevelUpBonusGems(l);
        const bool lineWin = data->lastWin - screen->getSpecialCellReward() > 0;
        if (tryFire && lineWin) {
            fireSeen = true;
            EXPECT_EQ(data->getGems(), gems + levelGems + 60);
            // The gems pop up in the middle of the screen.
            const Size window = director().getWindowSize();
            EXPECT_EQ(gemsPopupAt, (Vec2{window.width / 2, window.height / 2}));
            EXPECT_EQ(machine().getSpinProgress(), 0);
            EXPECT_EQ(machine().getSpinProgressTypes(), "");
        } else if (!tryFire && !lineWin) {
            iceSeen = true;
            const int lines = machine().getLineNum();
            const CSlotGameConfig& bets = *CSlotGameConfig::config();
            const int64_t sum = 3 * bets.getTotalBetWithType(0, lines) + 4 * bets.getTotalBetWithType(1, lines);
            // The loop above ends before a free spin has been used, so all 10 are still there.
            EXPECT_EQ(machine().getFreeSpinNum(), 10);
            EXPECT_EQ(machine().getFreeSpinBet(), sum / 7 / lines);
            EXPECT_EQ(machine().getSpinProgress(), 0);
            // The free spins start by themselves, and leave the meter alone.
            waitUntilIdle(*screen);
            EXPECT_EQ(machine().getFreeSpinNum(), 0);
            EXPECT_EQ(machine().getSpinProgress(), 0);
        }
    }
    EXPECT_TRUE(fireSeen);
    EXPECT_TRUE(iceSeen);
}

TEST_F(FireAndIce, TheDiamondPopupShowsThePointsIgnoresTapsAndClosesOnceAfterSixSeconds)
{
    startGameWithoutTutorial(kRich);
    ASSERT_TRUE(enterMachine());
    int closed = 0;
    CDiamondWinLayer::showDiamondWinLayerWithType(12, 1234567, Callback([&closed] { ++closed; }));
    ASSERT_TRUE(play("wait 1.5"));
    shot("diamond_win");
    CDiamondWinLayer* popup = shown<CDiamondWinLayer>("CDiamondWinLayer");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getCount(), 12);
    // The taps come at 1.5, 2.5 and 3.5 seconds. The popup is still there at 4.5 seconds and gone
    // at 6.1.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(play("tap CDiamondWinLayer \n wait 1"));
        EXPECT_TRUE(shown("CDiamondWinLayer"));
    }
    ASSERT_TRUE(play("wait 1.6"));
    EXPECT_FALSE(shown("CDiamondWinLayer"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown<Label>("m_labelBonusNum"), nullptr);
}

TEST_F(FireAndIce, ADoubleTapChargesOneBet)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);
    const int64_t before = chips();
    const int64_t bet = screen->getTotalBet();
    const int spins = machine().getSpinNum();
    const Vec2 point = drive::locate("onSpin").value();
    tapAt(point);
    tapAt(point);
    // The bet is taken at the tap and the win is added later, so right after two taps the chips
    // show exactly how many bets were charged.
    EXPECT_EQ(chips(), before - bet);
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
    waitUntilIdle(*screen);
    EXPECT_EQ(chips(), before - bet + CGameData::data()->lastWin);
}

TEST_F(FireAndIce, TheSpinButtonSendsTheBetTipAway)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);
    // The tip of the entry has gone; a bet change brings it back, and the spin sends it away at its next tick, not
    // two seconds on.
    ASSERT_TRUE(play("wait 6 \n expect gone CBetDesc2 \n tap onBetAdd \n wait 0.5 \n expect shown CBetDesc2"));
    shot("fire_and_ice_bet_tip");
    ASSERT_TRUE(play("tap onSpin \n wait 1.7 \n expect gone CBetDesc2"));
    waitUntilIdle(*screen);
}

TEST_F(FireAndIce, AProductOnTheReelsLightsUpAndNeverReachesTheWarehouse)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);
    const int fid = machine().getProductFID();
    const int stored = CWarehouseSystem::config()->getResNumWithFID(fid);
    ASSERT_TRUE(play("tap onSpin"));
    // Stepping by single frames ends right when the reels stop, before the screen has finished
    // with the result, so it judges the cell that is swapped in here. Waiting for the idle state
    // would be too late.
    SpinTable* table = screen->getSpinTable();
    while (table->isSpinning())
        step();
    SpinTableCell* cell = table->tableCellAt(1, 0);
    cell->setCellType(kCellProduct);
    waitUntilIdle(*screen);
    EXPECT_TRUE(cell->isHighlighted());
    EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(fid), stored);
}

TEST_F(FireAndIce, TheDevelopersToolsSpinOnlyWhileTheReelsWait)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);
    const int spins = machine().getSpinNum();
    screen->onSpinDebugInput();
    ASSERT_TRUE(play("expect shown CSpinDebugEditBox \n tap onStartSpin \n expect gone CSpinDebugEditBox"));
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
    // The reels are still running from the first start, so this second one must be refused and the
    // count must stay.
    screen->onSpinDebugEditBoxStart();
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
    waitUntilIdle(*screen);

    const int level = CGameData::data()->getLevel();
    // Type 13 must raise the level by exactly one, at once.
    screen->onSpinDebugWithType(13);
    EXPECT_EQ(CGameData::data()->getLevel(), level + 1);
}

TEST_F(FireAndIce, ASaveThatArrivesDuringASpinLeavesTheScreenWorking)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterWithMeter(4, "2,2,2,2");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("tap onSpin \n wait 0.5"));
    // The save arrives half a second into the spin and brings another meter without step types.
    // The test leaves open what the meter then shows; it asks only that the spin ends and that the
    // next one works.
    changeSave(R"({"coins": "5000000", "machineData": {"machine-17": {"spinprogress": "-2"}}})");
    waitUntilIdle(*screen);
    // Read only now, because the save has replaced the chips. The next tap must take exactly one
    // bet from them.
    const int64_t before = chips();
    ASSERT_TRUE(play("tap onSpin"));
    EXPECT_EQ(chips(), before - screen->getTotalBet());
    waitUntilIdle(*screen);
}

TEST_F(FireAndIce, AutomaticSpinsNeverStallAndBalanceToTheChip)
{
    startGameWithoutTutorial(kRich);
    CGameLayer2* screen = enterMachine();
    ASSERT_TRUE(screen);
    const int64_t start = chips();
    const int startLevel = CGameData::data()->getLevel();

    // Sanitizers slow the program down, so fewer spins are played under them.
    constexpr int kSpins = kUnderSanitizers ? 200 : 2000;
    int paidSpins = 0;
    for (int round = 0; paidSpins < kSpins && round < 400; ++round) {
        // A run may end before its count is used up, so each round orders only the spins that are
        // still missing, for at most 400 rounds.
        screen->onSelectAutoSpinWithNum(kSpins - paidSpins);
        // The limit on steps turns a screen that hangs into a failed check instead of an endless
        // loop.
        for (int i = 0; i < 200000 && (screen->isAutoSpin() || screen->isFreeSpinMode() ||
                                       screen->getSpinState() != CSlotScreen::kSpinIdle || shown("CFreeSpinLayer"));
             ++i) {
            step(6);
            dismissPopups();
        }
        ASSERT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle) << "stalled after " << paidSpins << " spins";
        // The paid spins come from the statistics and not from the number ordered, so free spins
        // do not shorten the run.
        paidSpins = spinTotals()[1].spins;
    }
    ASSERT_EQ(paidSpins, kSpins);

    const auto totals = spinTotals();
    // Free spins add their wins but cost nothing, and each level gained adds its coins. With 3,000
    // bet, 1,200 won and 500 won in free spins, 100,000,000 chips must become 99,998,700.
    int64_t expected = start - totals.at(1).bets + totals.at(1).wins;
    if (totals.contains(2))
        expected += totals.at(2).wins;
    for (int level = startLevel + 1; level <= CGameData::data()->getLevel(); ++level)
        expected += CGameData::getLevelUpBonusCoins(level);
    EXPECT_EQ(chips(), expected);
    // The ice end came at least once in so many spins.
    EXPECT_TRUE(totals.contains(2));
}

} // namespace
