/*
 * Plays the player's shop window on a seeded save: opening a closed stall, collecting a sale,
 * taking goods back, putting a product on sale and following the tutorial. Each test enters
 * through open(), which loads the save before the window is added, then taps stalls and buttons
 * and compares the save, the shop system and the warehouse with amounts worked out from kShop.
 * Taps that go through with a payment, a sale or a return are sent twice in a row, so the expected
 * totals hold only if the second changes nothing.
 */
#include "engine/input/TouchDispatcher.h"
#include "farm/shop/CFarmPlayerShop.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/RunningScene.h"

using namespace engine;

namespace {

// Stall 0 is empty, 1 sells 10 Corn until far ahead, 2 has sold 4 Eggs (6 coins each), the rest are closed.
constexpr std::string_view kShop = R"({"level": "20", "gems": "40", "farmcoins": "100",
    "warehouseData": {"product": {"1": "7", "3": "120"}},
    "playerShopData": [{"isOpened": "1"},
        {"isOpened": "1", "productFID": "3", "productNum": "10", "saleTime": "4000000000"},
        {"isOpened": "1", "productFID": "2", "productNum": "4", "saleTime": "1"},
        {"isOpened": "0"}, {"isOpened": "0"}, {"isOpened": "0"}, {"isOpened": "0"}, {"isOpened": "0"}]})";

class PlayerShopScreens : public PlayTest {
protected:
    CFarmPlayerShop* open(std::string_view changes = kShop)
    {
        startRules(changes);
        CFarmPlayerShop* window = addToRunningScene(CFarmPlayerShop::getInstance());
        EXPECT_TRUE(play("wait 1.2"));
        return window;
    }

    static void tapTwiceInOneFrame(Vec2 point)
    {
        tapAt(point);
        tapAt(point);
    }

    // The point comes from the button's box at the moment of the call, so ask again after anything
    // that moves the window. kShop has stalls 0 to 7, and index must stay within them.
    static Vec2 stall(CFarmPlayerShop& window, int index)
    {
        return window.getSlots()[index]->getClickSlotButton()->getWorldBoundingBox().center();
    }

    static int held(int fid) { return CWarehouseSystem::config()->getResNumWithFID(fid); }
    static CPlayerShopSystem& shop() { return *CPlayerShopSystem::config(); }
};

TEST_F(PlayerShopScreens, OnlyTheFirstClosedStallOpensAndOnlyOnce)
{
    CFarmPlayerShop* window = open();
    EXPECT_EQ(CFarmPlayerShop::getInstance(), window);
    shot("player_shop");
    std::vector<bool> offers;
    for (const auto& each : window->getSlots())
        offers.push_back(each->getIsCanIncrease());
    EXPECT_EQ(offers, (std::vector{false, false, false, true, false, false, false, false}));

    // Three open stalls: 15 gems.
    tapTwiceInOneFrame(drive::locate("onIncreaseSlot").value());
    // 40 - 15 = 25; a second purchase at the next price, 20, would leave 5.
    EXPECT_EQ(save().getInt("gems"), 25);
    EXPECT_EQ(shop().getSlotStatus(3), kShopSlotEmpty);
    EXPECT_EQ(shop().getSlotStatus(4), kShopSlotClosed);
    EXPECT_TRUE(window->getSlots()[4]->getIsCanIncrease());
    ASSERT_TRUE(play("expect text m_labelIncreaseCost 20"));
}

TEST_F(PlayerShopScreens, TooFewGemsForAStallCloseTheShop)
{
    std::string poor(kShop);
    // The 12 characters replaced are exactly "gems": "40", and the new text is padded to the same
    // length. 4 gems are fewer than the 15 that a fourth stall costs.
    poor.replace(poor.find(R"("gems": "40")"), 12, R"("gems": "4" )");
    open(poor);
    ASSERT_TRUE(play("tap onIncreaseSlot \n await gone CFarmPlayerShop"));
    EXPECT_EQ(save().getInt("gems"), 4);
    EXPECT_EQ(shop().getSlotStatus(3), kShopSlotClosed);
}

TEST_F(PlayerShopScreens, ASoldStallPaysOnceAndEmpties)
{
    CFarmPlayerShop* window = open();
    tapTwiceInOneFrame(stall(*window, 2));
    // 100 + 4 x 6 = 124; paying twice would give 148.
    EXPECT_EQ(save().getInt("farmcoins"), 124);
    EXPECT_EQ(shop().getSlotStatus(2), kShopSlotEmpty);
}

