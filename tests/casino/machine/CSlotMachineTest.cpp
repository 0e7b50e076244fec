/*
 * Checks the rules of a slot machine: its bets, weighted draws, reel strips, hearts, free spins
 * and spin counts. Some tests use the machine that the game data holds as current, while others
 * build one straight from a small record to control its tables. Bet tables are replaced by
 * answering the CSV parser with JSON rows before a config is constructed. The last test walks
 * through the game's real machines instead of made-up ones.
 */
#include "casino/machine/CSlotMachine.h"

#include "casino/machine/CSlotGameConfig.h"
#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {

class SlotMachine : public GameTest {
protected:
    // Makes the machine current in the game data, which code reading the current machine depends
    // on, and returns that same machine.
    static CSlotMachine& enter(int fid)
    {
        CGameData::data()->setSlotMachineWithFID(fid);
        return *CGameData::data()->getSlotMachine();
    }

    // Reads the stored entry, so a test can check what was recorded and not only what the live
    // machine answers.
    static Record entryOf(int fid) { return CGameData::data()->getMachineDataWithFID(fid); }

    /// The bets of a "game_v3" table with these rows.
    CSlotGameConfig betsWith(std::string rows)
    {
        // The answer has to be in place before the return, because the config built there gets its
        // rows through it. The lambda owns the rows, as it may be called after this function's
        // argument is gone.
        answer(SNSGameHelper_parseCSVToJSON, [rows = std::move(rows)](std::string_view path, bool) {
            return fmt::format(R"({{"{}": [{}]}})", path, rows);
        });
        return {};
    }
};

TEST_F(SlotMachine, BetTypesStayDenseAndEndAtTheLast)
{
    startRules();
    const CSlotGameConfig bets = betsWith(R"({"FID": "101", "Bet": "1", "Level": "1"},
                                             {"FID": "104", "Bet": "15", "Level": "9", "Bin": "2#5"},
                                             {"FID": "1101", "Bet": "99"})");
    // Row 104 becomes type 1 although 102 and 103 are absent, and row 1101 adds no type.
    EXPECT_EQ(bets.getBetTypeCount(), 2);
    // 15 for each of 30 lines, times 100, is 45000.
    EXPECT_EQ(bets.getTotalBetWithType(1, 30), 45000);
    // A type past the end gets the last bet, whereas the bins of such a type are empty.
    EXPECT_EQ(bets.getBetWithType(20), 15);
    EXPECT_THAT(bets.getBinDataWithBetType(1), ElementsAre(2, 5));
    EXPECT_THAT(bets.getBinDataWithBetType(2), IsEmpty());
    EXPECT_TRUE(bets.canUnlockBetWithLevel(9));
    // Level 10 is above the 9 of the last row and still unlocks nothing: a bet is reported at its
    // own level, not from there on.
    EXPECT_FALSE(bets.canUnlockBetWithLevel(10));
}

TEST_F(SlotMachine, AMachineWithoutTablesBetsNothingAndStillSpins)
{
    startRules();
    CSlotMachine& machine = enter(999);
    EXPECT_EQ(CSlotGameConfig::config()->getTotalBetWithType(0, machine.getLineNum()), 0);
    EXPECT_EQ(machine.getBonusProductNum(), 0);
    EXPECT_EQ(machine.getMaxBonusProductNum(), 0);
    EXPECT_THAT(machine.getWindow().cells(), AllOf(SizeIs(15), Each(Gt(0))));
}

