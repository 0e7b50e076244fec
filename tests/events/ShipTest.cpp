/*
 * Runs the weekly ship orders through the system object, the save and a clock the tests move.
 * refreshSystem prepares the introductory order, completeOrder delivers one and refreshOrder swaps
 * the current one. The first delivery starts the countdown, so tests of a running week begin with
 * startFirstWeek. Weeks turn on Saturday at 00:10, and ticket counts show what was paid.
 */
#include "events/ship/CLimitedOrderSystem.h"
#include "events/wheel/CWheelSystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class Ship : public EventTest {
protected:
    using Announcement = CLimitedOrderSystem::Announcement;

    static CLimitedOrderSystem& ship() { return *CLimitedOrderSystem::config(); }
    // The current order is read at the moment of the call, so repeated calls deliver successive
    // orders.
    static void deliver() { ship().completeOrder(ship().getOrderDict()); }

    // Leaves the player with 1 ticket and a week that ends on 2027-03-13 at 00:10; the counts in
    // the tests build on both.
    void startFirstWeek()
    {
        startRules(R"({"level": "20"})");
        ship().refreshSystem();
        deliver();
    }
};

TEST_F(Ship, IntroductoryOrderWaitsForEverAndItsDeliveryStartsTheWeek)
{
    startRules(R"({"level": "20", "lotteries": "7"})");
    // The counter is held by reference and keeps growing with later posts, so it has to be taken
    // before the tick it observes.
    const int& begins = countPosts("limitedOrderBegin");
    tick();
    EXPECT_EQ(begins, 0);

    ship().refreshSystem();
    EXPECT_EQ(ship().getBeginOrdersTime(), at("2027-03-06 00:10:00"));
    // The largest int stands for no end: the order is still there four weeks later.
    EXPECT_EQ(ship().getEndOrdersTime(), 2147483647);
    EXPECT_EQ(player().getLotteries(), 0);

    setClock("2027-04-02 23:00:00"); // A Friday.
    tick();
    EXPECT_GT(begins, 0);
    EXPECT_EQ(ship().getOrderNeedProductFID(), 2001);
    EXPECT_EQ(ship().getOrderDict().getProductNum(), 50);

    deliver();
    restart();
    // Delivered on Friday at 23:00, the order starts a week that ends at the next Saturday change,
    // barely an hour later.
    EXPECT_EQ(ship().getEndOrdersTime(), at("2027-04-03 00:10:00"));
    EXPECT_EQ(player().getLotteries(), 1);
    EXPECT_THAT(ship().getOrders(), SizeIs(1));
    EXPECT_TRUE(ship().isArrived());
    EXPECT_EQ(ship().isShowNews(), 1);
}

