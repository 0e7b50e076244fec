/*
 * Runs the bonus-game picker from its opening pop to the switch to the game. A pull of the lever
 * plays an animation, the end of that animation draws a game, and the reels then start one by one,
 * all told to stop on the index already drawn. Each reel reports its stop through spinOver, and
 * the last report opens the loading screen. m_armed lets one pull through at a time, while
 * m_chosen carries the draw to the reels and on to the switch.
 */
#include "casino/smallgame/CSelectGameLayer.h"

#include "casino/smallgame/CSelectGameSpinView.h"
#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;
using namespace engine::action;

namespace {
// The order must match the Game enum, because analyticsNameOf picks a name by index alone.
constexpr std::string_view kAnalyticsNames[] = {"Water", "GuessEgg", "BeatMole"};

constexpr float kReelWidth = 156;
constexpr float kReelHeight = 256;
// Added to each reel's multiple of the width, so before scaling the reels sit at x = 0, 156 + 10 =
// 166 and 312 + 24 = 336.
constexpr float kReelOffsets[] = {0, 10, 24};
/// The reels start one after another.
constexpr float kReelStagger = 0.15f;

constexpr Vec2 kLeverAt{686, 180};
// Measured in the space of m_spr_spinBg01, like kLeverAt, and centred on it: 617.5 + 137 / 2 = 686
// and 61.5 + 237 / 2 = 180.
constexpr Rect kLeverRect{{617.5f, 61.5f}, {137, 237}};
constexpr int kLeverParticleZ = 3;

constexpr float kPopFrom = 0.1f;
constexpr float kPopOverScale = 1.1f;
constexpr float kPopOverSeconds = 0.3f;
constexpr float kPopSettleSeconds = 0.1f;

/// Each game has an equal share of the draw.
constexpr int kDrawRange = 30;
constexpr int kDrawBand = kDrawRange / CSelectGameLayer::kGameCount;
} // namespace

std::string_view CSelectGameLayer::analyticsNameOf(int index)
{
    return index >= 0 && index < kGameCount ? kAnalyticsNames[index] : std::string_view{};
}

CSelectGameLayer::CSelectGameLayer()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Loading the scene fills the members listed in bind, so the code that uses them has to come
    // after it.
    addChild(CGameConfig::createNode("ccb/ui_selectGame.ccbi", this));
    for (ControlButton* button : {m_Debugbtn_Water, m_Debugbtn_Guess, m_Debugbtn_BeatMole})
        button->setVisible(false);

    for (int i = 0; i < kReelCount; ++i) {
        CSelectGameSpinView* reel = CSelectGameSpinView::create();
        reel->setAnchorPoint({0, 0});
        reel->setContentSize(CGameConfig::autoSize({kReelWidth, kReelHeight}));
        reel->setPosition(
            {static_cast<float>(i) * CGameConfig::autoLength(kReelWidth) + CGameConfig::autoLength(kReelOffsets[i]),
             0});
        reel->setSelectGameLayer(this);
        m_spr_spinBg01->addChild(reel);
        m_reels[i] = reel;
    }

    m_lever = GameUtils::createAnimWithFile("lagan_ani.ani", m_spr_spinBg01, 0, CGameConfig::autoPosition(kLeverAt));
    m_lever->setDelegate(this);
    m_lever->playAnimation("lagan_stop");
    m_leverRect = CGameConfig::autoRect(kLeverRect);

    m_spriteBg->setScale(kPopFrom);
    m_spriteBg->runAction(sequence(scaleTo(kPopOverSeconds, kPopOverScale), scaleTo(kPopSettleSeconds, 1)));
    schedule(&CSelectGameLayer::clickSchedUpdate, 1.0f / 60);
}

void CSelectGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_spinBg00", m_spr_spinBg00);
    scene.member("m_spr_spinBg01", m_spr_spinBg01);
    scene.member("m_Debugbtn_Water", m_Debugbtn_Water);
    scene.member("m_Debugbtn_Guess", m_Debugbtn_Guess);
    scene.member("m_Debugbtn_BeatMole", m_Debugbtn_BeatMole);
    scene.onTap("onDebugWater", [this] { debugPlay(kGameWatering); });
    scene.onTap("onDebugGuess", [this] { debugPlay(kGameGuessWhereIs); });
    scene.onTap("onDebugBeatMole", [this] { debugPlay(kGameBeatMole); });
}

void CSelectGameLayer::clickSchedUpdate(float seconds)
{
    m_autoPullClock += seconds;
    if (m_autoPullClock >= kAutoPullSeconds)
        clickLaGan();
}

bool CSelectGameLayer::onTouchBegan(const Touch& touch)
{
    if (m_armed && m_leverRect.contains(m_spr_spinBg01->convertToNodeSpace(touch.location)))
        clickLaGan();
    // Nothing below the picker may react while it is open.
    return true;
}

void CSelectGameLayer::clickLaGan()
{
    if (!m_armed)
        return;
    CGameConfig::playSoundWithName("rod.mp3");
    m_lever->setDelegate(this);
    m_lever->playAnimation("lagan_play");
    m_armed = false;
    GameUtils::playParticleWithFile("part_lagan.plist", m_spr_spinBg01, kLeverParticleZ,
                                    CGameConfig::autoPosition(kLeverAt));
    // Stops the auto-pull clock, which has no further use once the lever has moved.
    unscheduleAll();
}

void CSelectGameLayer::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    // The delegate is also set while "lagan_stop" plays, so the name makes sure that only a
    // finished pull draws a game.
    if (animationName == "lagan_play")
        choose();
}

void CSelectGameLayer::choose()
{
    const int draw = GameUtils::getRandValue() % kDrawRange;
    // Each band is 30 / 3 = 10 wide, so a draw of 17 gives 17 / 10 = 1, kGameGuessWhereIs. The
    // upper limit matters only if kDrawRange stops being a multiple of the game count.
    m_chosen = std::min(draw / kDrawBand, kGameCount - 1);
    delayPlaySpin();
}

void CSelectGameLayer::delayPlaySpin(int /*unused*/)
{
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (reel == 0)
            callback_delayPlay(reel);
        else
            runAction(after(kReelStagger * static_cast<float>(reel), [this, reel] { callback_delayPlay(reel); }));
    }
}

void CSelectGameLayer::callback_delayPlay(int reel)
{
    // Every start resets the count, so only stops after the last reel's start add up, 2 * 0.15 =
    // 0.3 seconds after the first. A spin has to last longer than that stagger for spinOver to
    // reach the full count.
    m_finishedReels = 0;
    m_reels.at(reel)->gameScorllToIndex(m_chosen);
    CGameConfig::playSoundWithName("roddutation.mp3");
}

void CSelectGameLayer::spinOver()
{
    ++m_finishedReels;
    if (m_finishedReels < kReelCount || m_switching)
        return;
    // The scene switch happens at the end of a frame; a further stop in between must not start a second one.
    m_switching = true;
    m_armed = true;
    CDataCollectSystem::umEvent("SmallGameShowEvent", analyticsNameOf(m_chosen), 1);
    CLoadingLayer::showWithSmallGameType(smallGameTypeOf(m_chosen));
}

// Starts the reels on a given game without the lever animation or the draw; an index outside the
// games is clamped to the nearest one.
void CSelectGameLayer::debugPlay(int index)
{
    if (m_armed) {
        m_chosen = std::clamp(index, 0, kGameCount - 1);
        delayPlaySpin();
        m_armed = false;
    }
    unscheduleAll();
}
