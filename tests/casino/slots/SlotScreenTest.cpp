/*
 * Plays the slot screen through its real buttons and checks chips, spin counts, saved records and
 * visible state. A test starts a game from a JSON save, opens a machine, spins, and waits until
 * the screen is idle before it reads the final balance. Where a certain result is needed, the
 * symbols are replaced on the stopped reels, before the next frame lets the screen go on. Leaving
 * a machine or restarting the game replaces the screen, so its pointer has to be fetched again
 * afterwards. Totals per kind of spin come from the exported statistics, which serve as an
 * independent account of the balance.
 */
#include "casino/achievements/CAchievementLayer.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/machine/SpinResult.h"
#include "casino/popups/CLevelUpLayer.h"
#include "casino/popups/CPaytableLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/LXStatHelper.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Json.h"
#include "engine/scene/Director.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/stars/CStarLevelLayer.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/shop/CIapLayer.h"
#include "tests/support/engine/Sanitizers.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/BonusGameTest.h"
#include "ui/guide/CGameGuideSystem.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <regex>
#include <set>

using namespace engine;
using testing::Ge;

namespace {

// Enough chips that the bets of a test do not run the player dry. Numbers are written as strings,
// as in the other saves here.
constexpr std::string_view kRich = R"({"coins": "100000000", "level": "30"})";

class SlotScreen : public BonusGameTest {
protected:
    // The result can be null if the machine did not open, so callers assert it before use.
    CGameLayer* enterMachine(int fid)
    {
        openMachine(fid);
        return CGameLayer::getInstance();
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }
    static CSlotMachine& machine() { return *CGameData::data()->getSlotMachine(); }

    /// Runs frames until the screen waits for the player again.
    void waitUntilIdle(CGameLayer& screen, double seconds = 30)
    {
        // Polls ten times per simulated second, so the default limit is 300 polls. Popups are
        // dismissed before the state is read. Free spins and automatic spins count as busy,
        // because the spin state can be idle for a moment between two of them.
        for (long tenth = 0, tenths = std::lround(seconds * 10); tenth < tenths; ++tenth) {
            dismissPopups();
            if (screen.getSpinState() == CSlotScreen::kSpinIdle && !screen.getSpinTable()->isSpinning() &&
                !screen.isAutoSpin() && !screen.isFreeSpinMode())
                return;
            wait(0.1);
        }
        // FAIL() returns from this helper only, which is why it has to return void; the calling
        // test runs on with the failure recorded.
        FAIL() << "the screen is still busy";
    }

    /// Spins, and puts these symbols on the reels once they have stopped: plain ones that win nothing, and the given
    /// specials on the bottom row of the second to fourth reels.
    void spinOnto(CGameLayer& screen, std::array<int, 3> specials)
    {
        ASSERT_TRUE(play("tap onSpin"));
        SpinTable* table = screen.getSpinTable();
        // Steps single frames, so that the loop ends in the very frame in which the reels stop. No
        // other frame runs before the symbols are replaced, and the screen goes on with the ones
        // placed here.
        while (table->isSpinning())
            step();
        // Each reel is filled with one symbol of its own, 1 on the first, 2 on the second and so
        // on, so neighbouring reels never match and no line wins.
        for (int column = 0; column < table->getColumns(); ++column)
            for (int row = 0; row < table->getRows(); ++row)
                table->tableCellAt(row + 1, column)->setCellType(column + 1);
        // Cell 1 is the bottom visible one. Entry i goes to column i + 1, so the last entry lands
        // on the fourth reel; kCellNone leaves the plain symbol in place.
        for (int i = 0; i < 3; ++i)
            if (specials[i] != kCellNone)
                table->tableCellAt(1, i + 1)->setCellType(specials[i]);
    }

    void tapSpinTwiceInOneFrame()
    {
        // The point is looked up once, before the first tap, so both taps hit the same place
        // whatever the first one does to the button.
        const Vec2 point = drive::locate("onSpin").value();
        tapAt(point);
        tapAt(point);
    }

