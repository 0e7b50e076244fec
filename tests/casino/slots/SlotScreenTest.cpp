#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "core/analytics/LXStatHelper.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>

#include <regex>

using namespace engine;
using testing::Ge;

namespace {

constexpr std::string_view kRich = R"({"coins": "100000000", "level": "30"})";

class SlotScreen : public PlayTest {
protected:
    CGameLayer* enterMachine(int fid)
    {
        CGameData::data()->setSlotMachineWithFID(fid);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        EXPECT_TRUE(play("await shown CGameLayer \n await gone CLoadingLayer"));
        dismissPopups();
        return CGameLayer::getInstance();
    }

    /// Answers the host's notices, such as the lobby's, and closes a level-up, which waits for the player.
    void dismissPopups()
    {
        while (session().alert())
            session().answerAlert(1);
        if (shown("onContinue"))
            tapAt(drive::locate("onContinue").value());
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }
    static CSlotMachine& machine() { return *CGameData::data()->getSlotMachine(); }

    /// Runs frames until the screen waits for the player again.
    void waitUntilIdle(CGameLayer& screen, double seconds = 30)
    {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            dismissPopups();
            if (screen.getSpinState() == CSlotScreen::kSpinIdle && !screen.getSpinTable()->isSpinning() &&
                !screen.isAutoSpin() && !screen.isFreeSpinMode())
                return;
            wait(0.1);
        }
        FAIL() << "the screen is still busy";
    }

    void tapSpinTwiceInOneFrame()
    {
        const Vec2 point = drive::locate("onSpin").value();
        tapAt(point);
        tapAt(point);
    }

    /// The spins of this run by kind, paid (1) or free (2), from the statistics that the host exports.
    struct SpinTotals {
        int spins = 0;
        int64_t bets = 0;
        int64_t wins = 0;
    };
    static std::map<int, SpinTotals> spinTotals(int machineFID)
    {
        std::map<int, SpinTotals> totals;
        const std::string text = LXStatHelper::getHelper()->exportData().value_or("");
        const std::string head = fmt::format("\"spin\":{{{}:{{", machineFID);
        const size_t start = text.find(head);
        if (start == std::string::npos)
            return totals;
        static const std::regex entry(R"((\d+):\[(\d+),\d+,\d+,(-?\d+),(-?\d+)\])");
        const size_t end = text.find('}', start + head.size());
        const std::string body = text.substr(start + head.size(), end - start - head.size());
        for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
            totals[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoll((*it)[3]), std::stoll((*it)[4])};
        return totals;
    }
};

TEST_F(SlotScreen, ADoubleTapChargesOneBetAndStopsTheReelsOnce)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    shot("slot_machine");
    const int64_t before = chips();
    const int64_t bet = screen->getTotalBet();
    const int spins = machine().getSpinNum();

    tapSpinTwiceInOneFrame();
    EXPECT_EQ(chips(), before - bet);
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
    EXPECT_EQ(screen->getSpinState(), CSlotScreen::kSpinRunning);

    // The quick stop brings every reel down well before the second of an ordinary first reel.
    wait(0.9);
    EXPECT_FALSE(screen->getSpinTable()->isSpinning());
    waitUntilIdle(*screen);
    EXPECT_EQ(chips(), before - bet + CGameData::data()->lastWin);
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
}

TEST_F(SlotScreen, TooFewChipsNeitherSpinNorCharge)
{
    startGameWithoutTutorial(R"({"coins": "10", "level": "30"})");
    CGameLayer* screen = enterMachine(2);
    ASSERT_TRUE(screen);
    const int spins = machine().getSpinNum();

    ASSERT_TRUE(play("tap onSpin \n wait 1"));
    screen->onSelectAutoSpinWithNum(10);
    wait(1);

    EXPECT_EQ(chips(), 10);
    EXPECT_EQ(machine().getSpinNum(), spins);
    EXPECT_FALSE(screen->isAutoSpin());
    EXPECT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle);
    EXPECT_FALSE(screen->getSpinTable()->isSpinning());
}

