/*
 * Plays the bonus games through their screens and checks that the coins grow by the score times
 * the one-line bet. A test enters the machine, reaches a game through the picker or straight
 * through the loading layer, plays it out and waits for the slot screen to return. The balance is
 * read just before the part that pays, since a save arriving mid-game replaces it. Several tests
 * read it again once the slot screen is back, where a second payment would show.
 */
#include "BeatMoleGame/CBeatMoleGameLayer.h"
#include "BeatMoleGame/CMoleLayer.h"
#include "WateringGame/CWateringGameLayer.h"
#include "WateringGame/CWateringGoods.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/guesswhereis/CGuessWhereIsPopPanel.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/slots/CGameLayer.h"
#include "casino/smallgame/CSelectGameLayer.h"
#include "casino/smallgame/CSelectGameSpinView.h"
#include "casino/smallgame/CSmallGameResultLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/BonusGameTest.h"

using namespace engine;
using testing::Contains;
using testing::Each;

namespace {

class SmallGames : public BonusGameTest {
protected:
    // Starts from a save with the given changes and returns when the slot screen is up and the
    // loading layer gone, so that taps land on the machine.
    void enterMachine(std::string_view changes = R"({"coins": "1000000"})")
    {
        startGameWithoutTutorial(changes);
        CGameData::data()->setSlotMachineWithFID(1);
        CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
        ASSERT_TRUE(play("await shown CGameLayer \n await gone CLoadingLayer"));
    }