    /// The spins of this run by kind, paid (1), free (2) or a bonus game's win (3), from the statistics that the host
    /// exports.
    struct SpinTotals {
        int spins = 0;
        int64_t bets = 0;
        int64_t wins = 0;
    };
    // Returns an empty map when nothing was exported for the machine. Callers that index the
    // result with a missing kind get a zeroed SpinTotals.
    static std::map<int, SpinTotals> spinTotals(int machineFID)
    {
        std::map<int, SpinTotals> totals;
        const std::string text = LXStatHelper::getHelper()->exportData().value_or("");
        // Doubled braces are literal ones in fmt, so machine 1 gives "spin":{1:{ as the text to
        // find. The machine therefore has to be the first one inside the spin object.
        const std::string head = fmt::format("\"spin\":{{{}:{{", machineFID);
        const size_t start = text.find(head);
        if (start == std::string::npos)
            return totals;
        // An entry is the kind and five numbers, of which the second and third are skipped. For
        // example, 1:[20,0,0,2000,1500] is read as 20 paid spins with bets of 2000 and wins of
        // 1500.
        static const std::regex entry(R"((\d+):\[(\d+),\d+,\d+,(-?\d+),(-?\d+)\])");
        // The entries hold brackets but no braces, so the first closing brace ends this machine's
        // block.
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

    // The first tap starts the spin and takes the bet at once; the second finds the reels turning
    // and must ask for the quick stop, not for another spin.
    tapSpinTwiceInOneFrame();
    EXPECT_EQ(chips(), before - bet);
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
    EXPECT_EQ(screen->getSpinState(), CSlotScreen::kSpinRunning);

    // The quick stop brings every reel down well before the second of an ordinary first reel.
    wait(0.9);
    EXPECT_FALSE(screen->getSpinTable()->isSpinning());
    waitUntilIdle(*screen);
    // A win is added by the time the screen is idle, so the balance has to include lastWin, which
    // is 0 for a losing spin.
    EXPECT_EQ(chips(), before - bet + CGameData::data()->lastWin);
    EXPECT_EQ(machine().getSpinNum(), spins + 1);
}

TEST_F(SlotScreen, TheSpinButtonDuringAutoSpinOnlyStopsAutoSpin)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    const int64_t before = chips();
    // The first of the ten spins starts right away, so the tap below arrives while its reels turn.
    screen->onSelectAutoSpinWithNum(10);
    ASSERT_TRUE(screen->isAutoSpin());
    ASSERT_TRUE(play("tap onSpin"));
    EXPECT_FALSE(screen->isAutoSpin());

    // No quick stop: the last reel of an automatic spin turns for 1.2 s.
    wait(0.8);
    EXPECT_TRUE(screen->getSpinTable()->isSpinning());
    waitUntilIdle(*screen);
    // Exactly one bet is missing: the spin under way finishes and pays, and the nine others never
    // start.
    EXPECT_EQ(chips(), before - screen->getTotalBet() + CGameData::data()->lastWin);
}

TEST_F(SlotScreen, TheAnticipationLoopTakesThePlaceOfTheReelLoopAndEndsWithTheReels)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    std::vector<std::string> played;
    audio().setListener([&](std::string_view file) { played.emplace_back(file); });

    ASSERT_TRUE(play("tap onSpin"));
    // A sound handle of 0 means that no loop is playing.
    const unsigned reelLoop = screen->getReelLoopSound();
    EXPECT_NE(reelLoop, 0u);

    // Bonuses stop on the second and third reels; the stop clicks play after the loops start.
    SpinTable* table = screen->getSpinTable();
    for (int column : {1, 2})
        table->tableCellAt(1, column)->setCellType(kCellBonus);
    // The stops are reported by hand while the reels still turn, so the change from one loop to
    // the other can be seen without waiting for a result that has two bonuses.
    screen->columnSpinOver(table, 1);
    screen->columnSpinOver(table, 2);
    const unsigned anticipation = screen->getReelLoopSound();
    EXPECT_NE(anticipation, 0u);
    EXPECT_NE(anticipation, reelLoop);
    EXPECT_THAT(played, testing::Contains(testing::HasSubstr("duration2.mp3")));

    wait(6);
    EXPECT_EQ(screen->getReelLoopSound(), 0u);
    // The listener refers to the local list, so it has to be removed before the list goes out of
    // scope.
    audio().setListener({});
}

