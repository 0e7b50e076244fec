/*
 * Checks a stall through listing, sale, return and removal, and the opening of further stalls.
 * Each test begins with 20 corn in the warehouse; addGoods moves corn from there to a stall and
 * sets a sale time on the game clock. Once that time is reached the stall counts as sold, even
 * across a restart.
 */
#include "engine/base/Clock.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/GameTest.h"

#include <set>

using namespace testing;

namespace {
constexpr int kCorn = 3; // Sells at 7

class PlayerShop : public GameTest {
protected:
    void SetUp() override { startRules(R"({"warehouseData": {"product": {"3": "20"}}})"); }

    static CPlayerShopSystem& shop() { return *CPlayerShopSystem::config(); }
    static CWarehouseSystem& warehouse() { return *CWarehouseSystem::config(); }
    static int64_t secondsToSale() { return shop().getGoods(0).saleTime - engine::clock::nowSeconds(); }
};
} // namespace

TEST_F(PlayerShop, AStallSellsWhileThePlayerIsAwayAndIsTheSameAfterARestart)
{
    EXPECT_FALSE(shop().addGoods(0, kCorn, 21));
    EXPECT_TRUE(shop().addGoods(0, kCorn, 12));
    // The stall is taken, so even 1 of the 8 corn left is refused.
    EXPECT_FALSE(shop().addGoods(0, kCorn, 1));
    EXPECT_EQ(saveCount(), 0);

    // One second short of the sale time the goods are still on sale; the next second sells them.
    skip(static_cast<double>(secondsToSale() - 1));
    EXPECT_EQ(shop().getSlotStatus(0), kShopSlotOnSale);
    jump(1);
    EXPECT_TRUE(shop().hasGoodsIsSaled());

    restart();
    EXPECT_EQ(shop().getSlotStatus(0), kShopSlotSold);
    EXPECT_EQ(warehouse().getResNumWithFID(kCorn), 8);
    EXPECT_EQ(shop().getGoodsFarmCoinsMinPrice(shop().getGoods(0).productFID, shop().getGoods(0).productNum), 84);
    EXPECT_TRUE(shop().removeGoods(0));
    EXPECT_EQ(shop().getSlotStatus(0), kShopSlotEmpty);
}

TEST_F(PlayerShop, SalesTakeThreeToSixHoursAndGoodsComeBackEvenToAFullWarehouse)
{
    warehouse().addResWithFID(1, 500, false, false);
    std::set<int64_t> waits;
    for (int sale = 0; sale < 50; ++sale) {
        ASSERT_TRUE(shop().addGoods(0, kCorn, 20));
        waits.insert(secondsToSale());
        // Puts the 20 corn back, without which the next round would have nothing to list.
        ASSERT_TRUE(shop().returnGoods(0));
    }
    EXPECT_THAT(waits, ElementsAre(10800, 14400, 18000, 21600));
    EXPECT_FALSE(shop().returnGoods(0));
    EXPECT_EQ(warehouse().getResNumWithFID(kCorn), 20);
}

TEST_F(PlayerShop, StallsOpenInOrderAtRisingPricesAndAShortListStartsAfresh)
{
    for (int stall = 1; stall < 8; ++stall) {
        EXPECT_EQ(shop().getIncreaseSlotGemsCost(), 5 * stall);
        EXPECT_EQ(shop().getSlotStatus(stall), kShopSlotClosed);
        shop().increaseSlot();
        EXPECT_EQ(shop().getSlotStatus(stall), kShopSlotEmpty);
    }
    changeSave(R"({"playerShopData": [{"isOpened": "1"}, {"isOpened": "1"}]})");
    EXPECT_EQ(save().getArray("playerShopData")->size(), 8);
    // The short list had two open stalls, but the price of the first extra stall shows that the
    // new list has one.
    EXPECT_EQ(shop().getIncreaseSlotGemsCost(), 5);
}
