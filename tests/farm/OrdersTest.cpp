/*
 * Checks how order sets are generated, priced, stored and completed. startRules loads a save and
 * leaves a first set in place; the tests then draw new sets with autoGenerateOrder or mark orders
 * done, and compare the result with the warehouse stock and the orderTaskData record. Orders are
 * addressed from 1, and the orderCount in that record decides how long the next set is.
 */
#include "core/CGameData.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/GameTest.h"

#include <set>

using namespace testing;

namespace {
constexpr int kWheat = 1;    // Worth 8
constexpr int kBread = 2001; // Worth 17

class Orders : public GameTest {
protected:
    static COrderSystem& orders() { return *COrderSystem::config(); }
    // Needs an order at this index with at least one place: value() throws on an empty optional,
    // and front() must not meet an empty list.
    static COrder::Place goods(int index) { return orders().getOrderDataWithIndex(index).value().places.front(); }

    /// Every quantity that the two orders of a short set ask for in many draws.
    static std::array<std::set<int>, 2> drawQuantities(int capacity, int level)
    {
        std::array<std::set<int>, 2> quantities;
        for (int draw = 0; draw < 300; ++draw) {
            // Without this reset the count would move on with each draw, and some sets would have
            // three or four orders instead of two.
            save().getRecord("orderTaskData").setInt("orderCount", 1);
            orders().autoGenerateOrder(capacity, level, 1);
            quantities[0].insert(goods(1).productNum);
            quantities[1].insert(goods(2).productNum);
        }
        return quantities;
    }
};
} // namespace

TEST_F(Orders, TheFirstSetIsDeliveredAndIsTheSameAfterARestart)
{
    startRules();
    EXPECT_THAT(orders().getCurrentOrderArray(),
                ElementsAre(Field(&COrder::rewardCoins, 8), Field(&COrder::rewardCoins, 60)));
    EXPECT_EQ(orders().getOrderNeedProductWithFID(kWheat), 17);
    EXPECT_FALSE(orders().hasCompleteOrder());

    // The first order needs 2 wheat and the second 15, so a stock of 14 covers just the first.
    CWarehouseSystem::config()->addResWithFID(kWheat, 14, false, false);
    EXPECT_TRUE(orders().checkOrderCompleteWithIndex(1));
    EXPECT_FALSE(orders().checkOrderCompleteWithIndex(2));
    orders().setOrderCompleteWithIndex(1);
    EXPECT_FALSE(orders().hasCompleteOrder());
    EXPECT_FALSE(orders().isCompleteAllOrder());
    EXPECT_EQ(orders().getOrderNeedProductWithFID(kWheat), 15);

    orders().setOrderCompleteWithIndex(2);
    orders().addOrderScore();
    EXPECT_EQ(saveCount(), 0);
    CGameData::saveGameData();
    restart();
    EXPECT_TRUE(orders().isCompleteAllOrder());
    // The two orders pay 8 + 60 = 68, and a tenth on top makes 74.8, of which the fraction is
    // dropped.
    EXPECT_EQ(orders().getReawrdCoins(), 74); // 17 x 8 x 0.5 x 1.1
    EXPECT_EQ(orders().getOrderScore(), 2);
}

TEST_F(Orders, SetsCycleInLengthAndANewCropComesFirst)
{
    startRules(R"({"level": "10"})");
    // The second, fifth and eighth new sets are the longer ones, with 3, 4 and 3 orders.
    for (const int length : {2, 3, 2, 2, 4, 2, 2, 3}) {
        orders().autoGenerateOrder();
        EXPECT_THAT(orders().getCurrentOrderArray(), SizeIs(length));
    }
    for (const int slotMachine : {4, 2, 3}) {
        CFarmBuildSystem::config()->openFarmBuildingWithSlotMachineFID(slotMachine);
        orders().autoGenerateOrder();
        EXPECT_EQ(goods(1).productFID, slotMachine) << "its crop has the same FID";
    }
}

// A unit is 5 pieces and the scale moves in halves, with fractions dropped: 15 x 1.5 = 22.5 gives
// 22. At a capacity of 20 the single unit of wheat could reach 17 or 20, but both are cut to 80 %,
// which is 16.
TEST_F(Orders, QuantitiesFollowTheUnitsOfTheirKind)
{
    startRules();
    // A capacity of 100 makes 4 units: 3 of wheat, scaled by 1 to 4, and 1 of bread, scaled by 1 to 2.
    EXPECT_THAT(drawQuantities(100, 1), ElementsAre(ElementsAre(15, 22, 30, 37, 45, 52, 60), ElementsAre(5, 7, 10)));
    EXPECT_EQ(goods(2).productFID, kBread);
    const int value = 8 * goods(1).productNum + 17 * goods(2).productNum;
    // 11 / 20 is 0.5 x 1.1 in whole numbers: 15 wheat and 5 bread are worth 205, and 205 x 11 / 20
    // gives 112.
    EXPECT_EQ(orders().getReawrdCoins(), value * 11 / 20);

    // With bread locked its unit goes to the first order, so the two get 3 and 1, or 2 and 2.
    const auto [first, second] = drawQuantities(100, 0);
    // The least is 2 units at scale 1, and the most is 3 units at scale 4.
    EXPECT_EQ(std::pair(*first.begin(), *first.rbegin()), std::pair(10, 60));
    EXPECT_EQ(std::pair(*second.begin(), *second.rbegin()), std::pair(5, 40));

    // No order asks for more than 80 % of the capacity.
    EXPECT_THAT(drawQuantities(20, 1)[0], ElementsAre(5, 7, 10, 12, 15, 16));
}

TEST_F(Orders, AStoredOrderIsCutToTheLevelAndNeedsAllItsPlaces)
{
    startRules(
        R"({"warehouseData": {"product": {"1": "18", "3": "1"}}, "orderTaskData": {"orderCount": "4", "orderData": [
        {"Product1": "1", "ProductNum1": "500", "Product2": "0", "ProductNum2": "9", "Product4": "3", "ProductNum4": "2",
         "RewardCoins": "2000"}]}})");
    EXPECT_EQ(goods(1).productNum, 18); // 90 % of 20
    EXPECT_EQ(orders().getOrderDataWithIndex(1)->rewardCoins, 2000);
    // The fourth place wants 2 of product 3 and the stock has 1. The second place, with product 0,
    // does not hold the order back, as the last line shows.
    EXPECT_FALSE(orders().checkOrderCompleteWithIndex(1));
    CWarehouseSystem::config()->addResWithFID(3, 1, false, false);
    EXPECT_TRUE(orders().checkOrderCompleteWithIndex(1));
}

TEST_F(Orders, TheSetStaysWhenNoBuildingCouldFillANewOne)
{
    startRules();
    CFarmBuildSystem::config()->setFarmBuildingStatusWithSlotMachineFID(1, kBuildingStatusWasteland);
    orders().autoGenerateOrder();
    EXPECT_EQ(goods(2).productNum, 15);
    // The count stays too, so a failed attempt does not use up a step of the length cycle.
    EXPECT_EQ(save().getRecord("orderTaskData").getInt("orderCount"), 1);
}
