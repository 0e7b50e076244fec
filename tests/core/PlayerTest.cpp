/*
 * Checks the rules CGameData applies to the player: balances, levels, bets, timed windows and
 * credits from offers. Each test calls startRules() before it touches the player, with a save text
 * where the starting values matter. Results are read from the working save through save() or from
 * the copy last written through storedSave(). The two can differ, because a changed balance does
 * not write the save by itself, while a level-up does.
 */
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Json.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {

class Player : public GameTest {
protected:
    static CGameData& player() { return *CGameData::data(); }
    static int now() { return CGameConfig::getCurrentTime(); }

    // Puts the player at a machine in a known state. The machine comes last, because entering it
    // picks the bet from the level and chips of that moment. The chips are set and not added, so
    // earlier cases leave no trace.
    static void enterMachineWith(int level, int64_t chips)
    {
        player().resetLevel(level);
        save().setInt("coins", chips);
        player().setSlotMachineWithFID(1);
    }
};

TEST_F(Player, BalancesStopAtBothEndsAndAreNotSavedByThemselves)
{
    // Coins stop at 0 instead of reaching -50, then take an amount too large for 32 bits. The farm
    // coins start 7 below the 64-bit maximum and the spins at the 32-bit maximum, so both
    // additions would overflow.
    startRules(R"({"coins": "150", "gems": "50", "farmcoins": "9223372036854775800", "totalSpin": "2147483647"})");
    player().addCoins(-200);
    player().addCoins(3'000'000'000);
    player().addFarmCoins(100);
    player().addTotalSpin(1);
    player().addGems(-30, "GemsStarUpgrade");
    player().addGems(5);

    EXPECT_EQ(save().getString("coins"), "3000000000");
    EXPECT_EQ(save().getString("farmcoins"), "9223372036854775807");
    EXPECT_EQ(player().getTotalSpin(), 2147483647);
    EXPECT_TRUE(player().hasGems(25));
    EXPECT_FALSE(player().hasGems(26));
    // The 30 gems spent are reported with their reason and as a positive amount; the 5 gained are
    // not reported.
    EXPECT_THAT(events(), ElementsAre(AllOf(HasSubstr("GemsStarUpgrade"), EndsWith(" 30"))));
    // Whoever changes a balance has to save it.
    EXPECT_EQ(saveCount(), 0);
}

TEST_F(Player, ALevelUpDropsTheSurplusWidensTheBetsAndSaves)
{
    startRules(R"({"level": "9"})");
    // One point short is not enough. The next 500 overshoot by 499, and these are lost: the new
    // level starts at 0.
    player().addExp(player().getLevelUpExp(9) - 1);
    EXPECT_FALSE(player().checkUpLevel());
    player().addExp(500);
    ASSERT_TRUE(player().checkUpLevel());

    player().levelUp();
    EXPECT_EQ(storedSave().getString("level"), "10");
    EXPECT_EQ(storedSave().getString("exp"), "0");
    EXPECT_EQ(player().levelMaxBetType, 3);
    EXPECT_EQ(CGameData::getLevelUpBonusCoins(10), 50000);

    // At level 169 even a huge amount brings no further level, and new points are not added.
    changeSave(R"({"level": "169", "exp": "999999999999"})");
    player().addExp(10);
    EXPECT_EQ(player().curExp, 999999999999);
    EXPECT_FALSE(player().checkUpLevel());
}

TEST_F(Player, LevelsOutsideTheExperienceTableBorrowARow)
{
    startRules();
    // Levels above the table take the row eleven lower, so 170 uses 159 and 179 uses 168; levels
    // below 1 use row 1.
    for (auto [level, row] : {std::pair{170, 159}, {179, 168}, {0, 1}, {-5, 1}})
        EXPECT_EQ(player().getLevelUpExp(level), player().getLevelUpExp(row)) << level;
    // If neighbouring rows were equal, the comparisons above could not tell which row was used.
    EXPECT_NE(player().getLevelUpExp(159), player().getLevelUpExp(160));
}

TEST_F(Player, EntersAMachineWithABetOfATenthOfTheChipsAtMost)
{
    startRules();
    enterMachineWith(1, 0);
    // The bet depends on the machine's number of lines, so a machine has to be entered before it
    // can be asked for.
    const int64_t thirdBet = CSlotGameConfig::config()->getTotalBetWithType(2, player().getSlotMachine()->getLineNum());

    // One chip short of ten times the third bet gives type 1, the exact amount type 2. At level 2
    // the level is what holds the same chips at type 1. Without chips the lowest bet is still
    // chosen.
    const struct {
        int level;
        int64_t chips;
        int betType;
    } cases[] = {{20, 0, 0},         {20, 10 * thirdBet - 1, 1}, {20, 10 * thirdBet, 2}, {2, 10 * thirdBet, 1},
                 {30, 6'000'000, 5}, {60, 900'000'000, 6}};
    for (auto [level, chips, betType] : cases) {
        enterMachineWith(level, chips);
        EXPECT_EQ(player().betType, betType) << "level " << level << ", " << chips << " chips";
        EXPECT_EQ(player().getMachineDataWithFID(1).getInt("betType"), betType);
    }
}

TEST_F(Player, BetStepsWrapRoundAndReportTheSpinsAtTheOldBet)
{
    startRules();
    enterMachineWith(5, 100'000'000);
    player().getSlotMachine()->addSpinNum();
    player().getSlotMachine()->addSpinNum();
    forgetCalls();

    // Level 5 allows types 0 to 2, and these chips start it at 2: up wraps to 0, then 1, and down
    // goes to 0 and wraps to 2.
    for (auto [up, betType] : {std::pair{true, 0}, {true, 1}, {false, 0}, {false, 2}}) {
        player().changeBetType(up);
        EXPECT_EQ(player().betType, betType);
    }
    // Only the first change has spins to report, the two made at type 2; the later ones find none
    // and stay silent.
    EXPECT_THAT(events(), ElementsAre("Machine-1 BetType-2 2"));
}

TEST_F(Player, ALineWinIsBoostedInSixtyFourBits)
{
    startRules();
    enterMachineWith(1, 0);
    const CSlotMachine* machine = player().getSlotMachine();
    const int64_t factor = machine->getRewarWithCellType(8, 5, false);
    ASSERT_GT(factor, 1);
    player().boostType = 3;
    // The boosted bet alone, 3,000,000,000, is already beyond 32 bits.
    EXPECT_EQ(player().getBetRewardNum(machine, 1'000'000'000, 8, 5, false), factor * 3'000'000'000);
}

TEST_F(Player, FreeChipsAccrueByTheHourUpToEight)
{
    startRules();
    // At level 1 a full hour brings 12000 chips: 200 minutes give 36000 and keep 20 minutes
    // towards the next hour. From eight hours on the rest is dropped, so 481 minutes keep 0. A
    // start in the future gives nothing and is moved to now.
    const struct {
        int minutes;
        int chips;
        int minutesKept;
    } cases[] = {{59, 0, 59}, {200, 36000, 20}, {480, 96000, 0}, {481, 96000, 0}, {630, 96000, 0}, {-120, 0, 0}};
    for (auto [minutes, chips, minutesKept] : cases) {
        player().freeBonusTime = now() - minutes * 60;
        EXPECT_EQ(CGameData::getFreeBonusWithLevel(1, int64_t{minutes} * 60), chips) << minutes;
        player().resetFreeBonusTime();
        EXPECT_EQ(now() - save().getInt("freebonustime"), minutesKept * 60) << minutes;
    }
}

TEST_F(Player, TheUnlockWindowRollsOverUnlessItWasPaid)
{
    answer(SNSGameHelper_getTotalPayment, [] { return 20000; });
    startRules();
    // The window lasts 7 days and moves on in whole windows: an age of 8 becomes 1, and 23 becomes
    // 2. It stays if at least 14900 was paid since its start, as 20000 - 5100 is. A start in the
    // future is reset to now.
    const struct {
        int ageInDays;
        int startPay;
        int newAgeInDays;
        int newStartPay;
    } cases[] = {
        {6, 19900, 6, 19900}, {8, 5100, 8, 5100}, {8, 5101, 1, 20000}, {23, 19900, 2, 20000}, {-1, 19900, 0, 20000}};
    for (auto [ageInDays, startPay, newAgeInDays, newStartPay] : cases) {
        player().getMineData().setInt("UnlockProgressStartTime", now() - ageInDays * kSecondsPerDay);
        player().getMineData().setInt("UnlockProgressStartTotalPay", startPay);
        player().refreshMineDataIfNeed();
        EXPECT_EQ(now() - player().getMineUnlockProgressStartTime(), newAgeInDays * kSecondsPerDay) << ageInDays;
        EXPECT_EQ(player().getMineUnlockProgressStartTotalPay(), newStartPay) << ageInDays;
    }
    EXPECT_EQ(player().getGameTotalIap(), 20000);
}

TEST_F(Player, OfferCreditsAreInTheSameSaveAsTheirChips)
{
    startRules(R"({"coins": "0"})");
    std::string stored;
    // Takes the save text at the moment the host is told to save, so it shows which changes were
    // written together.
    answer(SNSGameHelper_saveGame, [&stored] { stored = player().getSaveString(); });

    player().updateSupersonicOWCredits(500);
    // Stands for a restart from the stored save. A copy is passed, since a save made during the
    // load would rewrite `stored`.
    player().readGameData(std::string(stored));
    // The host reports a running total. The same 500 again must add no chips, which works only if
    // the credits were stored along with the chips they paid for.
    player().updateSupersonicOWCredits(500);
    EXPECT_EQ(player().getCoins(), 500);
    player().updateSupersonicOWCredits(650);
    player().updateSupersonicRVCount(3);
    player().updateSupersonicRVCount(-1);

    // The rise from 500 to 650 adds 150 chips and the three videos 2000 each: 650 + 6000. The
    // report of -1 changes nothing.
    EXPECT_EQ(recordOf(stored).getInt("coins"), 6650);
    const Record offers = recordOf(stored).getRecord("nsupersonic");
    EXPECT_TRUE(offers.get("owcredits").isNumber());
    EXPECT_EQ(offers.getInt("owcredits"), 650);
    EXPECT_EQ(offers.getInt("rvcredits"), 3);
    // The limit counts reports, not videos: the report of 3 counts as one.
    EXPECT_EQ(offers.getInt("rvlimitedcount"), 1);
}

TEST_F(Player, TwentyVideosAreTheLimitForTwelveHours)
{
    startRules();
    for (int video = 0; video < 20; ++video) {
        // Asked before each report, so the twentieth video is still allowed and only the next one
        // is not.
        EXPECT_FALSE(player().isSupersonicRVReachLimited());
        player().updateSupersonicRVCount(1);
    }
    EXPECT_TRUE(player().isSupersonicRVReachLimited());
    jump(12 * kSecondsPerHour);
    EXPECT_FALSE(player().isSupersonicRVReachLimited());
}

TEST_F(Player, EachResourceCodeReachesItsOwnStore)
{
    startRules();
    const std::string warehouse = engine::json::print(save().get("warehouseData"));
    for (int code : {-1, -2, -3, -4, -5, -6, -7, 0}) {
        GameUtils::addRes(code, 2, true, true);
        GameUtils::addResWithFlyEffect(code, 1, {}, true);
        // The last argument decides whether the flight also credits the amount. These 50 must not
        // arrive, so each store gains 2 + 1 = 3.
        GameUtils::addResWithFlyEffect(code, 50, {}, false);
    }
    EXPECT_EQ(player().getCoins(), 100003);
    EXPECT_EQ(player().getGems(), 3);
    EXPECT_EQ(player().getFarmCoins(), 503);
    EXPECT_EQ(player().getLotteries(), 3);
    EXPECT_EQ(save().getRecord("iapLotteryActivityData").getInt("gameTickets"), 3);
    // Neither 0 nor a negative code may end up in the warehouse as an item.
    EXPECT_EQ(engine::json::print(save().get("warehouseData")), warehouse);

    GameUtils::addRes(2005, 9000, false, false);
    EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(2005), 9000);
}

} // namespace
