/*
 * Runs the field of the mole game: it turns taps into hits, feeds time to CBeatMoleLogic and shows
 * what the logic decides through one CMoleLayer per hole. A hole index from 0 to 8 means the same
 * hole in the logic, in m_holes, in m_holeRects and in kHoleCentres. The first tap only sends the
 * hint away; when the hint is gone, clickSchedUpdate starts ticking and the waves begin. Hits are
 * settled in the logic first, and the views follow. After the game is over and a further second
 * has passed, the result opens and the ticks and touches stop.
 */
#include "BeatMoleGame/CBeatMoleGameLayer.h"

#include "BeatMoleGame/CMoleLayer.h"
#include "casino/machine/CSlotGameConfig.h"
#include "casino/smallgame/CSmallGameResultLayer.h"
#include "casino/smallgame/SmallGameTopBar.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kSheet = "beatmole_1.plist";
constexpr Vec2 kHoleCentres[CBeatMoleLogic::kHoleCount] = {
    {209, 176}, {526, 172}, {1010, 156}, {328, 314}, {764, 266}, {1058, 350}, {258, 496}, {496, 446}, {832, 434},
};
constexpr Size kHoleHit{214, 88};
/// The views sink a moment before the logic lets their moles go.
constexpr float kViewLifeMargin = 0.05f;

/// The part of the background that the holes take, with a margin; the field is scaled down until it fits.
constexpr float kFieldLeft = 40;
constexpr float kFieldRight = 1230;
constexpr float kFieldBottom = 80;
constexpr float kFieldTop = 630;
/// Kept free for the top bar.
constexpr float kTopBarHeight = 70;

constexpr int kMaskZ = 98;
constexpr int kHammerZ = 99;
constexpr int kFrontZ = 100;
constexpr float kHammerScale = 0.6f;
constexpr Vec2 kHammerOffset{38, 86};
// One swing takes 0.01 + 0.06 + 0.02 = 0.09 s, and then the hammer hides itself.
constexpr float kHammerWait = 0.01f;
constexpr float kHammerSwingSeconds = 0.06f;
constexpr float kHammerSwing = -30;
constexpr float kHammerHold = 0.02f;
constexpr float kTapHintDrop = -90;
constexpr float kTapHintSeconds = 0.5f;
} // namespace

// The index is not checked and must lie from 0 to 8; getHoleWorldPosition, in contrast, throws on
// a bad one through at().
Vec2 CBeatMoleGameLayer::holeCentre(int hole) { return kHoleCentres[hole]; }

CBeatMoleGameLayer::CBeatMoleGameLayer() : m_logic(std::make_unique<CBeatMoleLogic>())
{
    spriteFrames().addSheet(kSheet);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // Has to run before the loop: the views and the hammer are hung on m_sg1_spriteBg, which has
    // no node until the scene file is loaded.
    initCCB();

    // Views and hit areas are both kept in the background's own coordinates, so they shrink along
    // with it and need no correction for fieldScale.
    for (int hole = 0; hole < CBeatMoleLogic::kHoleCount; ++hole) {
        const Vec2 centre = kHoleCentres[hole];
        CMoleLayer* view = CMoleLayer::create();
        view->setPosition(CGameConfig::autoPosition(centre));
        m_sg1_spriteBg->addChild(view);
        m_holes[hole] = view;
        m_holeRects[hole] = CGameConfig::autoRect(holeRect(hole));
    }
    initMoleHoleShow();
    m_background = GameUtils::createAnimWithFile("room1_game_2_ani.ani", m_sg1_spriteBg, 0, {});
    m_background->setDelegate(this);
    CGameConfig::playMusicWithName("bonusgame3.mp3", true);
}

CBeatMoleGameLayer::~CBeatMoleGameLayer()
{
    stopAllActions();
    unscheduleAll();
    // Pairs with the addSheet of the constructor.
    spriteFrames().removeSheet(kSheet);
}

