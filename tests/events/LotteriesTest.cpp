/*
 * Tests the rules behind the two lotteries without their screens: the prize lottery that turns
 * handed-in goods into tickets, the reading of its server's answers, and the lottery that comes
 * with purchases. The fixtures reach the systems through their singletons, after the rules have
 * started with a chosen save. Prices, presents and odds are set by the tests, so the expected sums
 * do not hang on the shipped tables. Random results are judged by which values turn up in 1000
 * draws.
 */
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "events/lottery/CLotterySystem.h"
#include "events/lottery/LotteryAnswers.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class PrizeLottery : public EventTest {
protected:
    static CLotterySystem& lottery() { return *CLotterySystem::config(); }

    static void setPrice(int fid, int coins)
    {
        // Both columns get the same value, which pins the price; the assertion then confirms that
        // the shop really asks it.
        for (const char* column : {"PriceValue", "MinPrice"})
            product(fid).setInt(column, coins);
        ASSERT_EQ(CPlayerShopSystem::getGoodsFarmCoinsPriceValue(fid, 1), coins);
    }
};

TEST_F(PrizeLottery, ScoreMakesTicketsAndTheTenthUnitChangesTheRequest)
{
    startRules(R"({"lotteryData": {"neededResFID": "2002", "neededResNum": "8", "score": "4900"},
                   "warehouseData": {"product": {"1": "90", "2002": "9", "2005": "1"}}})");
    setPrice(2002, 250);
    const int& requests = countPosts("createNeededResForTicket");
    EXPECT_FALSE(lottery().changeTickets(-1));
    // A request is for ten units and eight are in, so two are still wanted.
    EXPECT_EQ(lottery().getNeededResNumForScore(2002), 2);

    lottery().addResForScore(2002, 1);
    EXPECT_EQ(lottery().getTickets(), 1);
    // 4900 + 250 = 5150: 5000 become a ticket and 150 stay.
    EXPECT_EQ(lottery().getScore(), 150);
    EXPECT_EQ(requests, 0);

    lottery().addResForScore(2002, 3);
    // Three more units run past the tenth, but the request changes only once. Product 2002 is then
    // no longer the one asked for and is offered a full ten again.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(lottery().getNeededResForTicket(), 2005);
    EXPECT_EQ(lottery().getNeededResNumForScore(2002), 10);
}

TEST_F(PrizeLottery, TheStandStopsTakingAtNinetyNineTickets)
{
    startRules(R"({"lotteryData": {"tickets": "97"}})");
    EXPECT_EQ(lottery().getNeededResForTicket(), 2001);
    setPrice(2001, 3000);
    // Two more tickets fit, worth 10000 points; at 3000 a unit that takes 3.3 units, rounded up to
    // 4, fewer than the ten of a request.
    EXPECT_EQ(lottery().getNeededResNumForScore(2001), 4);
    lottery().addScore(27000);
    // 27000 points would make five tickets and leave 2000. Only two fit below 99; the other three
    // lapse, while the remainder stays as score.
    EXPECT_EQ(lottery().getTickets(), 99);
    EXPECT_EQ(lottery().getScore(), 2000);
    EXPECT_EQ(lottery().getNeededResNumForScore(2001), 0);
}

TEST(LotteryAnswers, AreReadOrRefused)
{
    using namespace lottery_answers;
    // The 5 in the levels is not an object and is skipped. The award of type 9 is kept as Unknown,
    // and absent fields become 0 or empty.
    const engine::Value good = recordOf(R"({"awardlevel": 10, "awardid": "77", "fileName": "a.png",
        "awardBaseInfo": [{"level": 2, "name": "Hamper"}, 5],
        "detailedinfo": [{"id": 8, "type": 5, "content": "30", "gettime": 1800000000}, {"type": 9}]})")
                                   .dictionary();
    EXPECT_EQ(readWonLevel(good), 10);
    EXPECT_EQ(readRemovedAwardId(good), 77);
    EXPECT_EQ(readDownloadedFileName(good), "a.png");
    EXPECT_THAT(readAwardLevels(good), Optional(ElementsAre(FieldsAre(2, "Hamper"))));
    EXPECT_THAT(readAwards(good), Optional(ElementsAre(FieldsAre(8, 0, 1800000000, AwardType::Gems, "", "30", 0, ""),
                                                       Field(&Award::type, AwardType::Unknown))));

    // Level 10 is the highest accepted, so 11 is refused, as are lists of the wrong type.
    const engine::Value wrong =
        recordOf(R"({"awardlevel": 11, "awardBaseInfo": "x", "detailedinfo": {}})").dictionary();
    for (const engine::Value& bad : {engine::Value(), wrong})
        EXPECT_FALSE(readWonLevel(bad) || readRemovedAwardId(bad) || readDownloadedFileName(bad) ||
                     readAwardLevels(bad) || readAwards(bad));
}