TEST_F(PlayerShopScreens, GoodsOnSaleComeBackForThreeGemsOnce)
{
    CFarmPlayerShop* window = open();
    tapTwiceInOneFrame(stall(*window, 1));
    ASSERT_TRUE(play("wait 0.2 \n expect text m_label_ProductNum 10"));
    shot("player_shop_take_back");
    EXPECT_EQ(CEditSaleLayer::getInstance() != nullptr, true);
    tapTwiceInOneFrame(drive::locate("onRecover").value());
    EXPECT_EQ(save().getInt("gems"), 37);
    // 120 in the warehouse plus 10 from the stall; a second return would make it 140 and leave 34
    // gems.
    EXPECT_EQ(held(3), 130);
    EXPECT_EQ(shop().getSlotStatus(1), kShopSlotEmpty);
    ASSERT_TRUE(play("expect gone CEditSaleLayer"));
}

TEST_F(PlayerShopScreens, AProductIsChosenByATapAndPutOnSale)
{
    CFarmPlayerShop* window = open();
    tapAt(stall(*window, 0));
    ASSERT_TRUE(play("wait 0.3"));
    auto* sale = CFarmPlayerShopSale::getInstance();
    ASSERT_TRUE(sale);
    EXPECT_FALSE(window->getLayerBG()->isVisible()) << "no second shade";

    // Corn (120) heads the list, then Wheat (7).
    const auto cellOf = [sale](int fid) {
        // When no shown cell holds the product the result is a zero vector, which the asserts
        // below catch before it can be used as a point to tap.
        for (const auto& cell : sale->getListCells())
            if (cell->getProductFID() == fid && cell->isShown())
                return cell->getWorldRect().center();
        return Vec2{};
    };
    const Vec2 corn = cellOf(3);
    const Vec2 wheat = cellOf(1);
    ASSERT_NE(corn, Vec2{}) << "corn";
    ASSERT_NE(wheat, Vec2{}) << "wheat";
    ASSERT_EQ(sale->isCollisionSlot(corn) != nullptr, true);
    touchDispatcher().touchBegan(0, wheat);
    touchDispatcher().touchMoved(0, wheat + Vec2{0, 30});
    // The finger lifts where it came down, yet the 30 units of movement in between make the touch
    // a drag, so nothing is selected.
    touchDispatcher().touchEnded(0, wheat);
    EXPECT_EQ(sale->getSelectedGoods()->getProductFID(), -1) << "a drag only scrolls";

    tapAt(corn);
    // Of the 120 held, at most 50 can go into one sale. The 7 Wheat are below that limit, so for
    // them the stock sets the maximum.
    EXPECT_EQ(sale->getStepper()->getMaximumValue(), 50);
    EXPECT_EQ(sale->getStepper()->getValue(), 50);
    tapAt(wheat);
    EXPECT_EQ(sale->getStepper()->getMinimumValue(), 1);
    EXPECT_EQ(sale->getStepper()->getMaximumValue(), 7);
    EXPECT_EQ(sale->getStepper()->getValue(), 4);
    ASSERT_TRUE(play("wait 0.2"));
    shot("player_shop_sale");

    tapTwiceInOneFrame(drive::locate("onSale").value());
    EXPECT_EQ(held(1), 3);
    EXPECT_EQ(shop().getGoods(0).productFID, 1);
    EXPECT_EQ(shop().getGoods(0).productNum, 4);
    ASSERT_TRUE(play("expect gone CFarmPlayerShopSale"));
    EXPECT_TRUE(window->getLayerBG()->isVisible());
}

} // namespace

TEST_F(PlayerShopScreens, TheTutorialLetsTheFirstStallBeTappedOnceTheShopHasOpened)
{
    // The step before has sent the player in, so the shop points at the first stall.
    std::string guided(kShop);
    // Position 1 is just after the opening brace, and the trailing comma joins the new entry to
    // the level entry behind it.
    guided.insert(1, R"("gameGuideData": {"35": {"status": "2", "isCompleteSingle": "1"}}, )");
    CFarmPlayerShop* window = open(guided);
    ASSERT_TRUE(play("await shown CGameGuideLayer \n wait 1.5"));
    tapAt(stall(*window, 0));
    ASSERT_TRUE(play("wait 0.3 \n expect shown CFarmPlayerShopSale \n expect gone CGameGuideLayer"));
    EXPECT_EQ(CGameGuideSystem::config()->getGameGuideStatusWithFID(36), kGuideDone);
}
