/*
 * Taps a world tile placed in the scene and checks what the tap costs and where it leads. The
 * tests prepare level, coins and gems in the save, tap the tile or the dialog it opens, let time
 * run, then read the save and the current world. Several taps come in pairs within one frame, so
 * that a price charged twice would show in the balance.
 */
#include "casino/lobby/CWorldChangeLayer.h"
#include "casino/lobby/TrainStation.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/input/TouchDispatcher.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class WorldChange : public PlayTest {
protected:
    CWorldChangeLayer* tile(std::string_view changes, int world = kWorldTown)
    {
        startRules(changes);
        auto* layer = addToScene<CWorldChangeLayer>();
        layer->setPosition(370, 60);
        layer->setWorldChangeTo(world);
        step();
        return layer;
    }

    // The layer is moved to (370, 60), so its own point has to be converted before it can be
    // tapped.
    static Vec2 middle(const CWorldChangeLayer& layer)
    {
        return layer.convertToWorldSpace(CGameConfig::autoPosition(195, 252));
    }
};

TEST_F(WorldChange, BelowTheTownLevelTheTileOnlyExplains)
{
    // Level 104 is one short of the 105 used below, and 30000 coins would cover the price, so only
    // the level holds the player back.
    CWorldChangeLayer* layer = tile(R"({"level": "104", "farmcoins": "30000"})");
    shot("world_tile_town");
    tapAt(middle(*layer));
    ASSERT_TRUE(play("wait 0.5 \n expect shown CDialogIntroductionLayer"));
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(save().getInt("farmcoins"), 30000);
    EXPECT_EQ(CGameConfig::getWorldType(), kWorldHome);
}

TEST_F(WorldChange, TheStationIsBoughtWithFarmCoinsOnceAndThenTheTileLeadsToTown)
{
    // The station costs 20000: 25000 leaves 5000.
    CWorldChangeLayer* layer = tile(R"({"level": "105", "farmcoins": "25000"})");
    // Two quick taps start one switch.
    tapAt(middle(*layer));
    tapAt(middle(*layer));
    ASSERT_TRUE(play("wait 0.5 \n expect gone onUseGems \n expect shown onOk"));
    shot("world_station_notice");
    const Vec2 ok = drive::locate("onOk").value();
    tapAt(ok);
    tapAt(ok);
    EXPECT_EQ(save().getInt("farmcoins"), 5000);
    EXPECT_TRUE(CGameData::data()->getVilleIsOpened());

    ASSERT_TRUE(play("wait 0.5"));
    tapAt(middle(*layer));
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(CGameConfig::getWorldType(), kWorldTown);
}

TEST_F(WorldChange, MissingFarmCoinsArePaidInGemsOnce)
{
    // 19999 is one coin short, so gems pay for that single coin and the coins at hand drop to 0.
    tile(R"({"level": "105", "farmcoins": "19999", "gems": "100"})");
    train_station::onOpenTown();
    ASSERT_TRUE(play("wait 1 \n expect text m_labelResNum 1"));
    const int gems = CGameConfig::getCostGemsWithFarmCoins(1);
    const Vec2 pay = drive::locate("onUseGems").value();
    tapAt(pay);
    tapAt(pay);
    EXPECT_EQ(save().getInt("gems"), 100 - gems);
    EXPECT_EQ(save().getInt("farmcoins"), 0);
    EXPECT_TRUE(CGameData::data()->getVilleIsOpened());
}

TEST_F(WorldChange, ADragAcrossTheTileScrollsWithoutSwitching)
{
    CWorldChangeLayer* layer = tile(R"({"level": "110", "villeIsOpened": "1"})", kWorldHome);
    shot("world_tile_farm");
    // Differs from the tile's target, so that a switch would be visible.
    CGameConfig::setWorldType(kWorldTown);
    const Vec2 from = middle(*layer);
    touchDispatcher().touchBegan(0, from);
    touchDispatcher().touchMoved(0, from + Vec2{CGameConfig::autoLength(12), 0});
    // The finger lifts where it went down, so only the move in between tells this drag from a tap.
    touchDispatcher().touchEnded(0, from);
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(CGameConfig::getWorldType(), kWorldTown);

    tapAt(from);
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(CGameConfig::getWorldType(), kWorldHome);
}

} // namespace
