/*
 * Checks the town's orders, each asking for an ordinary product and one from the town. createOrder
 * replaces the order of its slot machine and restarts its four-hour clock, while initOrder leaves
 * an existing order alone.
 */
#include "farm/town/CFarmVilleOrderSystem.h"
#include "tests/support/game/GameTest.h"

#include <set>

using namespace testing;

namespace {
constexpr int kCove = 11; // Gives coconuts, product 11, worth 40.
constexpr int kHour = 3600;

class TownOrders : public GameTest {
protected:
    static CFarmVilleOrderSystem& town() { return *CFarmVilleOrderSystem::config(); }
};
} // namespace

TEST_F(TownOrders, BothProductsShareOneSizeAndGoodsPayDouble)
{
    // Level 2 has wheat, worth 8, and bread, worth 17.
    startRules(R"({"level": "2"})");
    using Drawn = std::array<int64_t, 4>;
    std::set<Drawn> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        town().createOrder(kCove);
        const TownOrder order = town().getOrder(kCove).value();
        drawn.insert({order.normalProductFID, order.normalProductNum, order.villeProductNum,
                      town().getOrderAwardedCoins(kCove)});
    }
    // At size 1 wheat pays 50 x 8 + 2 x 40 = 480, and bread, as goods, (5 x 17 + 2 x 40) x 2 =
    // 330. Sizes 2 and 3 multiply quantities and coins alike.
    EXPECT_THAT(drawn, ElementsAre(Drawn{1, 50, 2, 480}, Drawn{1, 100, 4, 960}, Drawn{1, 150, 6, 1440},
                                   Drawn{2001, 5, 2, 330}, Drawn{2001, 10, 4, 660}, Drawn{2001, 15, 6, 990}));
    EXPECT_THAT(town().getOrders(), SizeIs(1));
}

TEST_F(TownOrders, RenewalKeepsItsRhythmUnlessItComesEarly)
{
    startRules(R"({"level": "105"})");
    town().initOrder(kCove);
    const int& renewals = countPosts(CFarmVilleOrderSystem::kCreateOrderNotification);
    town().initOrder(kCove);

    // Ten hours hold two full periods of four, yet one renewal is posted, and the next is due at
    // hour 12.
    skip(10 * kHour);
    wait(0.3);
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(town().getOrderRefreshRemainTime(kCove), 2 * kHour);

    const std::vector<TownOrder> renewed = town().getOrders();
    restart();
    EXPECT_EQ(town().getOrders(), renewed);

    town().createOrder(kCove);
    EXPECT_EQ(town().getOrderRefreshRemainTime(kCove), 4 * kHour);
}

TEST_F(TownOrders, StrayEntriesDoNotKeepTheClockSaving)
{
    startRules(R"({"level": "105", "farmVilleData": {"orders": [
        {"slotsMachineFID": "11"}, {"slotsMachineFID": "11"}, {"slotsMachineFID": "99"}, 7]}})");
    wait(0.3);
    // Saves made while the entries are first taken in are left out of the count.
    forgetCalls();
    wait(1);
    EXPECT_EQ(saveCount(), 0);
    EXPECT_GT(town().getOrderRefreshRemainTime(kCove), 0);
}