TEST_F(SlotScreen, ASaveThatArrivesDuringASpinLeavesTheScreenWorking)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(3);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("tap onSpin \n wait 0.5"));
    changeSave(R"({"coins": "5000000"})");
    waitUntilIdle(*screen);

    const int64_t before = chips();
    ASSERT_TRUE(play("tap onSpin"));
    EXPECT_EQ(chips(), before - screen->getTotalBet());
    waitUntilIdle(*screen);
}

TEST_F(SlotScreen, FreeSpinWinningsArePaidOnceWhetherThePlayerLeavesOrRestarts)
{
    // Six free spins left, and 5,000 already won by earlier ones.
    startGameWithoutTutorial(
        R"({"coins": "1000000", "level": "30",
            "machineData": {"machine-1": {"freeSpinNum": "6", "freeBet": "100", "freeSpinWin": "5000"}}})");
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isFreeSpinMode());
    const int64_t start = chips();

    // They resume by themselves; the player leaves after two of them, and the game restarts.
    for (int i = 0; i < 300 && machine().getFreeSpinNum() > 4; ++i)
        wait(0.1);
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    ASSERT_TRUE(play("await shown CLobbyLayer \n await gone CLoadingLayer"));
    const Record stored = storedSave().getRecord("machineData").getRecord("machine-1");
    EXPECT_GT(stored.getInt("freeSpinNum"), 0);
    EXPECT_THAT(stored.getInt64("freeSpinWin"), Ge(5000));
    EXPECT_EQ(storedSave().getInt64("coins"), start);
    restart();

    // Back on the machine, the rest of them run, and all that they won is paid at their end.
    screen = enterMachine(1);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isFreeSpinMode());
    waitUntilIdle(*screen);
    const int64_t paid = chips() - start;
    EXPECT_EQ(paid, 5000 + spinTotals(1)[2].wins);
    EXPECT_FALSE(save().getRecord("machineData").getRecord("machine-1").has("freeSpinWin"));

    // Nothing is paid again after another restart.
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    ASSERT_TRUE(play("await shown CLobbyLayer \n await gone CLoadingLayer"));
    restart();
    screen = enterMachine(1);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isFreeSpinMode());
    EXPECT_EQ(chips() - start, paid);
}

class AutoSpin : public SlotScreen, public testing::WithParamInterface<int> {};

TEST_P(AutoSpin, TwoThousandSpinsNeverStallAndBalanceToTheChip)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(GetParam());
    ASSERT_TRUE(screen);
    const int64_t start = chips();
    const int startLevel = CGameData::data()->getLevel();
    forgetCalls();

    constexpr int kSpins = 2000;
    int paidSpins = 0;
    for (int round = 0; paidSpins < kSpins && round < 200; ++round) {
        screen->onSelectAutoSpinWithNum(kSpins - paidSpins);
        for (int i = 0; i < 200000 && (screen->isAutoSpin() || screen->isFreeSpinMode() ||
                                       screen->getSpinState() != CSlotScreen::kSpinIdle);
             ++i) {
            step(6);
            dismissPopups();
        }
        ASSERT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle) << "stalled after " << paidSpins << " spins";
        paidSpins = spinTotals(GetParam())[1].spins;
    }
    ASSERT_EQ(paidSpins, kSpins);

    const auto totals = spinTotals(GetParam());
    int64_t expected = start - totals.at(1).bets + totals.at(1).wins;
    if (totals.contains(2))
        expected += totals.at(2).wins;
    for (int level = startLevel + 1; level <= CGameData::data()->getLevel(); ++level)
        expected += CGameData::getLevelUpBonusCoins(level);
    EXPECT_EQ(chips(), expected);
}

INSTANTIATE_TEST_SUITE_P(OrdinaryAndCascading, AutoSpin, testing::Values(1, 3));

} // namespace
