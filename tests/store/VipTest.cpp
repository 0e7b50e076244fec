/*
 * Checks the levels, boosts and daily rewards that follow from a player's total payment. The total
 * comes from the host in cents, so pay() changes the host's answer first and then has the level
 * worked out again. The clock decides when a boost ends and a reward is due.
 */
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Clock.h"
#include "store/vip/CVipSystem.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {
/// Levels 0 to 6 begin at 0, 5, 20, 50, 150, 400 and 1000 dollars.
class Vip : public GameTest {
protected:
    void SetUp() override
    {
        answer(SNSGameHelper_getTotalPayment, [this] { return m_cents; });
        startRules();
    }

    static CVipSystem& vip() { return *CVipSystem::config(); }

    void pay(int totalCents)
    {
        m_cents = totalCents;
        vip().caculateVipLevelBySpendValue(vip().getUserSpendValue());
    }

    int m_cents = 0;
};
} // namespace

TEST_F(Vip, TheTotalIsRoundedUpToDollarsAndPicksTheLevelAndItsList)
{
    struct Case {
        int cents, level, firstListed, nextDollars;
    };
    // 400 cents are 4 dollars, short of level 1; 401 round up to 5 and reach it. The five listed
    // levels begin at the current one, but no later than level 2, since 2 to 6 are the last five.
    for (const Case& c :
         {Case{400, 0, 0, 5}, {401, 1, 1, 20}, {4900, 2, 2, 50}, {4999, 3, 2, 150}, {100000, 6, 2, 1000}}) {
        SCOPED_TRACE(c.cents);
        pay(c.cents);
        EXPECT_EQ(vip().getCurVipID(), c.level);
        EXPECT_EQ(vip().getReachNextVipNeedValue(), c.nextDollars);
        ASSERT_THAT(vip().getValidVipInfo(), SizeIs(5));
        EXPECT_EQ(vip().getValidVipInfo().front().vipID, c.firstListed);
        EXPECT_EQ(vip().getValidVipInfo()[vip().getMaskCurPosIndex()].vipID, c.level);
    }
    EXPECT_EQ(vip().getSpendValueByVipLevel(6), 100000);
    EXPECT_EQ(vip().getSpendValueByVipLevel(7), 10001100);
}

TEST_F(Vip, ABoostLendsOneLevelUntilItEndsButNoneAtTheTop)
{
    const auto boost = [] {
        // The end time is this very second, in which the boost still holds; one second later it is
        // over.
        save().getRecord("iapLotteryActivityData").setInt("vipIncreasedTime", engine::clock::nowSeconds());
    };
    pay(500);
    boost();
    EXPECT_TRUE(vip().checkCurVipLevelIsAutoSpin200());
    EXPECT_EQ(vip().getLevelUpRewardNum(), 2);
    EXPECT_EQ(vip().getNextLevelUpReward_VipID(), 1);
    jump(1);
    EXPECT_FALSE(vip().checkCurVipLevelIsAutoSpin200());

    pay(100000);
    boost();
    EXPECT_EQ(vip().getDailyRewardValue(), 500000);
    // 99 is stored as 6, the top level, which leaves no reward to get.
    vip().setLevelUp_RewardLevel(99);
    EXPECT_EQ(storedSave().getRecord("vipData").getInt(CVipSystem::kLevelUpRewardLevel), 6);
    EXPECT_FALSE(vip().canGetLevelUpReward());
}

TEST_F(Vip, TheDailyRewardIsDueOnAnyLaterDate)
{
    setClock("2027-03-10 23:59:00");
    EXPECT_TRUE(vip().canGetDailyReward());
    vip().modifyVipDataProperty(CVipSystem::kDailyRewardTime, engine::clock::nowSeconds());
    restart();
    // Dates count, not hours: one minute after the claim is enough across midnight, an earlier
    // date is not, and the same day a year later is.
    for (const auto& [time, isDue] : {std::pair{"2027-03-10 23:59:59", false},
                                      {"2027-03-11 00:00:00", true},
                                      {"2027-03-09 12:00:00", false},
                                      {"2028-03-10 12:00:00", true}}) {
        setClock(time);
        EXPECT_EQ(vip().canGetDailyReward(), isDue) << time;
    }
}
