/*
 * Pays the daily login gift through the lobby's own dialog and checks the amount, the stored save
 * and the marks on the day tiles. Both tests start from the same third-day login and differ in
 * what they look at after collecting.
 */
#include "casino/lobby/CLobbyLayer.h"
#include "core/CGameData.h"
#include "core/bridge/SNSGameHelper.h"
#include "events/dailylogin/CDailyLoginLayer.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "store/vip/CVipSystem.h"
#include "tests/support/game/PlayTest.h"

using namespace testing;

namespace {

class DailyGift : public PlayTest {
protected:
    /// A player on the third day in a row, whose VIP level adds 20%, at the lobby with today's gift due.
    void enterLobbyOnThirdDay()
    {
        // Set before the game starts, so that the VIP level is already known when the gift is
        // worked out.
        answer(SNSGameHelper_getTotalPayment, [] { return 500; });
        // The save holds two days, and today's login makes the third.
        startGameWithoutTutorial(R"({"level": "10", "dailyLoginData": {"totalLoginNum": "2",
                                     "lastLoginDay": "1804593600"}})");
        ASSERT_TRUE(play("wait 1 \n answer 1 \n await shown CDailyLoginLayer \n wait 1"));
    }
};

TEST_F(DailyGift, TheGiftOfTheDayIsPaidOnceWithTheVipIncreaseAndSavedWithTheChips)
{
    enterLobbyOnThirdDay();
    CDailyLoginSystem* login = CDailyLoginSystem::config();
    ASSERT_EQ(login->getDLDataProperty("totalLoginNum"), 3);
    const int base = login->getCurLoginReward();
    // Multiplies before dividing, so whole numbers keep the percentage: 20% on a base of 1000
    // gives 1000 + 20000 / 100 = 1200.
    const int64_t total = base + CVipSystem::config()->getDailyBounsIncrease() * base / 100;
    auto* gift = shown<CDailyLoginLayer>("CDailyLoginLayer");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getRewardToPay(), total);
    const int64_t before = CGameData::data()->getCoins();

    // The second tap must add nothing, which the exact sum below proves.
    ASSERT_TRUE(play("tap onClollectReward \n tap onClollectReward \n await gone CDailyLoginLayer \n wait 1"));
    EXPECT_EQ(CGameData::data()->getCoins(), before + total);
    const Record stored = storedSave();
    EXPECT_EQ(stored.getInt64("coins"), before + total);
    // Chips and flag have to be in the same stored save. Chips without the flag would let the gift
    // be collected again after loading.
    EXPECT_EQ(stored.getRecord("dailyLoginData").getInt("isClollectedReward"), 1);

    // Loading again at once is the same day: the gift is not offered again.
    restart();
    EXPECT_TRUE(login->isRewardCollected());
    EXPECT_EQ(login->getDLDataProperty("totalLoginNum"), 3);
}

TEST_F(DailyGift, TheTilesShowTheDaysTakenAndTheDayDue)
{
    enterLobbyOnThirdDay();
    // Tiles count from 0, so 0 and 1 are the days already taken. Tile 2 is today's and gets its
    // mark only on collecting.
    ASSERT_TRUE(play("expect shown m_spr_Right0 \n expect shown m_spr_Right1 \n expect gone m_spr_Right2 \n "
                     "expect text m_label_RewardDay6 120,000 \n tap onClollectReward \n expect shown m_spr_Right2"));
    shot("daily_gift");
}

} // namespace