// initCCB uses these members straight after createNode, so they must be filled while the scene
// file is being loaded.
void CBeatMoleGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_sg1_spriteBg", m_sg1_spriteBg);
    scene.member("m_spriteTotal", m_spriteTotal);
    scene.member("m_spriteKeepPicking", m_spriteKeepPicking);
    scene.member("m_spriteTap", m_spriteTap);
    scene.member("m_labelTotalScore", m_labelTotalScore);
    scene.member("m_labelScore", m_labelScore);
    scene.member("m_spr_bm_mask", m_spr_bm_mask);
}

void CBeatMoleGameLayer::initCCB()
{
    addChild(CGameConfig::createNode("ccb/ui_beatmole.ccbi", this));
    m_spr_bm_mask->setZOrder(kMaskZ);
    m_labelScore->setText("0");
    m_labelScore->setZOrder(kFrontZ);
    m_labelScore->setVisible(false);
    m_spriteTap->setZOrder(kFrontZ);
    m_spriteKeepPicking->setZOrder(kFrontZ);
    m_spriteKeepPicking->setVisible(false);
    m_labelTotalScore->setText("0");
    m_labelTotalScore->setVisible(true);
    m_labelTotalScore->setAlignment(TextAlign::Left, m_labelTotalScore->getVerticalAlignment());
    m_labelTotalScore->setZOrder(kFrontZ);
    m_spriteTotal->setVisible(true);
    m_spriteTotal->setZOrder(kFrontZ);
    addSmallGameTopBar(this);
    // Multiplied onto the scale that the background already has, so the scene file's own setting
    // is kept.
    m_sg1_spriteBg->setScale(m_sg1_spriteBg->getScaleX() * fieldScale(CGameConfig::gameScreenSize()));
}

float CBeatMoleGameLayer::fieldScale(Size screen)
{
    // The holes spread wider than the narrower screens: the whole field shrinks until all nine can be seen.
    const float width = CGameConfig::autoLength(kFieldRight - kFieldLeft);
    const float height = CGameConfig::autoLength(kFieldTop - kFieldBottom);
    // The leading 1.0 forbids enlarging. If autoLength left lengths as they are, a 960 by 640
    // screen would give 960 / 1190 = 0.81 across and (640 - 70) / 550 = 1.04 upwards, so the field
    // would shrink to 0.81.
    return std::min({1.0f, screen.width / width, (screen.height - CGameConfig::autoLength(kTopBarHeight)) / height});
}

Rect CBeatMoleGameLayer::holeRect(int hole)
{
    const Vec2 centre = kHoleCentres[hole];
    // A quarter of the height lies below the centre and three quarters above it, where the mole
    // rises. Hole 0 at (209, 176) reaches from 102 to 316 across and from 154 to 242 upwards.
    return {{centre.x - kHoleHit.width / 2, centre.y - kHoleHit.height / 4}, kHoleHit};
}

void CBeatMoleGameLayer::initMoleHoleShow()
{
    m_hammer = Sprite::create("bm_hammer.png");
    m_hammer->setPosition(m_sg1_spriteBg->convertToNodeSpace(CGameConfig::gameScreenCenterPos()));
    m_hammer->setVisible(false);
    m_hammer->setScale(kHammerScale);
    m_sg1_spriteBg->addChild(m_hammer, kHammerZ);
}

Vec2 CBeatMoleGameLayer::getHoleWorldPosition(int hole) const
{
    // The middle of the hit area lies 22 design units above holeCentre; converting through the
    // background takes its scale into account.
    return m_sg1_spriteBg->convertToWorldSpace(m_holeRects.at(hole).center());
}

void CBeatMoleGameLayer::onTouchEnded(const Touch& touch)
{
    if (m_waitingForFirstTap) {
        m_waitingForFirstTap = false;
        playTapMoveToAni();
        return;
    }
    // Taps made while the hint is still sliding away already swing the hammer, but no wave has
    // risen yet.
    if (!m_over)
        hitAt(touch.location);
}