TEST_F(SlotScreen, TooFewChipsNeitherSpinNorChargeNorCountForTheTasks)
{
    startGameWithoutTutorial(R"({"coins": "10", "level": "30"})");
    CTaskDailySystem::getInstance()->setFirstPopTime(CGameConfig::getCurrentTime());
    CGameLayer* screen = enterMachine(2);
    ASSERT_TRUE(screen);
    const int spins = machine().getSpinNum();
    // The record is kept as text, a copy that later changes to the save cannot alter.
    const std::string tasks = json::print(save().getRecord("taskDailyData").dictionary());

    // Both ways to start a spin are tried, the button and automatic spins, each with a second in
    // which a late charge would show.
    ASSERT_TRUE(play("tap onSpin \n wait 1"));
    screen->onSelectAutoSpinWithNum(10);
    wait(1);

    EXPECT_EQ(chips(), 10);
    EXPECT_EQ(machine().getSpinNum(), spins);
    EXPECT_FALSE(screen->isAutoSpin());
    EXPECT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle);
    EXPECT_FALSE(screen->getSpinTable()->isSpinning());
    EXPECT_EQ(json::print(save().getRecord("taskDailyData").dictionary()), tasks);

    // The shortage opened the discounted chip shop; the player closes it.
    ASSERT_TRUE(play("expect shown CIapLayer"));
    // Each of the two attempts may have opened a shop, so shops are closed until none is left.
    while (shown("CIapLayer"))
        ASSERT_TRUE(play("tap CIapLayer/onClose \n wait 1"));

    // A spin that starts counts.
    CGameData::data()->addCoins(10000000);
    ASSERT_TRUE(play("tap onSpin"));
    // This also gives the comparison above its meaning: a spin that does start changes the record.
    EXPECT_NE(json::print(save().getRecord("taskDailyData").dictionary()), tasks);
}

TEST_F(SlotScreen, ABonusGameOnAMachineWithoutOneLeavesTheSpinButtonWorking)
{
    startGameWithoutTutorial(kRich);
    // The machine's bonus game is switched off before the machine opens, so the screen is built
    // with the changed data.
    CDataConfig::config()->getMachineDataWithFID(2).setInt("SmallGameType", 0);
    CGameLayer* screen = enterMachine(2);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("tap onSpin"));
    SpinTable* table = screen->getSpinTable();
    while (table->isSpinning())
        step();

    // Bonus, bonus and the game symbol on the second to fourth reels, and no winning line.
    for (int column = 0; column < table->getColumns(); ++column)
        for (int row = 0; row < table->getRows(); ++row)
            table->tableCellAt(row + 1, column)->setCellType(column + 1);
    table->tableCellAt(1, 1)->setCellType(kCellBonus);
    table->tableCellAt(1, 2)->setCellType(kCellBonus);
    table->tableCellAt(1, 3)->setCellType(kCellGame);
    waitUntilIdle(*screen);

    // With no game to open, the pending special has to be cleared and the button released;
    // otherwise the screen would go on waiting for a game that never comes.
    EXPECT_EQ(screen->getPendingSpecial(), kCellNone);
    EXPECT_TRUE(shown<ControlButton>("onSpin")->isEnabled());
    const int64_t before = chips();
    ASSERT_TRUE(play("tap onSpin"));
    EXPECT_EQ(chips(), before - screen->getTotalBet());
}

TEST_F(SlotScreen, WhileTheTutorialPointsAtTheOrdersTheirButtonWakesUpDuringTheSpin)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    auto* order = shown<MenuItem>("m_btnOrder");
    ASSERT_TRUE(order);
    // The order matters: the second round switches the tutorial on and nothing switches it off
    // again, so the round without it has to come first.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        if (tutorial) {
            CGameConfig::setIsCloseGameGuide(false);
            CGameGuideSystem::config()->setGameGuideStatusWithFID(3, kGuideOpen);
        }
        ASSERT_TRUE(play("tap onSpin"));
        EXPECT_FALSE(order->isEnabled());
        // Goods landing from the reels refresh the button. Only while the step is open does it come alive: at once
        // when an order can be delivered, else a little later.
        screen->onOrderUpdate();
        EXPECT_EQ(order->isEnabled(), tutorial && COrderSystem::config()->hasCompleteOrder());
        wait(2.1);
        // Confirms that the button is judged during the spin. Once the reels are at rest, it could
        // be enabled for ordinary reasons.
        ASSERT_TRUE(screen->getSpinTable()->isSpinning());
        EXPECT_EQ(order->isEnabled(), tutorial);
        waitUntilIdle(*screen);
    }
}

