/*
 * Plays a customer of the town, who pays coins for an order of goods. openTown() starts a save
 * with that order, enters the town and notes the award; tapCustomer() opens the order's popup, and
 * the tests drag goods from it onto the customer. Missing goods can be bought with gems, and the
 * order may be replaced while the popup is open, by time or by a new save.
 */
#include "core/CGameConfig.h"
#include "engine/input/TouchDispatcher.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/town/CFarmVilleViews.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

// Customer 59 stands at the Coconut Cove building (58, slot machine 11). Its order: 50 Wheat and 2 Coconuts, renewed
// an hour after the start.
constexpr int kCove = 11;
// This is a format string, so doubled braces are literal ones and the two single pairs take the
// gems and then the Wheat. The 2 Coconuts are fixed, which leaves the Wheat to decide whether the
// order can be met.
constexpr std::string_view kTown = R"({{"level": "110", "villeIsOpened": "1", "gems": "{}", "farmcoins": "100",
    "warehouseData": {{"level": "5", "product": {{"1": "{}", "11": "2"}}}},
    "farmVilleData": {{"orders": [{{"slotsMachineFID": "11", "neededNormalProductFID": "1",
        "neededNormalProductNum": "50", "neededVilleProductFID": "11", "neededVilleProductNum": "2",
        "refreshTime": "1804683600"}}]}}}})";

class TownCustomers : public PlayTest {
protected:
    void openTown(int wheat, int gems = 20)
    {
        CGameConfig::setIsCloseGameGuide(true);
        startRules(fmt::format(kTown, gems, wheat));
        // The Wild Wheat building at home gives the town something to ask for when an order is renewed.
        for (const int building : {11, 58})
            CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(building, kBuildingStatusOpen);
        director().replaceScene(Scene::create(CFarmLayer::create("ville")));
        wait(1);
        ASSERT_TRUE(CFarmMap::getInstance());
        CFarmObject* object = CFarmMap::getInstance()->getFarmObject(59);
        ASSERT_TRUE(object) << "object 59";
        auto* npc = dynamic_cast<CFarmBuildingVilleNPC*>(object);
        ASSERT_TRUE(npc) << drive::classNameOf(*object);
        ASSERT_TRUE(npc) << "a customer";
        ASSERT_TRUE(npc->isVisible()) << "open";
        ASSERT_TRUE(drive::locate("object:59"));
        // Read before any goods change hands, because handing in replaces the order whose award is
        // meant.
        m_award = CFarmVilleOrderSystem::config()->getOrderAwardedCoins(kCove);
    }

    // Returns null when no popup opened, so callers check it. The check inside is an EXPECT
    // because gtest's ASSERT macros do not work in a function that returns a value.
    CFarmVilleCollectionLayer* tapCustomer()
    {
        EXPECT_TRUE(play("tap object:59 \n wait 0.5"));
        return CFarmVilleCollectionLayer::getInstance();
    }

    static Vec2 firstGoods(const CFarmVilleCollectionLayer& popup)
    {
        return popup.getBar()->getItemCells()[0]->getWorldRect().center();
    }
    static Vec2 customer() { return drive::locate("object:59").value(); }
    static int held(int fid) { return CWarehouseSystem::config()->getResNumWithFID(fid); }

    int64_t m_award = 0;
};

TEST_F(TownCustomers, GoodsDraggedOntoTheCustomerAreHandedInTogether)
{
    openTown(60);
    CFarmVilleCollectionLayer* popup = tapCustomer();
    ASSERT_TRUE(popup);
    shot("town_customer");

    // Dropped beside the customer, the goods go back and the popup stays.
    slowDrag(firstGoods(*popup), firstGoods(*popup) + Vec2{-120, -160});
    EXPECT_EQ(CFarmVilleCollectionLayer::getInstance(), popup);
    EXPECT_EQ(held(1), 60);

    // Dragging the first product hands in the whole order: 60 - 50 Wheat leaves 10, and both
    // Coconuts go with it.
    slowDrag(firstGoods(*popup), customer());
    EXPECT_EQ(held(1), 10);
    EXPECT_EQ(held(11), 0);
    EXPECT_EQ(save().getInt("farmcoins"), 100 + m_award);
    EXPECT_EQ(CFarmVilleCollectionLayer::getInstance(), nullptr);
    // The old order was due within the hour, so more than 3600 s left can only belong to its
    // successor.
    EXPECT_GT(CFarmVilleOrderSystem::config()->getOrderRefreshRemainTime(kCove), 3600) << "a new order";
}

