/*
 * Draws one plot's crop as an animation with a score label above it. Setting the type picks a pair
 * of animation names: a click plays the first, and animationEnded starts the second once the first
 * is over. The label stays hidden until a score other than 0 is shown, so type and score have to
 * be set before the click.
 */
#include "WateringGame/CWateringGoods.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kRestAnimation = "Animation0_jingzhi";
constexpr Vec2 kLabelAt{4, 20};
constexpr float kLabelScale = 0.5f;
constexpr float kLabelSwell = 1.5f;
constexpr float kLabelRest = 0.7f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSettleSeconds = 0.25f;
constexpr int kLabelZ = 2;
} // namespace

CWateringGoods::CWateringGoods()
{
    m_anim = GameUtils::createAnimWithFile("room1_game_1_ani.ani", this, 0, {});
    m_anim->setDelegate(this);
    m_scoreLabel = Label::create("100", "font_win.fnt");
    m_scoreLabel->setPosition(CGameConfig::autoPosition(kLabelAt));
    m_scoreLabel->setScale(kLabelScale);
    m_scoreLabel->setVisible(false);
    addChild(m_scoreLabel, kLabelZ);
    setGoodsType(kGoodsSeed);
}

// Stores names only; a running animation goes on until the next play call.
void CWateringGoods::setGoodsType(EGoodsType type)
{
    m_type = type;
    const bool seed = type == kGoodsSeed;
    m_uncoverAnimation = seed ? "Animation1_chumaizi" : "Animation3_chuyanshu";
    m_loopAnimation = seed ? "Animation2_maizixunhuan" : "Animation4_yanchuxunhuan";
}

void CWateringGoods::setGoodsTypeAndScore(EGoodsType type, int score)
{
    setGoodsType(type);
    m_score = score;
}

void CWateringGoods::playJingzhiAni() { m_anim->playAnimation(kRestAnimation); }

void CWateringGoods::playClickedAni()
{
    if (m_type == kGoodsMultiplier)
        CGameConfig::playSoundWithName("whackup.mp3");
    m_anim->setDelegate(this);
    m_anim->playAnimation(m_uncoverAnimation);
    playScoreAni();
}

void CWateringGoods::playScoreAni()
{
    // A score of 0, the starting value, leaves the label untouched.
    if (m_score == 0)
        return;
    // Ends a swell still running, so that two actions never drive the scale at once.
    m_scoreLabel->stopAllActions();
    m_scoreLabel->setScale(kLabelScale);
    m_scoreLabel->setVisible(true);
    // A seed of 15 points reads "15", a multiplier of 3 reads "X3".
    m_scoreLabel->setText(m_type == kGoodsSeed ? fmt::format("{}", m_score) : fmt::format("X{}", m_score));
    m_scoreLabel->runAction(sequence(scaleTo(kSwellSeconds, kLabelSwell), scaleTo(kSettleSeconds, kLabelRest)));
}

void CWateringGoods::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    // The rest and loop animations end here too, but match nothing.
    if (animationName == m_uncoverAnimation)
        m_anim->playAnimation(m_loopAnimation);
}