TEST_F(SlotMachine, ToolsAndProductsAreDrawnByTheirWeights)
{
    startRules();
    CSlotMachine& machine = enter(2);
    *CSlotGameConfig::config() = betsWith(R"({"FID": "101", "Bin": "2#5#7#10", "Weight": "6#3#0#1"})");
    machine.setBetType(0, false);

    // Products and tools can share one map because their keys do not overlap.
    std::map<int, int> draws;
    for (int i = 0; i < 10000; ++i) {
        ++draws[machine.getBonusProductNum()];
        ++draws[CSlotGameConfig::getRandBonusToolFID()];
    }
    // For 10000 draws the standard deviation is at most 50, so 150 allows three of them.
    const auto about = [](int key, int count) { return Pair(key, AllOf(Gt(count - 150), Lt(count + 150))); };
    // The weights 6, 3, 0 and 1 add up to 10, giving 6000, 3000, none and 1000. The list has to
    // match completely, so a single draw of product 7, whose weight is 0, would fail it.
    EXPECT_THAT(draws, ElementsAre(about(2, 6000), about(5, 3000), about(10, 1000), about(1001, 1000),
                                   about(1002, 4500), about(1003, 4500)));
}

TEST_F(SlotMachine, TablesThatAreShortOrHalfGivenFallBack)
{
    startRules();
    const CSlotMachine machine(17, recordOf(R"({"LineNum": "50", "BaseReward": "0#1,9,9,9,9,9", "FreePay": "1#1"})"));
    // The 50 lines asked for are not accepted, and the 9s of the short reward table are not paid.
    EXPECT_EQ(machine.getLineNum(), 30);
    EXPECT_EQ(machine.getRewarWithCellType(1, 3, false), 5);
    EXPECT_EQ(machine.getRewarWithCellType(kCellWild, 5, true), 3000);
    EXPECT_EQ(machine.getRwardCellNumWithType(kCellSpecial3), 0);
    EXPECT_EQ(machine.getRewarWithCellType(kCellSpecial3, 5, false), 0);
    // A record with only free strips still gets a full first reel for normal play.
    EXPECT_EQ(machine.getCurrentPayoutGear().getNumWithCol(0), 102);
}

TEST_F(SlotMachine, StripsAreLoopsAndASavedWindowLastsUntilTheNextSpin)
{
    startRules();
    CSlotMachine machine(2, recordOf(R"({"ColNum": "1", "BasePay": "1,2,3,4", "FreePay": "5,6"})"));
    const auto column = [&] {
        std::vector<int> types;
        // Rows -1 and 3 lie just outside the three visible ones. With four symbols, row -1 shows
        // the last of them, 4.
        for (int row = -1; row <= 3; ++row)
            types.push_back(machine.getCellTypeWithCol(row, 0));
        return types;
    };
    EXPECT_THAT(column(), ElementsAre(4, 1, 2, 3, 4));
    // Each call moves the reel on by one symbol. The fourth of the five steps passes the end of
    // the strip and returns 1, and the fifth leaves it one symbol further than at the start.
    for (const int wraps : {0, 0, 0, 1, 0})
        EXPECT_EQ(machine.spinGapWithCol(0), wraps);
    EXPECT_THAT(column(), ElementsAre(1, 2, 3, 4, 1));

    machine.setBetType(0, false);
    EXPECT_THAT(column(), ElementsAre(1, 2, 3, 4, 1)) << "the same strips stay where they are";

    machine.saveCurrentCells(machine.getWindow());
    machine.setBetType(0, true);
    // The saved 2, 3, 4 cover the visible rows, while the rows around them already come from the
    // free strip.
    EXPECT_THAT(column(), ElementsAre(6, 2, 3, 4, 6));
    machine.addSpinNum();
    // The spin drops the saved window, and the strip 5, 6 repeats through all rows.
    EXPECT_THAT(column(), ElementsAre(6, 5, 6, 5, 6));
}

TEST_F(SlotMachine, FreeSpinsArePlayedAtTheMeanBetOfTheHearts)
{
    startRules();
    CSlotMachine& machine = enter(2);
    CGameData::data()->setBetType(2, false);
    machine.addFreeHeart(3);
    // The stored text is not the plain bet of 500 at which these hearts were won.
    EXPECT_EQ(entryOf(2).get("freeBetAvg").asString(), "546");
    EXPECT_FALSE(machine.canUseFree());

    CGameData::data()->setBetType(5, false);
    machine.addFreeHeart(2);
    EXPECT_TRUE(machine.canUseFree());
    // Weighted by hearts: (1500 + 10000) / 5 = 2300.
    EXPECT_EQ(machine.getFreeSpinBetAvgValue(), (3 * 500 + 2 * 5000) / 5);
    EXPECT_EQ(machine.getFreeSpinBet(), 5000) << "the player's own until one is set";

    machine.addFreeSpinNum(1);
    machine.addFreeSpinNum(-2);
    // Taking 2 from 1 changes nothing; the count becomes neither -1 nor 0.
    EXPECT_EQ(machine.getFreeSpinNum(), 1);
}

TEST_F(SlotMachine, OnlyAnUnplayedFirstMachineStartsWithHearts)
{
    startRules();
    EXPECT_EQ(enter(2).getFreeHeartNum(), 0);
    EXPECT_EQ(enter(1).getFreeHeartNum(), 3);
    // Entering again does not add another three.
    EXPECT_EQ(enter(1).getFreeHeartNum(), 3);

    enter(1).addSpinNum();
    enter(1).resetFreeHeart();
    EXPECT_EQ(enter(1).getFreeHeartNum(), 0);
}

TEST_F(SlotMachine, EveryTenthSpinAfterTheTwentiethSavesAndOnlyNewOnesAreReported)
{
    startRules(R"({"machineData": {"machine-2": {"spinnum": "15"}}})");
    CSlotMachine& machine = enter(2);
    std::vector<int> savingSpins;
    while (machine.getSpinNum() < 45) {
        // Clears the recorded calls, so that a save counts only for the spin that follows.
        forgetCalls();
        machine.addSpinNum();
        if (saveCount() > 0)
            savingSpins.push_back(machine.getSpinNum());
    }
    // Starting from 15, the twentieth spin does not save yet.
    EXPECT_THAT(savingSpins, ElementsAre(30, 40));
    EXPECT_EQ(CGameData::data()->getTotalSpin(), 30);
    // Passing true also marks the spins as reported: 45 - 15 = 30 the first time, then 0.
    EXPECT_EQ(machine.getCurrentSpinNum(true), 30);
    EXPECT_EQ(machine.getCurrentSpinNum(true), 0);
}

TEST_F(SlotMachine, ASaveDeliveredInMidPlayReplacesTheMachinesEntry)
{
    startRules();
    enter(2);
    changeSave(R"({"machineData": {"machine-2": {"spinnum": "2147483647"}}})");
    // Fetches the machine anew after the save has changed. Its count is at the largest int, where
    // a plain increment would overflow.
    CGameData::data()->getSlotMachine()->addSpinNum();
    EXPECT_EQ(entryOf(2).getInt("spinnum"), 10);
}

// Each win bursts a cell of the first reel, and symbols that never pay stay there until they fill it.
TEST_F(SlotMachine, NoCascadeCanRunForEver)
{
    startRules();
    int cascading = 0;
    // Machine numbers run from 1 without a gap, so the first missing one ends the loop.
    for (int fid = 1; CDataConfig::config()->checkHasMachineDataWithFID(fid); ++fid) {
        CSlotMachine& machine = enter(fid);
        if (machine.getMachineType() != kMachineCascading)
            continue;
        ++cascading;
        for (const bool free : {false, true}) {
            // Chooses the normal or free strips that the next line reads; both have to hold a
            // blocker.
            machine.setBetType(0, free);
            const CPayoutGear& strips = machine.getCurrentPayoutGear();
            int blockers = 0;
            for (int index = 0; index < strips.getNumWithCol(0); ++index) {
                const int type = strips.getTypeWithCol(0, index);
                // Wilds are left out even if their own reward count is 0.
                blockers += type != kCellWild && machine.getRwardCellNumWithType(type) == 0;
            }
            EXPECT_GT(blockers, 0) << "machine " << fid << (free ? ", free spins" : "");
        }
    }
    // Without this the test would pass when no cascading machine was found.
    EXPECT_GE(cascading, 2);
}

} // namespace