TEST_F(SlotScreen, EveryMachineOpensWithAllItsPicturesAndSounds)
{
    startGameWithoutTutorial(kRich);
    for (int fid = 1; fid <= 16; ++fid) {
        // A machine whose art is downloaded opens only once it is there, which the lobby sees to.
        if (CDataConfig::config()->getMachineRemoteWithFID(fid))
            continue;
        SCOPED_TRACE(fid);
        // The old pointer is only compared, never followed, since the screen behind it may be gone
        // once the next machine loads.
        const CGameLayer* before = CGameLayer::getInstance();
        CGameData::data()->setSlotMachineWithFID(fid);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        // Waits at most 600 frames for a new screen to take over. Without this, the wait for
        // CGameLayer below could be met by the previous machine's screen.
        for (int frame = 0; frame < 600 && CGameLayer::getInstance() == before; ++frame)
            step();
        ASSERT_TRUE(play("await shown CGameLayer \n await gone CLoadingLayer"));
        dismissPopups();
        CGameLayer* screen = CGameLayer::getInstance();
        ASSERT_TRUE(screen);
        ASSERT_EQ(machine().getFID(), fid);
        ASSERT_TRUE(play("tap onSpin"));
        // A whole spin is played before the count is read, so pictures and sounds that are first
        // needed during a spin are covered too.
        waitUntilIdle(*screen);
        shot(fmt::format("machine_{}", fid));
        EXPECT_EQ(diagnostics::badResourceCount(), 0);
    }
}

TEST_F(SlotScreen, TheFifthHeartStartsFreeSpinsAtTheMeanBetOfTheHearts)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    const int hearts = machine().getFreeHeartNum();
    spinOnto(*screen, {kCellNone, kCellNone, kCellFree});
    waitUntilIdle(*screen);
    EXPECT_EQ(machine().getFreeHeartNum(), hearts + 1);

    machine().resetFreeHeart();
    // Adds one heart fewer than a full set, so that the next one to land completes it.
    for (int heart = 1; heart < CSlotMachine::kFullHearts; ++heart)
        machine().addFreeHeart(1);
    spinOnto(*screen, {kCellNone, kCellNone, kCellFree});
    // waitUntilIdle() does not fit here, because it returns only after the free spins are over.
    // This loop gives the mode up to 10 seconds to begin.
    for (int i = 0; i < 100 && !screen->isFreeSpinMode(); ++i)
        wait(0.1);
    EXPECT_TRUE(screen->isFreeSpinMode());
    wait(1);
    shot("slot_free_spins");
    EXPECT_EQ(machine().getFreeSpinBet(), machine().getFreeSpinBetAvgValue());
    // Free spins run by themselves, so some may already have been used by now; hence a lower limit
    // and not an exact number.
    EXPECT_THAT(machine().getFreeSpinNum(), Ge(9));
    // A whole series of free spins has to play out, which takes longer than the default limit. The
    // hearts that started it are used up at its end.
    waitUntilIdle(*screen, 120);
    EXPECT_EQ(machine().getFreeHeartNum(), 0);
}

TEST_F(SlotScreen, ALoneHeartLightsItsCellWithoutDimmingTheReels)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    struct Case {
        std::array<int, 3> specials;
        bool dimmed;
    };
    // Behind a bonus pair the reels dim, and the pair lights up with the prize.
    for (const auto& [specials, dimmed] :
         {Case{{kCellNone, kCellNone, kCellFree}, false}, Case{{kCellBonus, kCellBonus, kCellTool}, true}}) {
        SCOPED_TRACE(specials[2]);
        spinOnto(*screen, specials);
        // The cells are examined while the prize is on display, before waitUntilIdle() dismisses
        // popups and lets the screen go on.
        ASSERT_TRUE(play("await shown CSpecialWinLayer"));
        shot(fmt::format("slot_special_{}", specials[2]));
        SpinTable* table = screen->getSpinTable();
        EXPECT_EQ(table->isLineEffectShown(), dimmed);
        for (int column = 0; column < table->getColumns(); ++column)
            for (int row = 0; row < table->getRows(); ++row) {
                // The range check on the column comes first, as column 0 would otherwise index the
                // array with -1. For the lone heart this is true at row 0, column 3 only.
                const bool special = row == 0 && column >= 1 && column <= 3 && specials[column - 1] != kCellNone;
                EXPECT_EQ(table->tableCellAt(row + 1, column)->isHighlighted(), special) << row << ", " << column;
            }
        waitUntilIdle(*screen);
    }
}

