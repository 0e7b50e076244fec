/*
 * Runs the timed offer rules against a host that serves two overlapping offers, and checks which
 * one is picked, bought or refused. The fixture answers the host calls, launches the game and
 * leaves an empty scene; the tests then deliver saves whose level and spending decide the offer.
 * It is told by its reward: 700, 30, or 0 for none.
 */
#include "core/bridge/SNSGameHelper.h"
#include "store/offer/CIapActivitySystem.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {
constexpr std::string_view kOffers = R"({
    "7": {"FID": "7", "IapRange": "{0,9.99}", "LevelRange": "{1,9}", "StartTime": "2027-03-10 00:00:00",
          "EndTime": "2027-03-11 00:00:00", "RewardType": "1", "RewardCount": "700", "CurrentCost": "4.99"},
    "3": {"FID": "3", "IapRange": "{0, 500}", "LevelRange": "{1,99}", "StartTime": "2027-03-01 00:00:00",
          "EndTime": "2027-04-01 00:00:00", "RewardType": "2", "RewardCount": "30", "CurrentCost": "7.99"}})";

class TimedOffer : public GameTest {
protected:
    void SetUp() override
    {
        answer(SNSGameHelper_getIapActivityData, [this] { return m_offers; });
        answer(SNSGameHelper_buyIAPItem, [](NullableText) {});
        startRules();
    }

    static CIapActivitySystem& offer() { return *CIapActivitySystem::config(); }

    /// Tells the offers apart by their rewards.
    static int currentReward()
    {
        offer().reloadData();
        return offer().getRewardCount();
    }

    void deliverSave(int level, int cents, int shownOffer = -1)
    {
        save().setInt("level", level);
        save().setInt("totalIap", cents);
        save().getRecord("iapActivityData").setInt("currentIapActivityFID", shownOffer);
        // Lays nothing over the live save, but hands it to the game again whole, as a newly
        // delivered one.
        changeSave("{}");
    }

    std::string m_offers{kOffers};
};
} // namespace

TEST_F(TimedOffer, EachSaveGetsTheOfferItWasShownOrElseTheFirstThatFits)
{
    struct Case {
        int level, cents, shown, reward;
    };
    // Level 9 and 999 cents sit on the upper bounds of offer 7, which are included. Level 10 or
    // 1000 cents falls to offer 3; level 100 fits neither, yet keeps offer 7 if that was the one
    // shown.
    for (const Case& c :
         {Case{9, 999, -1, 700}, {10, 0, -1, 30}, {1, 1000, -1, 30}, {100, 0, -1, 0}, {100, 0, 7, 700}}) {
        deliverSave(c.level, c.cents, c.shown);
        EXPECT_EQ(currentReward(), c.reward) << c.level << ", " << c.cents << ", " << c.shown;
    }
}

TEST_F(TimedOffer, AnOfferThatEndsDuringItsPurchaseIsStillTheOneBought)
{
    const int& bought = countPosts(CIapActivitySystem::kBoughtNotification);
    EXPECT_EQ(offer().doBuy(), 1);
    EXPECT_THAT(calls("buyIAPItem"), ElementsAre("coin5"));

    // A day on, offer 7 has ended, but the open purchase holds it through the reload until buyEnd.
    jump(86400);
    offer().setNeedReload();
    EXPECT_EQ(currentReward(), 700);
    offer().buyEnd();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(save().getRecord("iapActivityData").getInt("boughtIapActivityFID"), 7);
    EXPECT_EQ(currentReward(), 30);
}

TEST_F(TimedOffer, TheHostIsNotAskedForABoughtOfferOrOneWithoutAProduct)
{
    offer().doBuy();
    offer().buyEnd();
    // Drops the first purchase's call, so that the list can be empty at the end.
    forgetCalls();
    EXPECT_EQ(offer().doBuy(), 0);

    deliverSave(10, 0); // The store has no gems for 8 dollars.
    EXPECT_TRUE(offer().canBuy());
    EXPECT_EQ(offer().doBuy(), 0);
    EXPECT_FALSE(offer().isBuying());
    EXPECT_THAT(calls("buyIAPItem"), IsEmpty());
}

TEST_F(TimedOffer, ItPopsUpAfterMoreThanTwoHours)
{
    EXPECT_TRUE(offer().canAutoPopup());
    jump(7200);
    // Exactly 7200 seconds is still too soon; 7201 is enough.
    EXPECT_FALSE(offer().canAutoPopup());
    jump(1);
    EXPECT_TRUE(offer().canAutoPopup());
}

TEST_F(TimedOffer, AMalformedListOffersNothing)
{
    for (const char* text :
         {"", "[1]", "{", R"({"1": 5, "2": [], "3": {}})",
          R"({"1": {"IapRange": "{1e38,nan}", "LevelRange": "{", "EndTime": "9999999999-1-1 0:0:0"}})",
          R"({"1": {"IapRange": "{0,9}", "LevelRange": "{x,9}", "EndTime": "2030-1-1 0:0:0"}})"}) {
        m_offers = text;
        // Has the changed text read, in place of the list already loaded.
        offer().setNeedReload();
        EXPECT_FALSE(offer().canBuy()) << text;
        EXPECT_EQ(offer().getEndTime(), 0);
    }
}
