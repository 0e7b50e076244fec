/*
 * Exercises the wheel that multiplies a bought pack, with the fixture itself standing as the
 * display and counting paid spins. The pack is 1000 chips and its multipliers come in turn as 4, 3
 * and 10. Chips and gems start at zero, so each balance is the sum of the prizes paid.
 */
#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "store/wheel/CIapWheelSystem.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace testing;

namespace {
class MultiplierWheel : public GameTest, public IapWheelDisplay {
protected:
    void SetUp() override
    {
        startRules(R"({"coins": "0", "gems": "0"})");
        CDataConfig::config()->setIapWheelInfoDic(recordOf(R"({"5": {"Time": "4#3#10"}})"));
        wheel().setIapInfo("coin5", 5, 1000);
        wheel().setSpinLayer(this);
    }

    void onSpinPaid() override { ++m_spins; }

    static CIapWheelSystem& wheel() { return *CIapWheelSystem::config(); }
    static int64_t chips() { return CGameData::data()->getCoins(); }

    // The order counts: the spin is marked and its multiplier drawn before the payment is reported
    // as successful.
    static void payForSpin()
    {
        wheel().setIapWheelSpin(true);
        wheel().caculateCurrentIapBeiValue();
        wheel().showIapWheelPurchaseState(true);
    }

    int m_spins = 0;
};
} // namespace

TEST_F(MultiplierWheel, MultipliersRotateAcrossRestartsAndSurviveAShorterTable)
{
    for (const int multiplier : {4, 3, 10, 4}) {
        EXPECT_EQ(wheel().caculateCurrentIapBeiValue(), multiplier);
        restart();
    }
    // A saved position of 3 against a table of three entries leads back to the first multiplier.
    changeSave(R"({"iapWheelData": {"5": "3"}})");
    EXPECT_EQ(wheel().caculateCurrentIapBeiValue(), 4);

    // The table has no entry for 7, and the multiplier is then 2.
    wheel().setIapInfo("coin7", 7, 1000);
    EXPECT_EQ(wheel().caculateCurrentIapBeiValue(), 2);
}

TEST_F(MultiplierWheel, APrizeIsPaidOnceWhetherItIsCollectedOrThePlayerQuits)
{
    payForSpin();
    EXPECT_EQ(m_spins, 1);
    EXPECT_EQ(chips(), 0);
    wheel().collectPrize();
    wheel().collectPrize();
    restart();
    EXPECT_EQ(chips(), 4000);

    wheel().setIapInfo("gem5", 5, 50);
    payForSpin();
    restart();
    restart();
    wheel().collectPrize();
    // The second spin draws 3, so 50 gems become 150, however many restarts and collections
    // follow.
    EXPECT_EQ(CGameData::data()->getGems(), 150);
    EXPECT_EQ(chips(), 4000);
}

TEST_F(MultiplierWheel, TwoPaidSpinsPayTwoPrizes)
{
    payForSpin();
    payForSpin();
    wheel().collectPrize();
    // 4 times 1000 and 3 times 1000, both settled by one collection.
    EXPECT_EQ(chips(), 7000);
}

TEST_F(MultiplierWheel, OnlyAPaymentPaysAndItDoesSoEvenWhenTheWheelHasGone)
{
    wheel().setIapWheelSpin(true);
    wheel().showIapWheelPurchaseState(false);
    EXPECT_FALSE(wheel().isIapWheelSpin());

    wheel().setSpinLayer(nullptr);
    // No spin is marked at this point, so even a successful payment brings no prize.
    wheel().showIapWheelPurchaseState(true);
    wheel().collectPrize();
    EXPECT_EQ(chips(), 0);
    EXPECT_EQ(m_spins, 0);

    payForSpin();
    // Nothing was collected and no display is set, yet the stored save already holds 4 times 1000.
    EXPECT_EQ(storedSave().getInt("coins"), 4000);
}