TEST_F(SlotScreen, AWonBonusToolReachesTheWarehouseAndIsSaved)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    std::map<int, int> before;
    // Which tool is won is known only after the spin, so the stock of all three is noted
    // beforehand.
    for (int tool : {1001, 1002, 1003})
        before[tool] = CWarehouseSystem::config()->getResNumWithFID(tool);
    const int saves = saveCount();

    spinOnto(*screen, {kCellBonus, kCellBonus, kCellTool});
    wait(0.8);
    shot("slot_bonus_tool");
    wait(1.4);
    shot("slot_bonus_tool_flight");
    waitUntilIdle(*screen);
    const int tool = screen->getWonToolFID();
    // Checked before the map is indexed, since operator[] would silently add an unknown tool with
    // a stock of 0.
    ASSERT_TRUE(before.contains(tool));
    EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(tool), before[tool] + 10);
    // The stored save is compared as well as the live stock, so a prize that was given but not
    // written would be noticed.
    EXPECT_EQ(storedSave().getRecord("warehouseData").getRecord("product").getInt(tool), before[tool] + 10);
    EXPECT_GT(saveCount(), saves);
}

TEST_F(SlotScreen, ASaveThatArrivesDuringASpinLeavesTheScreenWorking)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(3);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("tap onSpin \n wait 0.5"));
    changeSave(R"({"coins": "5000000"})");
    waitUntilIdle(*screen);

    // The balance is read only now, because the save that arrived in mid-spin replaced the coins
    // and the earlier figure says nothing.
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
    // Leaving pays nothing: the coins are unchanged and the winnings stay in the machine's record,
    // together with the spins that are left.
    EXPECT_EQ(storedSave().getInt64("coins"), start);
    restart();

    // Back on the machine, the rest of them run, and all that they won is paid at their end.
    screen = enterMachine(1);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isFreeSpinMode());
    waitUntilIdle(*screen);
    const int64_t paid = chips() - start;
    // The statistics cover the free spins on both sides of the restart. If they won 700 before it
    // and 1300 after it, the payment is 5000 + 2000 = 7000.
    EXPECT_EQ(paid, 5000 + spinTotals(1)[2].wins);
    EXPECT_FALSE(save().getRecord("machineData").getRecord("machine-1").has("freeSpinWin"));

    // Nothing is paid again after another restart.
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    ASSERT_TRUE(play("await shown CLobbyLayer \n await gone CLoadingLayer"));
    restart();
    screen = enterMachine(1);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isFreeSpinMode());
    // The amount is measured from the same starting balance, so a second payment of any size would
    // show.
    EXPECT_EQ(chips() - start, paid);
}

TEST_F(SlotScreen, NoWinIsBigWhereNothingIsStaked)
{
    // Free spins play at their own bet; the machine's table is taken away, so the total bet that wins are measured
    // against is 0.
    startGameWithoutTutorial(
        R"({"coins": "1000000", "level": "30",
            "machineData": {"machine-1": {"freeSpinNum": "10", "freeBet": "100"}}})");
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    // Set after the screen has opened, so that the machine itself loads normally and only the bet
    // lookup comes up empty.
    CSlotGameConfig::config()->setMachineFID(999);
    ASSERT_EQ(screen->getTotalBet(), 0);

    bool bigWin = false;
    // Popups are not dismissed here, as that could close a win layer before it is seen. With a
    // stake of 0, any win reaches any multiple of the bet, which is the case under test.
    for (int i = 0; i < 1200 && (screen->isFreeSpinMode() || screen->getSpinState() != CSlotScreen::kSpinIdle); ++i) {
        bigWin = bigWin || shown("CWinLayer");
        wait(0.1);
    }
    EXPECT_FALSE(screen->isFreeSpinMode());
    EXPECT_GT(spinTotals(1)[2].wins, 0) << "the free spins won nothing, so the test proves nothing";
    EXPECT_FALSE(bigWin);
}