// 40 Wheat is 10 short, so the drop brings up the offer to pay with gems. The jump then reaches
// the renewal time: the popup closes but the offer outlives it, and its button must do nothing.
TEST_F(TownCustomers, ARenewalUnderAPendingPurchaseClosesThePopupAndChargesNothing)
{
    openTown(40);
    CFarmVilleCollectionLayer* popup = tapCustomer();
    ASSERT_TRUE(popup);
    slowDrag(firstGoods(*popup), customer());
    ASSERT_TRUE(play("wait 1 \n expect shown onUseGems"));
    shot("town_customer_missing");

    jump(3600);
    wait(0.2);
    EXPECT_EQ(CFarmVilleCollectionLayer::getInstance(), nullptr) << "the order it showed is gone";
    ASSERT_TRUE(play("tap onUseGems \n wait 0.2"));
    EXPECT_EQ(save().getInt("gems"), 20);
    EXPECT_EQ(held(1), 40);
    EXPECT_EQ(save().getInt("farmcoins"), 100);
}

// Purchase and hand-in are one action: the 40 held and the 10 bought go into the order of 50, and
// the coins arrive before the next frame.
TEST_F(TownCustomers, MissingGoodsAreBoughtWithGemsAndTheGoodsGoBeforeTheSave)
{
    openTown(40);
    CFarmVilleCollectionLayer* popup = tapCustomer();
    ASSERT_TRUE(popup);
    slowDrag(firstGoods(*popup), customer());
    ASSERT_TRUE(play("wait 1"));
    const Vec2 pay = drive::locate("onUseGems").value();
    tapAt(pay);
    tapAt(pay);
    // 10 Wheat at 1 gem.
    EXPECT_EQ(save().getInt("gems"), 10);
    EXPECT_EQ(save().getInt("farmcoins"), 100 + m_award);
    step();
    const Record stored = storedSave().getRecord("warehouseData").getRecord("product");
    EXPECT_EQ(stored.getInt("1"), 0) << "the saved document never holds both the award and the goods";
}

// The arriving order asks for 10 Wheat, which 60 would cover, so the refusal comes from the change
// of order and not from a shortage.
TEST_F(TownCustomers, AnOrderReplacedByAnArrivingSaveIsNotHandedIn)
{
    openTown(60);
    CFarmVilleCollectionLayer* popup = tapCustomer();
    ASSERT_TRUE(popup);
    changeSave(R"({"farmVilleData": {"orders": [{"slotsMachineFID": "11", "neededNormalProductFID": "1",
        "neededNormalProductNum": "10", "neededVilleProductFID": "11", "neededVilleProductNum": "2",
        "refreshTime": "1804690000"}]}})");
    slowDrag(firstGoods(*popup), customer());
    EXPECT_EQ(held(1), 60);
    EXPECT_EQ(save().getInt("farmcoins"), 100);
    EXPECT_EQ(CFarmVilleCollectionLayer::getInstance(), nullptr);
}

// 20 - 3 = 17; the second tap of the frame must not pay for another renewal.
TEST_F(TownCustomers, ANewOrderCostsThreeGemsOnce)
{
    openTown(60);
    ASSERT_TRUE(tapCustomer());
    const Vec2 speedup = drive::locate("onSpeedup").value();
    tapAt(speedup);
    tapAt(speedup);
    EXPECT_EQ(save().getInt("gems"), 17);
    EXPECT_GT(CFarmVilleOrderSystem::config()->getOrderRefreshRemainTime(kCove), 3600);
}

} // namespace