class PurchaseLottery : public EventTest {
protected:
    static CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }
};

TEST_F(PurchaseLottery, OpensAtItsFirstSecondAndIsClosedAtItsLast)
{
    startRules();
    // The opening second belongs to the event and the closing second does not.
    for (auto [time, isOpen] : {std::pair{"2015-12-21 11:59:59", false},
                                {"2015-12-21 12:00:00", true},
                                {"2016-01-05 11:59:59", true},
                                {"2016-01-05 12:00:00", false}}) {
        moveTo(at(time));
        EXPECT_EQ(lottery().activityIsOpened(), isOpen) << time;
    }
}

TEST_F(PurchaseLottery, PresentsAreDrawnByWeightAndGrowToLevelTen)
{
    startRules();
    // The middle present has weight 0 and must not come up. The others weigh 1 and 3, so 1000
    // draws practically must show both.
    lottery().setDataArray({{0, 1, kResTypeChips, 10, 2, true}, {1, 0}, {2, 3, kResTypeGems, 5, 3, false}});
    EXPECT_THAT(outcomesOf([] { return lottery().getRandomReward().value().rewardIdx; }), ElementsAre(0, 2));

    // Here 10 is a percentage: a tenth of 1500000.
    EXPECT_EQ(lottery().getRewardResActualNum(0, 1500000), 150000);
    for (int draws = 0; draws < 12; ++draws)
        lottery().addRewardLevel(2);
    restart();
    // Twelve raises stop at level ten, so the amount is 5 + 3 * 10 = 35 and not 41. The restart
    // shows that the level was saved.
    EXPECT_EQ(lottery().getRewardResActualNum(2, 1500000), 35);
    EXPECT_EQ(lottery().getRewardResActualNum(3, 1500000), 0);

    lottery().setDataArray({});
    EXPECT_FALSE(lottery().getRandomReward());
}

TEST_F(PurchaseLottery, PendingRewardsAreSavedAndNeverNegative)
{
    startRules(R"({"iapLotteryActivityData": {"gameTickets": "3"}})");
    EXPECT_EQ(lottery().getValueWithPropertyName("lastIapIdx"), -1);
    lottery().addRewardRes(kResTypeGameTicket, 2);
    lottery().addRewardRes(2001, 2);
    // 3 - 5 would be -2; the stored value stops at 0.
    lottery().addValueWithPropertyName(-5, "gameTickets");
    restart();
    EXPECT_EQ(lottery().getValueWithPropertyName("rewardIapLotteryTicket"), 2);
    // Product 2001 is not a kind of reward that can be pending, so adding it leaves nothing.
    EXPECT_EQ(lottery().getRewardRes(2001), 0);
    EXPECT_EQ(lottery().getValueWithPropertyName("gameTickets"), 0);
}

TEST_F(PurchaseLottery, LadderRowsWinByTheirOdds)
{
    startRules();
    EXPECT_THAT(lottery().getGameRewardArray(1), ElementsAre(Reward{-1, 200000}, Reward{-3, 1000}));
    lottery().setGameDataArray({100, 0, 50});
    EXPECT_THAT(outcomesOf([] { return lottery().drawGameReward(0); }), ElementsAre(true));
    EXPECT_THAT(outcomesOf([] { return lottery().drawGameReward(1); }), ElementsAre(false));
    EXPECT_THAT(outcomesOf([] { return lottery().drawGameReward(2); }), ElementsAre(false, true));
    // Row 3 lies past the table of three and counts as a loss.
    EXPECT_FALSE(lottery().drawGameReward(3));
}

} // namespace
