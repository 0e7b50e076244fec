/*
 * Tests the game's side of its calls to the host: when it asks, what it keeps and which defaults
 * it falls back on. Host answers are supplied by each test, settings and the clock are moved by
 * hand, and the recorded calls show how often the host was really asked.
 */
#include "core/bridge/SNSFunction.h"

#include "core/bridge/SNSGameHelper.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

using HostFunctions = GameTest;

TEST_F(HostFunctions, ItemListIsAskedForUntilItHasEntries)
{
    std::string list = "nonsense";
    // The list is captured by reference, so assigning it later changes the host's next answer.
    answer(SNSGameHelper_readIAPIitemlist, [&] { return list; });
    EXPECT_EQ(SNSFunction_getIAPCoin(40, 1), 0);

    list = R"({"coin40": {"Quantity": "900", "BonusRate": "15"}, "gem40": {"Quantity": "1"}})";
    EXPECT_EQ(SNSFunction_getIAPCoin(40, 1), 900);
    EXPECT_EQ(SNSFunction_getIAPAddRate(40, 1), 15);
    EXPECT_EQ(SNSFunction_getIAPCoin(40, 2), 0) << "there is no such gem pack";
    EXPECT_EQ(SNSFunction_getIAPCoin(2, 1), 0);
    // Two requests for five lookups: the unreadable list was not kept, the good one was.
    EXPECT_THAT(calls("readIAPIitemlist"), ElementsAre("null", "null"));
}

TEST_F(HostFunctions, PopupOffersAreDailyAndSparePayers)
{
    SNSFunction_showSpin5Popup();
    setConfig("kPopupOfferSpin5", "1");
    // With the setting on, the offer shows after the first hour, not after the second, and again a
    // day later: two in all.
    for (const int hours : {1, 1, 24}) {
        jump(hours * 3600);
        SNSFunction_showSpin5Popup();
    }
    SNSFunction_showInGamePopup();
    EXPECT_FALSE(SNSFunction_hasDailyBonus());

    SNSFunction_setTotalPayment(1);
    // A full day passes, so it is the payment and not the daily limit that silences the offers.
    jump(24 * 3600);
    SNSFunction_showSpin5Popup();
    SNSFunction_showInGamePopup();
    EXPECT_TRUE(SNSFunction_hasDailyBonus());
    EXPECT_THAT(calls("showSpin5PopupOffer"), SizeIs(2));
    EXPECT_THAT(calls("showPopupOffer"), SizeIs(1));

    // Values from 1 to 9999 count; anything else falls back to 50.
    for (const auto& [setting, spins] : {std::pair{"0", 50}, {"-1", 50}, {"1", 1}, {"9999", 9999}, {"10000", 50}}) {
        setConfig("kPopupOfferSpinTimes", setting);
        EXPECT_EQ(SNSFunction_getPopupOfferSpinTimes(), spins) << setting;
    }
}

TEST_F(HostFunctions, CouponsAreReadInOrder)
{
    EXPECT_FALSE(SNSFunction_getValidCouponList());
    answer(SNSGameHelper_getValidCouponList, [] {
        return R"({"couponsObj": [{"ID": "4", "rate": "20", "dateEnd": "1970-01-02 00:00:00"}, {"ID": "2"}]})";
    });
    // The end date is one day after the epoch, hence 86400 seconds; absent fields read as 0.
    EXPECT_THAT(SNSFunction_getValidCouponList(), Optional(ElementsAre(FieldsAre(4, 20, 86400), FieldsAre(2, 0, 0))));
}
