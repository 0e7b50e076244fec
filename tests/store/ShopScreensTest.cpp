/*
 * Plays the shop, the prize wheel and the developers' purchase switch with a host that just notes
 * which pack was asked for. A purchase runs from a tap to the host's buy call, while the wheel
 * system keeps the amount of the pack for a later spin. In the main fixture balances start at
 * zero, so a credit made by the game itself shows as the whole balance. The last test needs no
 * game and checks the wheel's angles and segments directly.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "store/shop/CIapLayer.h"
#include "store/vip/CVipSystem.h"
#include "store/wheel/CIapWheelSpinLayer.h"
#include "store/wheel/CIapWheelSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace testing;

namespace {

class ShopScreens : public PlayTest {
protected:
    ShopScreens()
    {
        startGameWithoutTutorial(R"({"coins": "0", "gems": "0"})");
        answer(SNSGameHelper_buyIAPItem, [this](std::string_view id) { m_bought.emplace_back(id); });
    }

    static CIapWheelSystem& wheel() { return *CIapWheelSystem::config(); }
    static int64_t chips() { return CGameData::data()->getCoins(); }
    static int64_t gems() { return CGameData::data()->getGems(); }

    void tapTwiceInOneFrame(std::string_view target)
    {
        // The point is looked up once, as the first tap may already hide or disable the target,
        // and the second must still land there.
        const engine::Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    std::vector<std::string> m_bought;
};

TEST_F(ShopScreens, TheDiscountedShopSellsItsOwnPacksUntilItLeadsToTheWholeStore)
{
    CGameConfig::showIapLayerWithType(kIapShopDiscountedChips, nullptr);
    ASSERT_TRUE(play("wait 1.5 \n expect text m_labelPrice0 $39.99 \n expect text m_labelPrice2 $7.99 \n"
                     "expect text m_labelPrice1 $49.99 \n expect shown m_labelDesc \n tap onSelectBuy@0"));
    shot("shop_discounted");
    EXPECT_THAT(m_bought, ElementsAre("coin40"));
    EXPECT_EQ(wheel().getIapAmount(), 10'000'000);

    ASSERT_TRUE(play("wait 1 \n tap onToCoinsIap \n wait 1.5 \n expect text m_labelPrice0 $99.99 \n"
                     "expect text m_labelPrice2 $19.99 \n expect gone m_labelDesc \n tap onSelectBuy@2"));
    EXPECT_THAT(m_bought, ElementsAre("coin40", "coin20"));
    EXPECT_EQ(wheel().getIapAmount(), 4'000'000);
}

TEST_F(ShopScreens, PacksShowTheHostsAmountsAndADoubleTapBuysOnce)
{
    // The three labels agree: 5,000,000 plus 150% of it, 7,500,000, makes the total of 12,500,000.
    CGameConfig::showIapLayerWithType(kIapShopChips, nullptr);
    // The sandbox's $50 pack: 125,000 hundreds of chips, of which 150% are the bonus; its $2 pack says it has none.
    ASSERT_TRUE(
        play("wait 1.5 \n expect text m_labelTotal1 12,500,000 \n expect text m_labelNum1 5,000,000 \n"
             "expect text m_labelFree1 150% \n expect text m_labelNum5 200,000 \n expect text m_labelFree5 0%"));
    shot("shop_chips");
    tapTwiceInOneFrame("onSelectBuy@1");
    EXPECT_THAT(m_bought, ElementsAre("coin50"));
    ASSERT_TRUE(play("wait 1 \n tap onSelectBuy@1"));
    EXPECT_THAT(m_bought, ElementsAre("coin50", "coin50")) << "a later tap is another purchase";

    ASSERT_TRUE(play("tap onSelectGems \n wait 1.5 \n expect text m_labelTotal0 750 \n expect text m_labelNum5 10 \n "
                     "expect text m_labelFree5 0% \n tap onSelectBuy@0"));
    shot("shop_gems");
    EXPECT_THAT(m_bought, ElementsAre("coin50", "coin50", "gem100"));
    EXPECT_EQ(chips() + gems(), 0) << "the host credits packs";
}

TEST_F(ShopScreens, ClosingTheShopTakesInAPaymentThatTheHostReportedLate)
{
    // The answer is set after the constructor has started the game, so the level is still 0 here
    // and has turned to 2 once the shop is closed.
    answer(SNSGameHelper_getTotalPayment, [] { return 2000; });
    ASSERT_EQ(CVipSystem::config()->getCurBaseVipID(), 0);
    CGameConfig::showIapLayerWithType(kIapShopChips, nullptr);
    ASSERT_TRUE(play("wait 1.5 \n tap CIapLayer/onClose \n await gone CIapLayer"));
    EXPECT_EQ(CVipSystem::config()->getCurBaseVipID(), 2);
}

// A fixture of its own, because ShopScreens starts the game in its constructor and here the
// product list has to be answered before the start.
class ShopWithOneProduct : public PlayTest {};

TEST_F(ShopWithOneProduct, APackThatTheStoreDoesNotListCannotBeBought)
{
    answer(SNSGameHelper_readIAPIitemlist, [](std::optional<std::string_view>) {
        return std::string(R"({"gem2": {"Quantity": 12, "BonusRate": 20, "Price": "1.99"}})");
    });
    std::vector<std::string> bought;
    answer(SNSGameHelper_buyIAPItem, [&](std::string_view id) { bought.emplace_back(id); });
    startGameWithoutTutorial();
    CGameConfig::showIapLayerWithType(kIapShopGems, nullptr);
    // Row 5 is gem2, the one product listed, and row 0 has none: its tap comes first and must
    // leave no purchase behind.
    ASSERT_TRUE(play("wait 1.5 \n expect text m_labelTotal5 12 \n tap onSelectBuy@0 \n wait 1 \n tap onSelectBuy@5"));
    EXPECT_THAT(bought, ElementsAre("gem2"));
    EXPECT_FALSE(shown<engine::MenuItem>("m_btnBuy0")->isEnabled());
}

TEST_F(ShopScreens, TheDevelopersSwitchCreditsAtOnceAndTellsNobody)
{
    CGameConfig::setCanDebugAddIap(true);
    CGameConfig::showIapLayerWithType(kIapShopGems, nullptr);
    ASSERT_TRUE(play("wait 1.5 \n tap onSelectBuy@5"));
    EXPECT_EQ(gems(), 10);
    EXPECT_THAT(m_bought, IsEmpty());
    // Unlike a purchase through the host, this one leaves the wheel no pack.
    EXPECT_FALSE(wheel().getIapItemID());
}

TEST_F(ShopScreens, TheWheelOpensForTheLastPackAndClosesTheShop)
{
    CGameConfig::showIapLayerWithType(kIapShopChips, nullptr);
    ASSERT_TRUE(play("wait 1.5 \n tap onSelectBuy@3 \n native showIapWheelNative \n wait 1.5"));
    // The wheel takes its price from the pack just bought in the shop, $9.99 for coin10.
    ASSERT_TRUE(play("await gone CIapLayer \n expect shown CIapWheelSpinLayer \n expect text m_labelSpendMoney $9.99"));
    shot("wheel_before_spin");

    tapTwiceInOneFrame("onSpin");
    EXPECT_THAT(m_bought, ElementsAre("coin10", "coin10")) << "the shop's, then the wheel's once";
    EXPECT_TRUE(wheel().isIapWheelSpin());

    // Closing before the spin has been paid for pays nothing.
    ASSERT_TRUE(play("tap CIapWheelSpinLayer/onClose \n await gone CIapWheelSpinLayer \n wait 1"));
    EXPECT_FALSE(wheel().isIapWheelSpin());
    EXPECT_EQ(chips(), 0);
    ASSERT_TRUE(play("expect gone CIapWheelResultLayer"));
}

TEST_F(ShopScreens, APaidSpinLandsOnItsMultiplierAndOnlyTheResultPaysIt)
{
    wheel().setIapInfo("gem20", 20, 130);
    wheel().showIapWheelSpinLayer();
    auto* spinner = shown<CIapWheelSpinLayer>("CIapWheelSpinLayer");
    ASSERT_TRUE(spinner);
    // Setting the flag stands in for a paid tap on onSpin, so the test reaches the landing without
    // the host.
    wheel().setIapWheelSpin(true);
    const int multiplier = wheel().caculateCurrentIapBeiValue(); // "20": 3 first
    ASSERT_EQ(multiplier, 3);
    wheel().showIapWheelPurchaseState(true);
    ASSERT_TRUE(play("await shown onCollect \n expect text m_labelTimes X3 \n wait 1"));
    shot("wheel_gems_over");
    // These are the segments that carry a 3 in the table of the last test; which of them is hit is
    // left open.
    EXPECT_THAT((std::vector{7, 9, 14}), Contains(spinner->getTargetIndex()));
    EXPECT_NEAR(drive::findShown("m_spirteWhell")->getRotation(),
                CIapWheelSpinLayer::restAngleOf(spinner->getTargetIndex()), 0.01);
    // Still nothing after the landing, nor when the result opens: the 130 gems times 3 arrive with
    // onOK, and once for two taps.
    EXPECT_EQ(gems(), 0);

    ASSERT_TRUE(play("tap onCollect \n await shown CIapWheelResultLayer \n wait 1 \n"
                     "expect text m_labelCoupon 390 \n expect text m_labelBought 130 X3"));
    shot("wheel_result");
    EXPECT_EQ(gems(), 0);
    tapTwiceInOneFrame("onOK");
    EXPECT_EQ(gems(), 390);
    EXPECT_EQ(storedSave().getInt("gems"), 390);
}

TEST(WheelSegments, EachMultiplierRestsUnderThePointer)
{
    // The three angles fit -10 - 20 * segment, give or take a full turn: segment 7 gives -150,
    // which is 210, and segment 17 gives -350, which is 10.
    EXPECT_FLOAT_EQ(CIapWheelSpinLayer::restAngleOf(0), -10);
    EXPECT_FLOAT_EQ(CIapWheelSpinLayer::restAngleOf(7), 210);
    EXPECT_FLOAT_EQ(CIapWheelSpinLayer::restAngleOf(17), 10);
    // As the wheel's picture is drawn: segment s shows this multiplier.
    constexpr int kDrawn[] = {6, 2, 4, 5, 4, 8, 4, 3, 5, 3, 10, 6, 2, 2, 3, 10, 8, 2};
    for (int multiplier : {2, 3, 4, 5, 6, 8, 10})
        for (int segment : CIapWheelSpinLayer::segmentsOf(multiplier))
            EXPECT_EQ(kDrawn[segment], multiplier) << segment;
    // No segment shows 7, so its list is empty and the target falls back to 1, 12, 13 or 17, the
    // segments that show 2.
    EXPECT_TRUE(CIapWheelSpinLayer::segmentsOf(7).empty());
    EXPECT_THAT((std::vector{1, 12, 13, 17}), Contains(CIapWheelSpinLayer::caculateTargetIndex(7)));
}

} // namespace
