/*
 * Shows a bonus game's win, credits it and goes back to the slot machine. showResult creates the
 * layer and hands the figures to setGameResult, which fills the labels, adds the coins to
 * CGameData and starts the sparkle ticks. Separately, a clock started in the constructor counts
 * towards the return, so the layer leaves after its time whether or not a result was set.
 */
#include "casino/smallgame/CSmallGameResultLayer.h"

#include "casino/machine/CSlotGameConfig.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/WinSparkles.h"
#include "casino/smallgame/CSelectGameLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"

#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kCountSeconds = 1;
constexpr float kLabelWidth = 960;
constexpr float kPopFrom = 0.1f;
constexpr float kReturnTick = 1;
/// A spin-statistics record of a bonus game's win.
constexpr int kBonusGameSpinKind = 3;
/// With no machine set, the bet is that of a full set of lines.
constexpr int kDefaultLines = 30;
} // namespace

CSmallGameResultLayer* CSmallGameResultLayer::showResult(int score, int oneLineBet, int smallGameType)
{
    CSmallGameResultLayer* layer = create();
    layer->setGameResult(score, oneLineBet, smallGameType);
    // The coins are already paid at this point, so without a running scene the win still counts
    // and only its display is missing.
    if (Scene* scene = director().getRunningScene())
        scene->addChild(layer, std::numeric_limits<int>::max());
    return layer;
}

CSmallGameResultLayer::CSmallGameResultLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_smallgame_win.ccbi", this));
    m_labelBetType->setText("0");
    m_labelBetType->setAlignment(TextAlign::Left, m_labelBetType->getVerticalAlignment());
    m_labelBonusNum->setText("10000");
    m_labelGameScoreNum->setText("0");

    m_area = m_spriteBg->getParent();
    WinSparkles::addEndless("part_bigmegawin_zhongxin.plist", m_spriteBg, -1, WinSparkles::centreOf(m_spriteBg));
    WinSparkles::addEndless("part_bigmegawin_quanping.plist", m_spriteBg, -1, WinSparkles::centreOf(m_spriteBg));

    m_moreCoins = false;
    playScaleAction();
    schedule(&CSmallGameResultLayer::schedUpdate, kReturnTick);
}

void CSmallGameResultLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_labelBonusNum", m_labelBonusNum);
    scene.member("m_labelGameScoreNum", m_labelGameScoreNum);
    scene.member("m_labelBetType", m_labelBetType);
}

void CSmallGameResultLayer::playScaleAction()
{
    m_spriteBg->setScale(kPopFrom);
    m_spriteBg->runAction(GameUtils::generateSmallGamePopAction({}));
}

void CSmallGameResultLayer::setGameResult(int score, int oneLineBet, int smallGameType)
{
    const int64_t coins = coinsFor(score, oneLineBet);
    GameUtils::setIntValueWithLabel(m_labelGameScoreNum, score);
    GameUtils::setIntValueWithLabel(m_labelBetType, oneLineBet);
    GameUtils::setFormatValueWithLabel(m_labelBonusNum, 0);
    // Only the label takes a second to count up; the balance receives the full amount at once
    // below.
    GameUtils::runLabelNumberTo(m_labelBonusNum, coins, kCountSeconds, CGameConfig::autoLength(kLabelWidth), true);
    // A game ends once, but a second call must not pay it again.
    if (m_paid)
        return;
    m_paid = true;
    m_paidCoins = coins;

    CGameData* data = CGameData::data();
    data->addCoins(coins);
    CGameConfig::updateCoins(true);

    m_tick = 0;
    schedule(&CSmallGameResultLayer::updateParticle, WinSparkles::kTickSeconds);
    showMoreCoins();
    CGameConfig::playSoundWithName("Bigwin.mp3");

    const CSlotMachine* machine = data->getSlotMachine();
    const int lines = machine ? machine->getLineNum() : kDefaultLines;
    const int64_t totalBet = CSlotGameConfig::config()->getTotalBetWithType(data->betType, lines);
    CDataCollectSystem::logSpin(data->getSlotMachineFID(), kBonusGameSpinKind, totalBet, coins);
    // The event takes an int, so a larger win is capped for analytics alone: 50,000 * 100,000 =
    // 5,000,000,000 is paid in full but reported as 2,147,483,647.
    const int count = static_cast<int>(std::min<int64_t>(coins, std::numeric_limits<int>::max()));
    // The type is the picker index plus 2, so type 4 gives index 2, "BeatMole"; a type outside the
    // picker's games gives an empty name.
    CDataCollectSystem::umEvent("SmallGameBounsEvent", CSelectGameLayer::analyticsNameOf(smallGameType - 2), count);
}

void CSmallGameResultLayer::updateParticle()
{
    m_tick = WinSparkles::tick(m_area, m_tick, WinSparkles::Pattern::Long);
    // One burst uses up the flag, so several showMoreCoins calls between two ticks still give a
    // single burst.
    if (m_moreCoins) {
        m_moreCoins = false;
        GameUtils::playParticleWithFile("part_bigmegawin_c1.plist", m_spriteBg, -1, WinSparkles::centreOf(m_spriteBg));
    }
}

void CSmallGameResultLayer::schedUpdate(float seconds)
{
    // Ticks come about once a second, so the clock reaches kReturnSeconds at around the fourth.
    // m_returned keeps a later tick from starting the loading screen again.
    m_returnClock += seconds;
    if (m_returnClock < kReturnSeconds || m_returned)
        return;
    m_returned = true;
    CGameData::data()->slotEntryIntro = false;
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    // Ends the sparkle ticks along with this clock.
    unscheduleAll();
}