TEST_F(Ship, TwoOrdersCompleteTheWeekAndAPaidOneReopensIt)
{
    startFirstWeek();
    const int& completions = countPosts("limitedOrderCompleteAll");
    deliver();
    // The tickets go 1, 2, 4: the first order after the introductory one pays 1 and the second
    // pays 2.
    EXPECT_EQ(player().getLotteries(), 2);
    EXPECT_EQ(completions, 0);

    deliver();
    EXPECT_EQ(player().getLotteries(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(events(), Contains(StartsWith("NewLimitOrderComplete vip0")));
    const int& begins = countPosts("limitedOrderBegin");
    tick();
    EXPECT_EQ(begins, 0);

    for (int count = 0; count < 50; ++count) {
        const int previous = ship().getOrderNeedProductFID();
        ship().refreshOrder();
        ASSERT_NE(ship().getOrderNeedProductFID(), previous);
        ASSERT_LE(product(ship().getOrderNeedProductFID()).getInt("UnlockLevel"), 20);
    }
    EXPECT_EQ(ship().getRefreshOrderNum(), 50);
    // Fifty refreshes leave two entries, so a refresh replaces the current order instead of adding
    // one.
    EXPECT_THAT(ship().getOrders(), SizeIs(2));
    deliver();
    EXPECT_EQ(player().getLotteries(), 6);
}

TEST_F(Ship, MissedWeeksRollOverOnceAndStaySoAfterARestart)
{
    startFirstWeek();
    deliver();
    ship().refreshOrder();
    const int& ends = countPosts("limitedOrderEnd");
    // Two seconds before the end, so nothing may have rolled over yet.
    setClock("2027-03-13 00:09:58");
    tick();
    EXPECT_EQ(ends, 0);

    // This passes the changes of 13, 20 and 27 March in one step, yet a single end is posted and
    // the new week begins at the latest of them.
    skip(2 * kSecondsPerWeek + 5);
    tick();
    const int wanted = ship().getOrderNeedProductFID();
    const std::string prizes = CWheelSystem::config()->getRewardItemNumString();
    restart();
    tick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ship().getBeginOrdersTime(), at("2027-03-27 00:10:00"));
    EXPECT_EQ(ship().getEndOrdersTime(), at("2027-04-03 00:10:00"));
    EXPECT_EQ(player().getLotteries(), 0);
    EXPECT_EQ(ship().getRefreshOrderNum(), 0);
    EXPECT_FALSE(ship().isArrived());
    EXPECT_THAT(ship().getOrders(), SizeIs(1));
    EXPECT_EQ(ship().getOrderNeedProductFID(), wanted);
    EXPECT_EQ(save().getRecord("wheelData").getString("rewardItemNum"), prizes);
}

TEST_F(Ship, AnOrderOfAnEndedWeekOrAnotherSavePaysNothing)
{
    startFirstWeek();
    const ShipOrder ofLastWeek = ship().getOrderDict();
    skip(kSecondsPerWeek);
    tick();
    const ShipOrder ofOldSave = ship().getOrderDict();
    restart();

    // Each order is a copy taken earlier. The second one was current until the restart, which
    // shows that an order is tied to the save it was read from.
    for (const ShipOrder& order : {ofLastWeek, ofOldSave, ShipOrder()})
        ship().completeOrder(order);
    EXPECT_EQ(player().getLotteries(), 0);
    EXPECT_THAT(ship().getOrders(), SizeIs(1));
}

TEST_F(Ship, QuantitiesAndGemPrices)
{
    startRules();
    struct Case {
        int growTime;
        bool isLater;
        std::pair<int, int> range;
    };
    // 200 x 0.3 x 90 % would be 54, and 120 % would be 72, but for single precision.
    for (const Case& c : {Case{3600, false, {11, 15}}, Case{3600, true, {17, 23}}, Case{60, false, {55, 73}}}) {
        product(2001).setInt("GrowTime", c.growTime);
        EXPECT_EQ(rangeOf([&] { return ship().getOrderProductRandomNum(2001, c.isLater); }), c.range) << c.growTime;
    }
    EXPECT_EQ(ship().getOrderProductRandomNum(9999, true), 2147483647);

    product(2001).setInt("PriceGems", 3);
    ShipOrder order(2001, 50);
    order.setSubmittedNum(20);
    EXPECT_EQ(ship().getCompleteOrderNeedGems(order), 90);
    // The price is the missing amount times the gem price, (50 - 20) x 3 = 90 above; here the
    // product would overflow, so it stops at the largest int.
    EXPECT_EQ(ship().getCompleteOrderNeedGems({2001, 2147483647}), 2147483647);
    EXPECT_EQ(ship().getCompleteOrderNeedGems({}), 2147483647);
}

TEST_F(Ship, TicketsOfTheEarlierSystemAreConvertedOnce)
{
    startRules(R"({"level": "7", "lotteries": "250", "limitedOrderData": {"beginTime": "5"},
                   "newLimitedOrderData": {"beginTime": "9"}})");
    EXPECT_EQ(player().getLotteries(), 4);
    EXPECT_FALSE(ship().isOpenLimitedOrder());
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::NewSystem);

    // The save is read again with 4 tickets in it, and these must not be converted a second time.
    changeSave(R"({"level": "6"})");
    EXPECT_EQ(player().getLotteries(), 4);
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::None);
}

TEST_F(Ship, TheLastDaysWarningComesBeforeTheNews)
{
    startFirstWeek();
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::None);
    ship().refreshSystem();
    moveTo(at("2027-03-12 00:09:59"));
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::News);
    // Exactly 24 hours before the end the warning takes precedence; the news stays due behind it
    // and returns once the warning is marked as shown.
    moveTo(at("2027-03-12 00:10:00"));
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::LeavesSoon);
    ship().setHasShowRemainTimeAlert();
    EXPECT_EQ(ship().getDueAnnouncement(), Announcement::News);
}

} // namespace