TEST_F(SlotScreen, AnUnpaidTotalOfEndedFreeSpinsIsPaidInFullOnReturn)
{
    // The player left while the last free spin turned; what they had won is beyond 32 bits.
    startGameWithoutTutorial(
        R"({"coins": "1000000", "machineData": {"machine-2": {"freeSpinNum": "0", "freeSpinWin": "5000000000"}}})");
    CGameLayer* screen = enterMachine(2);
    ASSERT_TRUE(screen);
    // No spins are left, yet the unpaid total alone puts the screen into free spin mode so that it
    // can be paid out.
    EXPECT_TRUE(screen->isFreeSpinMode());
    waitUntilIdle(*screen);
    // 1,000,000 + 5,000,000,000. Cut down to 32 bits, the winnings would have been 705,032,704.
    EXPECT_EQ(chips(), 5001000000);
    EXPECT_EQ(machine().getFreeSpinWin(), 0);
    EXPECT_TRUE(play("expect text m_labelLastWin 5,000,000,000"));
}

TEST_F(SlotScreen, FreeSpinsResumedFromTheSaveLandTheirSpecialsAndABonusGame)
{
    startGameWithoutTutorial(
        R"({"coins": "1000000", "level": "30",
            "machineData": {"machine-1": {"freeSpinNum": "3000", "freeBet": "100"}}})");
    // The restart makes the game read the free spins back from the stored save instead of going on
    // with the state in memory.
    restart();
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isFreeSpinMode());

    // A lone Free on the fourth reel is dealt with inside the result, so the screen's pending special never shows
    // it: read each spin's result from the stopped reels instead.
    int results = 0;
    int loneFrees = 0;
    std::set<std::vector<int>> grids;
    for (int i = 0; i < 100000 && !shown("CSelectGameLayer"); ++i) {
        const bool wasSpinning = screen->getSpinTable()->isSpinning();
        step(3);
        dismissPopups();
        // A spin is counted when the reels turned before these frames and stand still after them,
        // so each result is read once, while it is still on the reels.
        if (wasSpinning && !screen->getSpinTable()->isSpinning()) {
            const SlotWindow window = screen->getSpinTable()->getWindow();
            ++results;
            grids.insert(window.cells());
            const SpecialWin special = findSpecialWin(window);
            // The condition adds 1 or 0. A Free that comes with a bonus pair is left out, since
            // the pair makes it a different win.
            loneFrees += special.cellType == kCellFree && !special.withBonus;
        }
    }
    ASSERT_TRUE(shown("CSelectGameLayer")) << "no bonus game in " << results << " free spins";
    EXPECT_EQ(screen->getPendingSpecial(), kCellGame);
    EXPECT_GT(loneFrees, 0);
    // A set drops duplicates, so its size equals the number of results only if no two grids were
    // the same.
    EXPECT_EQ(std::ssize(grids), results) << "the reels repeat themselves";
    // Ties the count to the machine's own: each result used up one of the 3000 spins, so a stop
    // missed by the loop above would show here.
    EXPECT_EQ(machine().getFreeSpinNum(), 3000 - results);
}

