/*
 * Checks the boost panel, which tells its owner through a delegate what was chosen, and the theme
 * tiles, which lead to a place in the game. The tests put both into a scene at fixed positions,
 * and the tap coordinates for the tiles depend on those positions.
 */
#include "casino/lobby/CThemeLayer.h"
#include "casino/slots/CBoostLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

// Only records what the panel tells it and changes no game data, so a change in CGameData cannot
// come from here.
struct Owner : CBoostLayerDelegate {
    void onBoostSelected(int multiplier) override { chosen.push_back(multiplier); }
    void onBoostBuyGems() override { ++shops; }

    std::vector<int> chosen;
    int shops = 0;
};

class BoostAndTheme : public PlayTest {};

TEST_F(BoostAndTheme, ABoostNeedsItsGemsAndChoosingTheOneInForceResetsIt)
{
    startRules(R"({"gems": "3"})");
    runEmptyScene();
    CBoostLayer* panel = CBoostLayer::createLayer();
    panel->setPosition({300, 100});
    director().getRunningScene()->addChild(panel);
    Owner owner;
    panel->setDelegate(&owner);
    panel->show();
    EXPECT_TRUE(panel->isEnable());
    ASSERT_TRUE(play("wait 0.6"));
    shot("boost");

    // Three gems are enough for boost 3, but boost 5 is answered with the gem shop. Choosing takes
    // no gems, so all 3 are still there.
    ASSERT_TRUE(play("tap onBoost@3 \n wait 0.3 \n tap onBoost@5"));
    EXPECT_EQ(owner.chosen, (std::vector<int>{3}));
    EXPECT_EQ(owner.shops, 1);
    EXPECT_EQ(CGameData::data()->getGems(), 3);

    CGameData::data()->boostType = 3;
    // The boost was put in force from outside the panel, so its buttons are refreshed by hand.
    panel->updateButtonState();
    // Tapping the boost in force reports 1. The panel itself must write boostType back, since
    // Owner stores nothing.
    ASSERT_TRUE(play("wait 0.3 \n tap onBoost@3 \n tap onBuyGems"));
    EXPECT_EQ(owner.chosen, (std::vector<int>{3, 1}));
    EXPECT_EQ(CGameData::data()->boostType, 1);
    EXPECT_EQ(owner.shops, 2);

    panel->hide();
    EXPECT_FALSE(panel->isEnable());
}

TEST_F(BoostAndTheme, AThemeTileLeadsOnceToItsPlaceAndNotWhileComingSoon)
{
    startGameWithoutTutorial();
    CThemeLayer* farm = CThemeLayer::createLayer();
    farm->setThemeType(kThemeFarm);
    farm->setPosition({40, 60});
    // The tag lets the test address this tile as CThemeLayer@1 while a second one is on the
    // screen.
    farm->setTag(1);
    director().getRunningScene()->addChild(farm, 100);
    CThemeLayer* soon = CThemeLayer::createLayer();
    soon->setThemeType(kThemeShop);
    soon->setComingSoon();
    soon->setPosition({640, 60});
    director().getRunningScene()->addChild(soon, 100);
    wait(0.3);
    shot("theme_tiles");

    // This point lies on the tile that is coming soon, placed from x 640 on, so no loading may
    // start.
    ASSERT_TRUE(play("tap 840,300 \n wait 0.5 \n expect gone CLoadingLayer"));
    const Vec2 button = drive::locate("CThemeLayer@1/onPlay").value();
    tapAt(button);
    tapAt(button);
    ASSERT_TRUE(play("await shown CLoadingLayer \n await shown CFarmLayer"));
}

TEST_F(BoostAndTheme, AThemeTileKeepsItsTouchesFromWhatLiesBelow)
{
    startRules();
    runEmptyScene();
    int below = 0;
    TouchListener* listener = TouchListener::create();
    // One expression counts the touch and claims it by returning true.
    listener->onBegan = [&](const Touch&) { return ++below > 0; };
    director().getRunningScene()->addTouchListener(listener);
    CThemeLayer* tile = CThemeLayer::createLayer();
    tile->setThemeType(kThemeShop);
    tile->setComingSoon();
    tile->setPosition({100, 60});
    director().getRunningScene()->addChild(tile, 1);
    runFrames(1);

    // The tile, placed from x 100 on, covers this point and holds the touch back although it leads
    // nowhere yet. The point at x 800 lies beside it, so the listener hears that one.
    tapAt({300, 300});
    EXPECT_EQ(below, 0);
    tapAt({800, 300});
    EXPECT_EQ(below, 1);
}

} // namespace