void CBeatMoleGameLayer::playTapMoveToAni()
{
    m_spriteTap->runAction(
        sequence(moveTo(kTapHintSeconds, {m_spriteTap->getPosition().x, CGameConfig::autoLength(kTapHintDrop)}),
                 call(this, &CBeatMoleGameLayer::callback_Tap_Ani)));
}

void CBeatMoleGameLayer::callback_Tap_Ani()
{
    m_spriteTap->setVisible(false);
    // The ticks start here and not at the first tap, so the first wave's wait does not run while
    // the hint is leaving.
    schedule(&CBeatMoleGameLayer::clickSchedUpdate, 1.0f / 60);
}

void CBeatMoleGameLayer::clickSchedUpdate(float seconds)
{
    // The logic itself lets 1.2 s pass after the last wave before this holds; kResultSeconds adds
    // 1 s, so the result opens about 2.2 s after the last moles rose.
    if (m_logic->isGameOver()) {
        m_gameOverClock += seconds;
        if (m_gameOverClock < kResultSeconds || m_over)
            return;
        m_over = true;
        CSmallGameResultLayer::showResult(m_logic->getTotalScore(),
                                          CSlotGameConfig::config()->getOneLineBetWithType(CGameData::data()->betType),
                                          kSmallGameBeatMole);
        unscheduleAll();
        setTouchEnabled(false);
        m_spriteKeepPicking->setVisible(false);
        return;
    }
    m_logic->update(seconds);
    for (int hole : m_logic->getNewMoles())
        if (const CMoleInfo* mole = m_logic->getMole(hole))
            m_holes[hole]->setMoleLayerInfo(mole->getScore(), mole->getLife() - kViewLifeMargin);
    // The list keeps its holes until it is cleared; left in place, it would restart the rise of
    // the same moles at every tick.
    m_logic->cleanNewMoleInfo();
}

void CBeatMoleGameLayer::hitAt(Vec2 point)
{
    // The touch is a point of the window, while the hit areas lie in the space of the background,
    // which may be scaled down.
    const Vec2 local = m_sg1_spriteBg->convertToNodeSpace(point);
    for (int hole = 0; hole < CBeatMoleLogic::kHoleCount; ++hole) {
        if (!m_holeRects[hole].contains(local))
            continue;
        // An empty hole or a mole that was already hit gives no Hit, so a second tap on the same
        // mole scores nothing. The total is read after the hit and already includes it.
        if (const std::optional<CBeatMoleLogic::Hit> hit = m_logic->hitMole(hole)) {
            m_holes[hole]->onClicked();
            GameUtils::setIntValueWithLabel(m_labelTotalScore, m_logic->getTotalScore());
            for (int other : hit->knocked)
                m_holes[other]->onClicked_SameRound();
        }
        // Hit or miss, the hammer lines up with the hole that was tapped; only a tap outside the
        // hit areas puts it at the touched point.
        setHammerState(m_holes[hole]->getPosition() + CGameConfig::autoPosition(kHammerOffset));
        return;
    }
    setHammerState(local);
}

void CBeatMoleGameLayer::setHammerState(Vec2 point)
{
    m_hammer->setPosition(point);
    m_hammer->setVisible(true);
    // With quick taps the last swing may still be running, and its hide would take the hammer away
    // in the middle of the new one. A finished swing leaves the hammer turned, hence the reset of
    // the rotation.
    m_hammer->stopAllActions();
    m_hammer->setRotation(0);
    playHammerRotateAni();
}

void CBeatMoleGameLayer::playHammerRotateAni()
{
    m_hammer->runAction(
        sequence(delay(kHammerWait), rotateTo(kHammerSwingSeconds, kHammerSwing), delay(kHammerHold), hide()));
}