TEST_F(SlotScreen, NoTutorialStepIsForcedWhileAPopupOfTheScreenIsOpen)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(2);
    ASSERT_TRUE(screen);
    // The starting point has to be true, or the checks below would pass for a reason other than
    // the popup.
    ASSERT_TRUE(screen->isCanRunForcibleGameGuide());

    // The list holds functions, not layers, so each popup is created only when its turn comes and
    // is the only one of the list that is open.
    const std::vector<std::pair<std::string_view, std::function<Node*()>>> popups{
        {"level-up", [] { return CLevelUpLayer::showLayerWithLevel(31, true, {}); }},
        {"achievements", [] { return CAchievementLayer::createLayer(); }},
        {"star level",
         [] {
             return CStarLevelLayer::create(
                 CFarmBuildSystem::config()->getFarmBuildingFID(kFarmCategorySlotMachine, 2));
         }},
        {"orders", [] { return COrdersLayer::create(); }},
        {"pay table", [] { return CPaytableLayer::showLayerWithFilePrefix("pt_2", 5); }},
        {"warehouse", [] { return CWarehouseLayer::create(); }},
        {"warehouse upgrade", [] { return CWarehouseUpgradeLayer::createLayer(); }},
        {"shop", [] { return CIapLayer::createLayer(); }},
        {"seven-day tasks", [] { return CTaskDailyLayer::create(); }},
    };
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        // The reference keeps the popup alive until the end of the round, even while it has no
        // parent.
        const Ref<Node> popup = open();
        ASSERT_TRUE(popup);
        // Some of these layers add themselves to the scene and some are returned without a parent;
        // adding the first kind again has to be avoided.
        if (!popup->getParent())
            director().getRunningScene()->addChild(popup);
        step();
        EXPECT_FALSE(screen->isCanRunForcibleGameGuide());
        popup->removeFromParent();
    }
    step();
    // Permission returns once the last popup is gone, so the popups did not block the tutorial for
    // good.
    EXPECT_TRUE(screen->isCanRunForcibleGameGuide());
}

// The parameter is the FID of the machine to play.
class AutoSpin : public SlotScreen, public testing::WithParamInterface<int> {};

TEST_P(AutoSpin, AutomaticSpinsNeverStallAndBalanceToTheChip)
{
    startGameWithoutTutorial(kRich);
    CGameLayer* screen = enterMachine(GetParam());
    ASSERT_TRUE(screen);
    const int64_t start = chips();
    const int startLevel = CGameData::data()->getLevel();
    forgetCalls();

    constexpr int kSpins = kUnderSanitizers ? 200 : 2000;
    int paidSpins = 0;
    // A bonus game cuts a series of automatic spins short, so each round asks for the rest: with
    // 350 of 2000 done, the next asks for 1650. The limit on rounds ends the test if no progress
    // is made.
    for (int round = 0; paidSpins < kSpins && round < 200; ++round) {
        screen->onSelectAutoSpinWithNum(kSpins - paidSpins);
        for (int i = 0; i < 200000 && (screen->isAutoSpin() || screen->isFreeSpinMode() ||
                                       screen->getSpinState() != CSlotScreen::kSpinIdle);
             ++i) {
            step(6);
            dismissPopups();
            // A bonus game leaves the machine; the screen that it returns to goes on with free spins that were under
            // way, and otherwise starts the next round.
            if (shown("CSelectGameLayer")) {
                ASSERT_TRUE(until(bonusGameShown));
                ASSERT_TRUE(play("await gone CLoadingLayer"));
                ASSERT_GE(playToTheEnd(), 0);
                ASSERT_TRUE(play("await shown CGameLayer \n await gone CLoadingLayer"));
                dismissPopups();
                // The bonus game replaced the slot screen, so the old pointer must not be used any
                // more.
                screen = CGameLayer::getInstance();
            }
        }
        ASSERT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle) << "stalled after " << paidSpins << " spins";
        // Read from the statistics and not counted here, because free spins pass through the same
        // loop but are not paid spins.
        paidSpins = spinTotals(GetParam())[1].spins;
    }
    ASSERT_EQ(paidSpins, kSpins);

    const auto totals = spinTotals(GetParam());
    // Example: 100,000,000 at the start, bets of 200,000, wins of 150,000, free spin wins of
    // 30,000 and level bonuses of 5,000 must leave 99,985,000. Kind 1 is sure to exist after the
    // check above.
    int64_t expected = start - totals.at(1).bets + totals.at(1).wins;
    // Only the wins of these kinds count, as their bets are not taken from the player. Either kind
    // may be absent if it never came up.
    for (int kind : {2, 3})
        if (totals.contains(kind))
            expected += totals.at(kind).wins;
    // One bonus is due for each level reached, without the starting one: going from 30 to 32 adds
    // those of 31 and 32.
    for (int level = startLevel + 1; level <= CGameData::data()->getLevel(); ++level)
        expected += CGameData::getLevelUpBonusCoins(level);
    EXPECT_EQ(chips(), expected);
}

INSTANTIATE_TEST_SUITE_P(OrdinaryAndCascading, AutoSpin, testing::Values(1, 3));

} // namespace
