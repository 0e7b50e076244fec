/*
 * Checks the prize wheel's amounts, its ten slots and its winning streak. resetWheelRewadData does
 * two jobs: with true it rebuilds the slots from warehouse needs and orders, with false it records
 * a win on the given slot. Both results are kept in the save, which the tests confirm by reading
 * the stored text or restarting.
 */
#include "events/wheel/CWheelSystem.h"
#include "farm/orders/COrderSystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class PrizeWheel : public EventTest {
protected:
    static CWheelSystem& wheel() { return *CWheelSystem::config(); }
};

TEST_F(PrizeWheel, CoinPrizesGrowWithTheLevel)
{
    startRules();
    for (const auto& [level, expected] : {std::pair{1, std::vector{3000, 3000, 4000, 4000, 5000, 1000}},
                                          {50, {4000, 5000, 5000, 6000, 8000, 2000}},
                                          {100, {6000, 8000, 9000, 10000, 13000, 3000}}}) {
        changeSave(fmt::format(R"({{"level": "{}"}})", level));
        for (int kind = 1; kind <= 6; ++kind)
            EXPECT_EQ(wheel().getRewardFarmCoins(kind), expected[kind - 1]) << level << ", " << kind;
    }
}

TEST_F(PrizeWheel, SmallAmountsAreLikelier)
{
    startRules();
    std::map<int, int> gems;
    std::map<int, int> chips;
    for (int count = 0; count < 20000; ++count) {
        ++gems[wheel().getRandomValue(kResTypeGems, 25, 50)];
        ++chips[wheel().getRandomValue(kResTypeChips, 2, 27)];
    }
    // An even spread would give about 769 draws to each of the 26 values. The margins are a little
    // over three standard deviations, for example 110 against about 33 for the 1150.
    EXPECT_NEAR(gems[25], 1150, 110);
    EXPECT_NEAR(gems[50], 200, 50);
    EXPECT_NEAR(chips[2], 1540, 130);
    EXPECT_NEAR(chips[27], 44, 25);
    EXPECT_THAT(gems, SizeIs(26));
    EXPECT_THAT(chips, SizeIs(26));
    EXPECT_THAT(outcomesOf([] { return wheel().drawSlot(); }), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(PrizeWheel, ToolsThatTheWarehouseDoesNotNeedGiveWayToWantedProducts)
{
    startRules();
    Record upgrade = CDataConfig::config()->getWarehouseDataWithLevel(1);
    // The record is a handle on the table's own row, so the wheel sees the changed need: 9 turns
    // up as the amount beside tool 1001.
    upgrade.setInt("ToolNum1", 9);
    wheel().resetWheelRewadData(-1, true);
    EXPECT_EQ(wheel().getRewardItemString(), "-3#1001#-3#1003#-3#-2#-3#1002#-3#-1");
    EXPECT_THAT(wheel().getRewardItemNumString(), MatchesRegex("3000#9#3000#.*#5000#..#4000#.*#4000#.*0000"));

    for (const char* column : {"ToolNum1", "ToolNum2", "ToolNum3"})
        upgrade.setInt(column, 0);
    for (const COrder& order : COrderSystem::config()->getCurrentOrderArray())
        COrderSystem::config()->setOrderCompleteWithIndex(order.orderIndex);
    wheel().resetWheelRewadData(-1, true);
    EXPECT_EQ(storedSave().getRecord("wheelData").getString("rewardItem"), "-3#1#-3#2#-3#-2#-3#3#-3#-1");
    EXPECT_EQ(wheel().getRewardItemNumWithIndex(7), 100);
}

TEST_F(PrizeWheel, StreakStopsAtTwoAndARebuildForgetsIt)
{
    startRules();
    wheel().resetWheelRewadData(-1, false);
    EXPECT_EQ(saveCount(), 0);
    // A second win in a row on slot 4 gives 2 and a third stays there; slot 7 then starts at 1 and
    // slot 4 drops to 0. Restarting after each win shows that the streak comes from the save.
    for (auto [slot, streak] : {std::pair{4, 1}, {4, 2}, {4, 2}, {7, 1}}) {
        wheel().resetWheelRewadData(slot, false);
        restart();
        EXPECT_EQ(wheel().getLastIndex(), slot);
        EXPECT_EQ(wheel().getWinNumIndex(slot), streak);
    }
    EXPECT_EQ(wheel().getWinNumIndex(4), 0);

    wheel().resetWheelRewadData(7, true);
    EXPECT_EQ(wheel().getLastIndex(), 0);
    EXPECT_EQ(wheel().getWinNumIndex(7), 0);
}

} // namespace