    static int64_t chips() { return CGameData::data()->getCoins(); }
    // Reads the bet type at the time of the call, so it follows the bet currently set.
    static int oneLineBet() { return CSlotGameConfig::config()->getOneLineBetWithType(CGameData::data()->betType); }
    static CSmallGameResultLayer* result() { return shown<CSmallGameResultLayer>("CSmallGameResultLayer"); }
};

TEST_F(SmallGames, ABonusGameOnTheReelsIsPickedPlayedPaidOnceAndLeadsBackToTheSameGrid)
{
    enterMachine();
    CGameLayer* screen = CGameLayer::getInstance();
    // The bonus game is rare: spin on fixed seeds until one lands it.
    for (int seed = 1; seed < 2000 && screen->getPendingSpecial() != kCellGame; ++seed) {
        // A fixed seed before each spin makes the search take the same path in every run.
        Random::fixSeed(seed);
        ASSERT_TRUE(play("tap onSpin"));
        // A spin counts as finished when the bonus game is pending or the screen is idle with its
        // reels at rest. Anything offering onContinue is tapped away meanwhile, as it would hold
        // up the wait.
        ASSERT_TRUE(until([&] {
            if (shown("onContinue"))
                tapAt(drive::locate("onContinue").value());
            return screen->getPendingSpecial() == kCellGame ||
                   (screen->getSpinState() == CSlotScreen::kSpinIdle && !screen->getSpinTable()->isSpinning());
        }));
    }
    // The loop can also end by running out of seeds, so the bonus game is confirmed before going
    // on.
    ASSERT_EQ(screen->getPendingSpecial(), kCellGame);
    // Remembers the symbols that landed, to compare them with the grid after the return.
    const SlotWindow grid = CGameData::data()->getSlotMachine()->getWindow();

    ASSERT_TRUE(play("await shown CSelectGameLayer \n wait 0.5"));
    shot("picker");
    ASSERT_TRUE(play("tap onSpin")); // The slot screen below hears nothing.
    auto* picker = shown<CSelectGameLayer>("CSelectGameLayer");
    ASSERT_TRUE(picker);
    // The lever's rectangle is given in the coordinates of the reels' parent and has to be turned
    // into world coordinates for the tap.
    tapAt(picker->getReelParent()->convertToWorldSpace(picker->getLeverRect().center()));
    EXPECT_FALSE(picker->isArmed());
    ASSERT_TRUE(until([&] { return picker->getReel(2)->getSpinView()->isSpinning(); }));
    shot("picker_spinning");
    std::vector<int> stops;
    stops.reserve(CSelectGameLayer::kReelCount);
    for (int reel = 0; reel < CSelectGameLayer::kReelCount; ++reel)
        stops.push_back(picker->getReel(reel)->getSpinView()->getTargetIndex());
    // The result is settled while the reels still turn: their targets all equal the chosen game.
    EXPECT_THAT(stops, Each(picker->getChosenIndex()));

    const int64_t before = chips();
    // Which of the three games comes up depends on the draw, so any of them is accepted and
    // playToTheEnd() has to cope with each.
    ASSERT_TRUE(
        until([] { return shown("CWateringGameLayer") || shown("CGuessWhereIs") || shown("CBeatMoleGameLayer"); }));
    ASSERT_TRUE(play("await gone CLoadingLayer"));
    const int score = playToTheEnd();
    ASSERT_TRUE(result());
    shot("result");
    // The coins are already there while the popup shows. The same sum is checked again a second
    // after the slot screen is back, which rules out a second payment on the way.
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
    ASSERT_TRUE(until([] { return CGameLayer::getInstance() != nullptr; }));
    wait(1);
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
    const SlotWindow back = CGameData::data()->getSlotMachine()->getWindow();
    for (int column = 0; column < grid.columns(); ++column)
        for (int row = 0; row < grid.rows(); ++row)
            EXPECT_EQ(back.at(row, column), grid.at(row, column)) << row << ", " << column;
    // One game must leave exactly one event for its showing and one for its payout.
    EXPECT_EQ(std::ranges::count_if(events(), [](const std::string& e) { return e.starts_with("SmallGameShowEvent"); }),
              1);
    EXPECT_EQ(
        std::ranges::count_if(events(), [](const std::string& e) { return e.starts_with("SmallGameBounsEvent"); }), 1);
}

TEST_F(SmallGames, TheLeverPullsItselfAndTouchesElsewhereDoNothing)
{
    enterMachine();
    // The reference outlives the picker's stay in the scene, as its chosen index is read after it
    // has gone.
    const Ref<CSelectGameLayer> picker = CSelectGameLayer::create();
    director().getRunningScene()->addChild(picker, 1000);
    wait(1);
    // A tap in the corner neither pulls the lever nor reaches the slot screen underneath.
    tapAt({5, 5});
    EXPECT_TRUE(picker->isArmed());
    EXPECT_EQ(CGameLayer::getInstance()->getSpinState(), CSlotScreen::kSpinIdle);
    // With the second waited above, the picker has been up for about 6.1 s, by which time the
    // lever must have pulled itself.
    wait(5.1);
    EXPECT_FALSE(picker->isArmed());
    // The lever's swing, then the reels one after another, each 3.1 s.
    wait(3.5);
    EXPECT_TRUE(shown("CSelectGameLayer"));
    ASSERT_TRUE(until([] { return shown("CSelectGameLayer") == nullptr; }));
    // The event carries the name of the game the reels chose, so it is derived from the index
    // rather than fixed.
    const std::string_view name = CSelectGameLayer::analyticsNameOf(picker->getChosenIndex());
    EXPECT_THAT(events(), Contains(fmt::format("SmallGameShowEvent {} 1", name)));
}

TEST_F(SmallGames, WateringPaysItsTotalOnceEvenWhenASaveArrivesMidGame)
{
    enterMachine();
    CLoadingLayer::showWithSmallGameType(kSmallGameWatering);
    ASSERT_TRUE(play("await shown CWateringGameLayer \n await gone CLoadingLayer"));
    shot("watering");
    auto* game = shown<CWateringGameLayer>("CWateringGameLayer");
    ASSERT_TRUE(play("tap m_spriteTap \n wait 0.6"));

    // A second tap on the plot while it is watered uncovers nothing more.
    ASSERT_TRUE(play("tap m_btnLand01 \n tap m_btnLand01"));
    EXPECT_EQ(game->getLogic().getTapCount(), 1);
    wait(1.2);
    shot("watering_first");
    // The new save sets the coins to 500000 in the middle of the game. The balance is read after
    // that, so the payout is measured on top of the new save.
    changeSave(R"({"coins": "500000"})");
    step();

    const int64_t before = chips();
    const int score = water();
    shot("watering_over");
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
    // A score label shows exactly when its goods have a score; a zero stays hidden.
    for (int plotIndex = 0; plotIndex < CWateringLogic::kPlotCount; ++plotIndex)
        EXPECT_EQ(game->getGoods(plotIndex)->getScoreLabel()->isVisible(), game->getGoods(plotIndex)->getScore() != 0);
    ASSERT_TRUE(until([] { return CGameLayer::getInstance() != nullptr; }));
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
}

TEST_F(SmallGames, EveryHitMoleScoresAndThePopupPaysTheTotalEvenAfterASaveArrives)
{
    enterMachine();
    CLoadingLayer::showWithSmallGameType(kSmallGameBeatMole);
    ASSERT_TRUE(play("await shown CBeatMoleGameLayer \n await gone CLoadingLayer"));
    shot("beatmole");
    // No mole rises before the first tap.
    wait(3);
    // Three idle seconds must not start the first wave: the waves wait for the player.
    EXPECT_EQ(shown<CBeatMoleGameLayer>("CBeatMoleGameLayer")->getLogic().getWaveCounter(), 0);
    changeSave(R"({"coins": "500000"})");
    step();
    const int64_t before = chips();
    const int score = whackMoles();
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
    ASSERT_TRUE(until([] { return CGameLayer::getInstance() != nullptr; }));
}

TEST_F(SmallGames, AllNineMoleHolesLieOnEveryScreenBelowTheTopBar)
{
    startRules();
    // The field, 1270 x 700, is centred 30 below the middle of the screen.
    constexpr Size kField{1270, 700};
    constexpr float kBelowMiddle = 30;
    constexpr float kTopBar = 70;
    for (const Size screen : {Size{960, 640}, Size{1024, 768}, Size{1136, 640}}) {
        const float scale = CBeatMoleGameLayer::fieldScale(screen);
        // The field's centre on this screen. On 960 x 640 that is (480, 290).
        const Vec2 middle{screen.width / 2, screen.height / 2 - kBelowMiddle};
        for (int hole = 0; hole < CBeatMoleLogic::kHoleCount; ++hole) {
            const Rect rect = CBeatMoleGameLayer::holeRect(hole);
            // Hole rectangles count from the field's corner. Taking away the field's centre, (635,
            // 350), gives the distance from the middle, which is scaled and then placed on the
            // screen, so a point at the field's centre lands on middle whatever the scale.
            const Vec2 low = middle + (rect.origin - kField.center()) * scale;
            const Vec2 high =
                middle + (rect.origin + Vec2{rect.size.width, rect.size.height} - kField.center()) * scale;
            EXPECT_GE(low.x, 0) << screen.width << "x" << screen.height << " hole " << hole;
            EXPECT_GE(low.y, 0) << screen.width << "x" << screen.height << " hole " << hole;
            EXPECT_LE(high.x, screen.width) << screen.width << "x" << screen.height << " hole " << hole;
            // The upper edge has to stay under the top bar: at most 570 on a screen 640 high.
            EXPECT_LE(high.y, screen.height - kTopBar) << screen.width << "x" << screen.height << " hole " << hole;
        }
    }
}

TEST_F(SmallGames, HensPayWhatThePickedOnesRevealUpToTheThirdLevelEvenAfterASaveArrives)
{
    enterMachine();
    CLoadingLayer::showWithSmallGameType(kSmallGameGuessWhereIs);
    ASSERT_TRUE(play("await shown CGuessWhereIs \n await gone CLoadingLayer"));
    shot("guesswhereis");
    changeSave(R"({"coins": "500000"})");
    step();
    const int64_t before = chips();
    const int score = guessHens();
    // The level is read while the game layer still exists, before the wait for the slot screen.
    EXPECT_LE(CGuessWhereIs::getInstance()->getLevel(), CGuessWhereIs::kLastLevel);
    EXPECT_EQ(chips(), before + int64_t{score} * oneLineBet());
    ASSERT_TRUE(until([] { return CGameLayer::getInstance() != nullptr; }));
}

TEST_F(SmallGames, TheCoinMessageOfTheHensClosesOnATap)
{
    enterMachine();
    // The panel is put straight on the slot screen with a made-up amount. The idle check at the
    // end shows that the closing tap did not start a spin below.
    director().getRunningScene()->addChild(CGuessWhereIsPopPanel::create(1234), 1000);
    ASSERT_TRUE(play("wait 0.5 \n expect text CGuessWhereIsPopPanel 恭喜您获得 1234 金币！"));
    shot("hens_message");
    ASSERT_TRUE(play("tap 100,100 \n expect gone CGuessWhereIsPopPanel"));
    EXPECT_EQ(CGameLayer::getInstance()->getSpinState(), CSlotScreen::kSpinIdle);
}

TEST_F(SmallGames, FreeSpinsCarryOnAfterABonusGame)
{
    enterMachine(R"({"coins": "1000000", "machineData": {"machine-1": {"freeSpinNum": "3", "freeBet": "100"}}})");
    EXPECT_TRUE(CGameLayer::getInstance()->isFreeSpinMode());
    CLoadingLayer::showWithSmallGameType(kSmallGameWatering);
    ASSERT_TRUE(play("await shown CWateringGameLayer \n await gone CLoadingLayer"));
    // Taken inside the bonus game and compared after the return, to show that playing it uses up
    // no free spin.
    const int freeSpins = CGameData::data()->getSlotMachine()->getFreeSpinNum();
    water();
    ASSERT_TRUE(until([] { return CGameLayer::getInstance() != nullptr; }));
    EXPECT_TRUE(CGameLayer::getInstance()->isFreeSpinMode());
    EXPECT_EQ(CGameData::data()->getSlotMachine()->getFreeSpinNum(), freeSpins);
    // Nothing is tapped here, so a falling count means that the free spins went on by themselves.
    ASSERT_TRUE(until([&] { return CGameData::data()->getSlotMachine()->getFreeSpinNum() < freeSpins; }));
}

TEST_F(SmallGames, TheResultPaysOnceWhateverItIsToldAndReturnsAfterFourSeconds)
{
    enterMachine();
    const int64_t before = chips();
    CSmallGameResultLayer* popup = CSmallGameResultLayer::showResult(35400, 100000, kSmallGameWatering);
    // Telling the popup its result again must not pay again: the balance rises by one product.
    popup->setGameResult(35400, 100000, kSmallGameWatering);
    EXPECT_EQ(chips(), before + 3'540'000'000);
    wait(1.5);
    ASSERT_TRUE(play("expect text m_labelBonusNum 3,540,000,000 \n expect text m_labelBetType 100000"));
    shot("result_big");
    // With the 1.5 s before, the popup is still up at 3.9 s, and the next 0.2 s carry it past the
    // fourth second.
    ASSERT_TRUE(play("wait 2.4 \n expect shown CSmallGameResultLayer \n wait 0.2 \n await gone CSmallGameResultLayer"));
    ASSERT_TRUE(play("await shown CGameLayer"));
    EXPECT_EQ(chips(), before + 3'540'000'000);
    // The event's amount stops at the largest signed 32-bit value, although the coins received the
    // full 3,540,000,000.
    EXPECT_THAT(events(), Contains("SmallGameBounsEvent Water 2147483647"));
}

} // namespace
