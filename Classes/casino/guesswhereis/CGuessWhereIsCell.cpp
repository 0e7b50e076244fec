/*
 * One hen with her value label, animation and touch area. The game deals her a value first, since
 * that picks the clips and sounds, and then has her fly, swap places or show her award. The end of
 * a clip starts the next one, and a swap ends through moveComplete, whether her own path or the
 * game calls it first.
 */
#include "casino/guesswhereis/CGuessWhereIsCell.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kIdle = "Animation_1";
constexpr std::string_view kFlyWithEgg = "Animation_2feiyoudan";
constexpr std::string_view kLandWithEgg = "Animation_2luoyoudao";
constexpr std::string_view kFlyWithout = "Animation_3feimeidan";
constexpr std::string_view kLandWithout = "Animation_3luomeidan";
constexpr float kHenScale = 0.7f;
constexpr float kLabelWidthShare = 0.1f;
constexpr float kArcShare = 0.3f;
constexpr float kHitLeft = -0.4f;
constexpr float kHitWidth = 0.8f;
constexpr float kHitHeight = 0.85f;
constexpr int kLabelZ = 5;
} // namespace

CGuessWhereIsCell::CGuessWhereIsCell()
{
    m_anim = GameUtils::createAnimWithFile("smallgame_guesswhereis_item.ani", this, 0, {});
    m_anim->setScale(kHenScale);
    m_anim->playAnimation(kIdle);
    m_house = Sprite::create("guesswhereis_henhouse.png");
    const Size house = m_house->getContentSize();
    // The area is centred on the hen and starts at her feet line: a house of 200 by 100 gives x
    // from -80 to 80 and y from 0 to 85.
    m_hitRect = Rect{{kHitLeft * house.width, 0}, {kHitWidth * house.width, kHitHeight * house.height}};

    m_label = Label::create("0", "font_win.fnt");
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setFitBox({CGameConfig::gameScreenSize().width * kLabelWidthShare, 0});
    m_label->setVisible(false);
    addChild(m_label, kLabelZ);
}

void CGuessWhereIsCell::setAwardCoins(int value)
{
    m_value = value;
    m_label->setText(fmt::format("{}", value));
}

void CGuessWhereIsCell::refreshWithDataInfo(int value)
{
    setAwardCoins(value);
    m_label->setVisible(true);
    // A pop cut short could leave the label at an odd size, so it is stopped and the scale put
    // back before the next one.
    m_label->stopAllActions();
    m_label->setScale(1);
    m_label->runAction(GameUtils::generateSmallGamePopAction({}));
}

float CGuessWhereIsCell::fly()
{
    CGameConfig::playSoundWithName("henjump.mp3");
    setAnimationDelegate();
    m_anim->playAnimation(isHaveReward() ? kFlyWithEgg : kFlyWithout);
    // Measured on the clips with an egg whatever the hen plays, so the wait neither differs
    // between hens nor gives one away.
    return m_anim->getPlayingTime(kFlyWithEgg) + m_anim->getPlayingTime(kLandWithEgg);
}

float CGuessWhereIsCell::showAward()
{
    CGameConfig::playSoundWithName(isHaveReward() ? "henyeah.mp3" : "henno2.mp3");
    setAnimationDelegate();
    m_anim->playAnimation(isHaveReward() ? kFlyWithEgg : kFlyWithout);
    return m_anim->getPlayingTime();
}

void CGuessWhereIsCell::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    // Flying leads to landing and landing to idling. The end of the idle clip starts nothing new.
    if (animationName == kFlyWithEgg)
        m_anim->playAnimation(kLandWithEgg);
    else if (animationName == kFlyWithout)
        m_anim->playAnimation(kLandWithout);
    else if (animationName == kLandWithEgg || animationName == kLandWithout)
        m_anim->playAnimation(kIdle);
    // The node forgets its listener once this returns.
    scheduleOnce("listen", 0, [this] { setAnimationDelegate(); });
}

void CGuessWhereIsCell::setAnimationDelegate() { m_anim->setDelegate(this); }

void CGuessWhereIsCell::move(_TowardDirection direction, Vec2 target, int targetZ, float duration)
{
    CGameConfig::playSoundWithName("henchange.mp3");
    m_status = kCellMoving;
    m_target = target;
    m_targetZ = targetZ;
    // With a screen 640 high and a target 200 to the right, the control points are (0, 192) and
    // (200, 192), and the path peaks at 144. The partner takes the negative arc, so the two pass
    // on opposite sides.
    const Vec2 delta = target - getPosition();
    float arc = CGameConfig::gameScreenSize().height * kArcShare;
    if (direction == kTowardDown)
        arc = -arc;
    Action* path = sequence(bezierBy(duration, {0, arc}, {delta.x, delta.y + arc}, delta),
                            call(this, &CGuessWhereIsCell::moveComplete));
    path->setTag(kMoveTag);
    runAction(path);
}

void CGuessWhereIsCell::moveComplete()
{
    // A swap can be finished from two sides, and the second call finds the hen still and does
    // nothing.
    if (m_status != kCellMoving)
        return;
    m_status = kCellStill;
    // If the game's timer comes first, the rest of the path would otherwise go on moving the hen
    // after she was put in place.
    stopActionByTag(kMoveTag);
    setPosition(m_target);
    setZOrder(m_targetZ);
}

void CGuessWhereIsCell::changeEffectStatus(_GuessWhereIsCellEffectStatus status)
{
    m_effectStatus = status;
    m_label->setVisible(status == kCellValueShown);
}

bool CGuessWhereIsCell::isCollision(Vec2 worldPoint) const
{
    const Node* parent = getParent();
    // A hen off the scene has no space to compare the point in.
    if (!parent)
        return false;
    // The area and the touch are both brought into the parent's space, so the test follows the hen
    // to her new place after a swap.
    return getTransformToParent().apply(m_hitRect).contains(parent->convertToNodeSpace(worldPoint));
}
