/*
 * Checks which payout code the chooser gives for chips, bet, level, purchases and a run of free
 * spins. The chooser keeps state between calls, so the order of spins within a test matters, while
 * the spin total and the level lie in the shared CGameData.
 */
#include "casino/payout/SNSSlotPayoutInfo.h"

#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

class PayoutChooser : public GameTest {
protected:
    int spin(int64_t chips, int totalBet = 3000)
    {
        // The spin is counted first, so the total already includes it when the chooser runs.
        CGameData::data()->addTotalSpin(1);
        return m_chooser.onMoneyChanged(chips, totalBet);
    }

    SNSSlotPayoutInfo m_chooser;
};

TEST_F(PayoutChooser, TheSecondToSixthFreeSpinAreGenerous)
{
    startRules();
    // One free spin before the paid one shows that a paid spin starts the run over; otherwise the
    // loop would begin with 22.
    m_chooser.getFreeSpinPayout();
    spin(100000);
    for (const int code : {9, 22, 22, 22, 22, 22, 9})
        EXPECT_EQ(m_chooser.getFreeSpinPayout(), code);
}

TEST_F(PayoutChooser, ThePoorAreFavouredForTwoLevelsADay)
{
    startRules(R"({"level": "20"})");
    for (const auto& [chips, code] :
         {std::pair{374900, 20}, {375000, 18}, {750000, 15}, {1500000, 12}, {6000000, 7}, {12000100, 5}})
        EXPECT_EQ(spin(chips), code) << chips;

    // Two levels gained on one day end the favour, so the call below gives 15; a day later the
    // same call gives 12.
    CGameData::data()->addLevel(2);
    EXPECT_EQ(spin(1500000, 25000), 15) << "by the bet alone";
    jump(kSecondsPerDay);
    EXPECT_EQ(spin(1500000, 25000), 12);
}

TEST_F(PayoutChooser, TheBetTableGoesByPurchasesBetAndMoney)
{
    int cents = 0;
    // The answer reads cents by reference, so each case can set its own purchases.
    answer(SNSGameHelper_getTotalPayment, [&] { return cents; });
    startRules();
    const std::array<int, 4> cases[] = {
        // cents, money, bet, code
        {0, 60000, 50, 20}, {0, 60000, 51, 15}, {0, 120000, 50, 5},     {0, 9000000, 50, 3},
        {2000, 0, 2500, 7}, {2001, 0, 2500, 8}, {999999, 0, 999999, 7},
    };
    for (const auto& [paid, money, bet, code] : cases) {
        cents = paid;
        EXPECT_EQ(m_chooser.getPayoutByBet(money, bet), code) << paid << " " << money << " " << bet;
    }
}

TEST_F(PayoutChooser, RemoteValuesOutsideTheirRangeAreIgnored)
{
    setConfig("kSlotWinRate", "70");
    setConfig("kSlotMaxMoneyLimit", "3000001");
    setConfig("kLevelPayoutParams", "20000,3,29");
    setConfig("kPayoutForBet", "1:50,20,60000|250");
    startRules();
    m_chooser.setRemoteParameters();

    const PayoutSettings& settings = m_chooser.settings();
    EXPECT_EQ(settings.winRate, 70);
    EXPECT_EQ(settings.maxMoneyLimit, 3000000);
    // Each number is judged by itself: the 3 is refused and 24 stands, while 20000 and 29 on
    // either side of it hold.
    EXPECT_THAT(settings.level, FieldsAre(20000, 24, 29, 10, 15, 12, 7));
    EXPECT_THAT(settings.tiers, SizeIs(5));
}

} // namespace
