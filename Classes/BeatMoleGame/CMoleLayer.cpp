/*
 * Shows one hole: a mole that rises, stays and sinks by itself, and the effects of a hit.
 * setMoleLayerInfo starts a mole, and onClicked or onClicked_SameRound cuts it short. The layer
 * does not check m_clickable itself; CBeatMoleLogic settles whether a hit counts. Sprites and
 * label are made once and reused, so an animation first resets what the last one left behind.
 */
#include "BeatMoleGame/CMoleLayer.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr Size kHoleSize{214, 88};
constexpr float kSpriteScale = 0.7f;
constexpr Vec2 kMoleDown{0, 22};
constexpr Vec2 kMoleUp{0, 40};
constexpr Vec2 kLabelAt{4, 20};
constexpr Vec2 kLabelRise{4, 80};
constexpr float kLabelScale = 0.5f;
constexpr float kLabelRiseSeconds = 0.2f;
constexpr float kRiseShare = 0.25f;
constexpr float kFallShare = 0.125f;
constexpr float kShortestStay = 0.05f;
constexpr float kBeatenSeconds = 0.1f;
constexpr float kBeatenShrinkSeconds = 0.05f;
constexpr float kBeatenShrunk = 0.05f;
constexpr float kDuckSeconds = 0.1f;
constexpr int kMoleZ = 1;
constexpr int kEffectZ = 2;
constexpr int kLabelZ = 3;
} // namespace

CMoleLayer::CMoleLayer()
{
    setContentSize(CGameConfig::autoSize(kHoleSize));
    m_anim = GameUtils::createAnimWithFile("room1_game_1_ani.ani", this, 0, {});
    m_anim->setDelegate(this);

    m_scoreLabel = Label::create("100", "font_win.fnt");
    m_scoreLabel->setPosition(CGameConfig::autoPosition(kLabelAt));
    m_scoreLabel->setScale(kLabelScale);
    m_scoreLabel->setVisible(false);
    addChild(m_scoreLabel, kLabelZ);

    const auto addSprite = [this](std::string_view picture, Vec2 at, int z) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setScale(kSpriteScale);
        sprite->setPosition(CGameConfig::autoPosition(at));
        sprite->setVisible(false);
        addChild(sprite, z);
        return sprite;
    };
    m_mole = addSprite("bm_mole.png", kMoleDown, kMoleZ);
    m_beaten = addSprite("bm_mole_beaten.png", kMoleUp, kEffectZ);
    m_flash = addSprite("bm_light.png", kMoleUp, kEffectZ);
}

void CMoleLayer::setMoleLayerInfo(int score, float life)
{
    m_score = score;
    m_riseSeconds = life * kRiseShare;
    m_fallSeconds = life * kFallShare;
    // A life of 0.95 s splits into 0.2375 s of rising, 0.59375 s of staying and 0.11875 s of
    // sinking. The floor takes effect only for lives under 0.08 s, and the whole run then lasts
    // longer than the life.
    m_staySeconds = std::max(kShortestStay, life - m_riseSeconds - m_fallSeconds);
    stopAllActions();
    // The moves run on the sprite, so stopping the layer's own actions does not end them.
    m_mole->stopAllActions();
    m_clickable = true;
    playShow_MoveTo();
}

void CMoleLayer::playShow_MoveTo()
{
    // A mole that was cut short may have stopped partway, so its start is set again.
    m_mole->setPosition(CGameConfig::autoPosition(kMoleDown));
    m_mole->setVisible(true);
    m_mole->runAction(sequence(moveTo(m_riseSeconds, CGameConfig::autoPosition(kMoleUp)), delay(m_staySeconds),
                               moveTo(m_fallSeconds, CGameConfig::autoPosition(kMoleDown)), hide()));
}

void CMoleLayer::onClicked()
{
    CGameConfig::playSoundWithName("whackok.mp3");
    stopAllActions();
    m_clickable = false;
    if (m_score != 0)
        playScoreAni();
    m_mole->stopAllActions();
    // The mole vanishes at once because the beaten picture, placed at kMoleUp, takes over from it.
    m_mole->setVisible(false);
    playBeatenAni();
}

void CMoleLayer::playScoreAni()
{
    // An earlier rise that is still running would otherwise hide the new score too soon.
    m_scoreLabel->stopAllActions();
    m_scoreLabel->setText(fmt::format("{}", m_score));
    m_scoreLabel->setScale(1);
    m_scoreLabel->setPosition(CGameConfig::autoPosition(kLabelAt));
    m_scoreLabel->setVisible(true);
    m_scoreLabel->runAction(sequence(moveTo(kLabelRiseSeconds, CGameConfig::autoPosition(kLabelRise)), hide()));
}

void CMoleLayer::playBeatenAni()
{
    for (Sprite* sprite : {m_beaten.get(), m_flash.get()}) {
        sprite->stopAllActions();
        // The last run left both sprites shrunk to 0.05 and hidden. They are never moved, so their
        // position needs no reset.
        sprite->setScale(kSpriteScale);
        sprite->setVisible(true);
        sprite->runAction(sequence(delay(kBeatenSeconds), scaleTo(kBeatenShrinkSeconds, kBeatenShrunk), hide()));
    }
}

// Ducks from whatever height the mole has reached, without sound or score. Its 0.1 s is shorter
// than the 0.119 s for which the logic keeps a hit mole with a life of 1 s, so it is normally down
// before the hole is used again.
void CMoleLayer::onClicked_SameRound()
{
    stopAllActions();
    m_clickable = false;
    m_mole->stopAllActions();
    m_mole->runAction(sequence(moveTo(kDuckSeconds, CGameConfig::autoPosition(kMoleDown)), hide()));
}
