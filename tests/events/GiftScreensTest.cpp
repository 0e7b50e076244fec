/*
 * Plays the attendance popup and the update bonus by touch, as a player would, and checks that
 * each gift is paid once. The tests fix the clock or the stored version, enter the lobby, open the
 * popup and compare the balance before and after. Where a gift was paid, a restart then shows that
 * both the payment and the collected mark were saved.
 */
#include "core/CGameData.h"
#include "events/attendance/CAttendanceLayer.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/updatebonus/CUpdateBonusLayer.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tools/drive/Targets.h"

namespace {

class GiftScreens : public PlayTest {
protected:
    CGameData* data() { return CGameData::data(); }

    static void tapTwiceInOneFrame(std::string_view target)
    {
        // The point is looked up once, before either tap, because the first may already take the
        // target away. The second then lands on the same spot with no frame between, as a double
        // tap does.
        const engine::Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    /// At the lobby with the daily gift taken, so that nothing else is in front.
    void enterLobby(std::string_view changes)
    {
        // The assertions need a function that returns void, since a failed one returns from it.
        startGameWithoutTutorial(changes);
        ASSERT_TRUE(play("wait 1 \n answer 1 \n await shown CDailyLoginLayer \n tap onClollectReward \n "
                         "await gone CDailyLoginLayer \n wait 1"));
    }
};

TEST_F(GiftScreens, AnAttendanceGiftIsPaidOnceAndKeptAcrossARestart)
{
    setClock("2015-12-24 12:30:00");
    enterLobby(R"({"level": "10"})");
    const int64_t gems = data()->getGems();
    CAttendanceLayer::create()->show(nullptr);
    // The morning gift was missed; tapping it does nothing.
    ASSERT_TRUE(play("wait 1 \n expect shown _spriteGiftLight2 \n expect gone _spriteGiftLight1 \n "
                     "tap _spriteGiftNormal1 \n wait 1"));
    EXPECT_EQ(data()->getGems(), gems);
    tapTwiceInOneFrame("_spriteGiftNormal2");
    // Four taps in two pairs, on the gift and then on the button, still add 5 gems in all.
    tapTwiceInOneFrame("onCollect");
    ASSERT_TRUE(play("wait 2"));
    EXPECT_EQ(data()->getGems(), gems + 5);
    EXPECT_TRUE(play("expect shown _spriteGiftOpen2 \n expect gone _spriteGiftLight2"));
    shot("attendance");

    restart();
    EXPECT_EQ(data()->getGems(), gems + 5);
    EXPECT_EQ(CAttendanceSystem::config()->getBonusState(kAttendanceAfternoon), AttendanceBonusState::Collected);
}

TEST_F(GiftScreens, AnAttendancePopupLeftOpenPastTheEndPaysNothing)
{
    setClock("2015-12-29 23:59:58");
    enterLobby(R"({"level": "10"})");
    const int64_t chips = data()->getCoins();
    CAttendanceLayer::create()->show(nullptr);
    ASSERT_TRUE(play("wait 1"));
    // The popup was opened while the event ran, so the collection itself has to look at the time
    // again.
    setClock("2015-12-30 00:00:01");
    ASSERT_TRUE(play("wait 1.5 \n tap onCollect \n tap _spriteGiftNormal3 \n wait 2 \n expect gone _spriteGiftLight3"));
    EXPECT_EQ(data()->getCoins(), chips);
    EXPECT_EQ(CAttendanceSystem::config()->getCollectedTime(kAttendanceEvening), 0);
}

TEST_F(GiftScreens, TheUpdateBonusPaysItsGemsOnceAndOnlyForANewerVersion)
{
    enterLobby(R"({"level": "10", "updateBonusData": {"updateBonusVersion": "0.1.0"}})");
    CUpdateBonusSystem* bonus = CUpdateBonusSystem::config();
    ASSERT_TRUE(bonus->canGetUpdateBonus());
    const int64_t gems = data()->getGems();

    // Closing without collecting must use nothing up: the bonus stays on offer and can be opened
    // again.
    CUpdateBonusLayer::showUpdateBonusLayer();
    ASSERT_TRUE(play("wait 1 \n tap onClose \n await gone CUpdateBonusLayer"));
    EXPECT_TRUE(bonus->canGetUpdateBonus());
    EXPECT_EQ(data()->getGems(), gems);

    CUpdateBonusLayer::showUpdateBonusLayer();
    ASSERT_TRUE(play("wait 1"));
    shot("update_bonus");
    tapTwiceInOneFrame("onCollectReward");
    ASSERT_TRUE(play("await gone CUpdateBonusLayer \n wait 1"));
    EXPECT_EQ(data()->getGems(), gems + 10);
    EXPECT_FALSE(bonus->canGetUpdateBonus());

    // The bonus stays refused after a load, so what refuses it is in the save and not just in
    // memory.
    restart();
    EXPECT_EQ(data()->getGems(), gems + 10);
    EXPECT_FALSE(bonus->canGetUpdateBonus());
}

} // namespace
