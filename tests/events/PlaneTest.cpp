/*
 * Drives the limited order board through simulated time, deliveries and restarts, and checks its
 * timetable, completed lines, rewards and order sizes. Each test first calls openAirport, then
 * works on the one shared system behind plane(), whose state also lives in the save.
 */
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "tests/events/EventTest.h"

using namespace testing;

namespace {

class Plane : public EventTest {
protected:
    static CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
    static std::string savedBoard() { return engine::json::print(save().get("advancedLimitedOrderData")); }

    void openAirport()
    {
        startRules(R"({"level": "30", "advancedLimitedOrderData": {"openProgress": "1"}})");
        ASSERT_TRUE(plane().isOpenLimitedOrder());
    }
};

TEST_F(Plane, PeriodsKeepToTheirTimetableWhileThePlayerIsAway)
{
    openAirport();
    const int& ends = countPosts("advancedLimitedOrderEnd");
    int periods = 0;
    // Hours are counted from the end of the last period, then from the comeback to the next start.
    // A period lasts 30 hours after a 4-hour pause, so starts fall at 4, 38, 72 and so on: back at
    // 36 leaves 2 hours, back at 40 is 2 hours into a period. However many were missed, one end is
    // posted.
    for (auto [hoursAfterEnd, hoursToNext] : {std::pair{0, 4}, {36, 2}, {40, -2}, {34 * 500 + 1, 3}}) {
        const PlaneOrder oldOrder = plane().getOrders().at(0);
        const int64_t comeback = plane().getEndOrdersTime() + static_cast<int64_t>(hoursAfterEnd) * kSecondsPerHour;
        // Set beforehand so that the isArrived check below proves a reset.
        plane().setIsArrived(1);
        moveTo(comeback);
        tick();
        EXPECT_EQ(ends, ++periods);
        EXPECT_EQ(plane().getBeginOrdersTime(), comeback + static_cast<int64_t>(hoursToNext) * kSecondsPerHour)
            << hoursAfterEnd;
        EXPECT_EQ(plane().getEndOrdersTime() - plane().getBeginOrdersTime(), 108000);
        EXPECT_FALSE(plane().isArrived());
        EXPECT_FALSE(plane().isCurrentOrder(oldOrder));

        const std::string board = savedBoard();
        saveAndRestart();
        tick();
        EXPECT_EQ(savedBoard(), board);
    }
}

TEST_F(Plane, CastingOffBringsFourQuietHoursThatCanBeCutShort)
{
    openAirport();
    EXPECT_EQ(plane().getRewardLotteries(), 50);
    jump(kSecondsPerHour + 1);
    EXPECT_EQ(plane().getRewardLotteries(), 50 + 5 * 29);

    plane().submitOrders();
    plane().createOrders();
    EXPECT_EQ(plane().getBeginOrdersTime(), now() + 14400);
    // Counting starts after createOrders, so only posts made by the ticks below are seen.
    const int& begins = countPosts("advancedLimitedOrderBegin");
    tick();
    EXPECT_EQ(begins, 0);

    const PlaneOrder order = plane().getOrders().at(8);
    plane().beginOrdersNow();
    tick();
    EXPECT_GT(begins, 0);
    EXPECT_TRUE(plane().isCurrentOrder(order));
}

TEST_F(Plane, LinesFollowTheDeliveriesAndSurviveARestart)
{
    openAirport();
    EXPECT_TRUE(plane().getAllOrdersCompletedStatus(false));
    // Indexes run row by row over a 3 x 3 board. Delivering 4, 2 and 6 fills a diagonal, the first
    // line; 8 then closes the other diagonal and the bottom row, going from 3 to 5.
    for (auto [index, lines] : {std::pair{4, 0}, {2, 0}, {6, 1}, {0, 1}, {1, 2}, {7, 3}, {8, 5}, {3, 6}, {5, 8}}) {
        EXPECT_FALSE(plane().getAllOrdersCompletedStatus(true));
        plane().completeOrder(plane().getOrders().at(index));
        EXPECT_THAT(plane().getCompletedLines(), SizeIs(lines)) << index;
    }
    EXPECT_THAT(events(), Contains(StartsWith("AdvancedLimitOrderComplete vip0")).Times(9));

    step();
    plane().refreshOrders();
    EXPECT_THAT(plane().getCompletedLines(), IsEmpty());
    // The eight lines return, so the restart loads the state from before the refresh.
    restart();
    EXPECT_THAT(plane().getCompletedLines(), SizeIs(8));
}

TEST_F(Plane, GiftsAreSharesOfTheBoardInSinglePrecision)
{
    openAirport();
    product(2001).setInt("PriceValue", 1);
    using Gifts = std::vector<int64_t>;
    for (const auto& [value, expected] : {std::pair{100000, Gifts{20000, 40000, 60100, 80000, 0}},
                                          {1000, Gifts{200, 400, 600, 800, 0}},
                                          {7, Gifts{100, 100, 100, 100, 0}}}) {
        engine::Array* orders = plane().getSavedDict().getArray("orders");
        orders->clear();
        for (const PlaneOrder& order : {PlaneOrder(2001, value - 1), {2001, 1}, {2001, -5}, {9999, 5}})
            orders->add(order.dictionary());
        Gifts gifts;
        for (int lines : {1, 3, 5, 8, 2})
            gifts.push_back(plane().getOrderRewardCoins(lines));
        EXPECT_EQ(gifts, expected);
    }
    EXPECT_EQ(plane().canAddOrderScoreNum(60199), 601);

    // 10 x 30^0.3 x 0.3 = 8.32, of which 90 to 120 %.
    product(2001).setInt("GrowTime", 3600);
    // The bounds 7.49 and 9.98 both round up, giving 8 and 10.
    EXPECT_EQ(rangeOf([] { return plane().getOrderProductRandomNum(2001); }), std::pair(8, 10));
}

} // namespace
