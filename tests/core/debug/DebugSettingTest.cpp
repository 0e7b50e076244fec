/*
 * Opens the debug settings layer in an empty scene, taps its buttons by their handlers' names and
 * checks the game's data or settings after it. Each test starts from the same known balances,
 * which differ from one another, so a change to the wrong currency shows. Scripts given to play()
 * do the tapping and check titles, the stored save and whether a node is gone.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/debug/CDebugSettingLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class DebugSetting : public PlayTest {
protected:
    DebugSetting() { startRules(R"({"coins": "700", "farmcoins": "300", "gems": "40", "level": "1", "exp": "5"})"); }

    static CDebugSettingLayer* open()
    {
        // The layer joins the running scene, so a test must call runEmptyScene() first.
        CDebugSettingLayer* layer = CDebugSettingLayer::createLayer();
        director().getRunningScene()->addChild(layer);
        return layer;
    }

    static CGameData& data() { return *CGameData::data(); }
};

TEST_F(DebugSetting, ItsButtonsChangeTheCurrenciesTheirNamesCross)
{
    runEmptyScene();
    open();
    ASSERT_TRUE(play("wait 0.2 \n expect gone m_btnUseCsv \n tap onDebugAddCoin"));
    shot("debug_setting");
    // The handler named for coins pays 10000 farm coins, 300 to 10300, and the one named for farm
    // coins works on coins. The gem handlers do as they are called.
    EXPECT_EQ(data().getFarmCoins(), 10300);
    EXPECT_EQ(data().getCoins(), 700);
    ASSERT_TRUE(play("tap onDebugSetFarmCoin \n tap onDebugAddGems"));
    EXPECT_EQ(data().getCoins(), 0);
    EXPECT_EQ(data().getGems(), 10040);
    ASSERT_TRUE(play("tap onDebugSetCoin \n tap onDebugSetGems \n tap onDebugAddFarmCoin"));
    EXPECT_EQ(data().getFarmCoins(), 0);
    EXPECT_EQ(data().getGems(), 0);
    EXPECT_EQ(data().getCoins(), 10000);
}

TEST_F(DebugSetting, LevelsGoUpAndNeverBelowOne)
{
    runEmptyScene();
    open();
    ASSERT_TRUE(play("tap onDebugReduceLevel"));
    EXPECT_EQ(data().getLevel(), 1);
    // At level 1 the tap cannot lower the level, but it still clears the 5 experience points.
    EXPECT_EQ(data().curExp, 0);
    // The three taps together take the level from 1 to 11, this time read from the stored save.
    ASSERT_TRUE(play("tap onDebugAddLevel \n tap onDebugAddLevel01 \n wait 0.3 \n tap onDebugReduceLevel \n"
                     "expect save level == 11 \n expect save exp == 0"));
}

TEST_F(DebugSetting, SwitchesFlipAndTheirTitlesFollow)
{
    runEmptyScene();
    // Set before the layer opens, because its first titles are checked. The flag means closed, so
    // true shows as 关 (off).
    CGameConfig::setIsCloseGameGuide(true);
    CGameConfig::setCanDebugUseCsv(true);
    open();
    // The CSV button is absent even though its setting is on.
    ASSERT_TRUE(play("expect gone m_btnUseCsv \n expect text m_btnGameGuide 新手引导:关"));
    ASSERT_TRUE(play("tap onDebugSetGameGuide \n expect text m_btnGameGuide 新手引导:开"));
    EXPECT_FALSE(CGameConfig::getIsCloseGameGuide());
    ASSERT_TRUE(play("wait 0.3 \n tap onDebugSetGameGuide \n expect text m_btnGameGuide 新手引导:关"));
    EXPECT_TRUE(CGameConfig::getIsCloseGameGuide());

    // The starting value is not set here, so the expected title depends on it. These titles have a
    // full-width colon, unlike the game guide's.
    const bool iap = CGameConfig::canDebugAddIap();
    ASSERT_TRUE(play(iap ? "tap onDebugSetIap \n expect text m_btnIap IAP购买：关"
                         : "tap onDebugSetIap \n expect text m_btnIap IAP购买：开"));
    EXPECT_NE(CGameConfig::canDebugAddIap(), iap);
    ASSERT_TRUE(play("tap onDebugSetPayout"));
    EXPECT_TRUE(CGameConfig::canDebugPayoutInfo());
}

TEST_F(DebugSetting, ATouchBesideTheButtonsClosesItAndChangesNothing)
{
    runEmptyScene();
    open();
    // The point lies in the corner, away from the buttons.
    ASSERT_TRUE(play("tap 4,4 \n expect gone CDebugSettingLayer"));
    EXPECT_EQ(data().getCoins(), 700);
    EXPECT_EQ(data().getFarmCoins(), 300);
    EXPECT_EQ(data().getGems(), 40);
}

TEST_F(DebugSetting, AResetReplacesThePlayersStateWithTheTemplate)
{
    runEmptyScene();
    open();
    // The tap first raises the coins from 700 to 10700, a balance the reset must not leave. The
    // level was 1 all along, so the coins are what prove the reset.
    ASSERT_TRUE(play("tap onDebugAddFarmCoin \n tap onDebugCleanSavedData"));
    EXPECT_NE(data().getCoins(), 10700);
    EXPECT_EQ(data().getLevel(), 1);
}

} // namespace
