/*
 * Runs the life of the bet tip: shown at full strength, counted by a timer once a second, faded,
 * then removed from its parent. The base class holds this cycle, while the two kinds supply the
 * scene file, the content and the list of nodes to reset. The screen adds the tip, calls initShow
 * and then sets the content, which restarts the count. Content set during a fade cancels it.
 */
#include "casino/slots/CBetDesc.h"

#include "casino/machine/CSlotMachine.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTimerSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
// The fade stops at 50 of 255, and the sprite is then hidden outright.
constexpr uint8_t kFadedOpacity = 50;

std::string productPicture(int machineFID) { return fmt::format("betProductType_{}.png", machineFID); }
} // namespace

CBetDescTip::CBetDescTip()
{
    setTouchEnabled(true);
    setSwallowsTouches(false);
}

// Called from the derived constructors, because a virtual call made while the base is being
// constructed would not reach their bind.
void CBetDescTip::readScene(std::string_view file) { addChild(CGameConfig::createNode(file, this)); }

bool CBetDescTip::onTouchBegan(const Touch& /*touch*/)
{
    // Only watches: the touch goes on to the screen below, and the tip stays.
    return true;
}

void CBetDescTip::initShow()
{
    setVisible(true);
    m_spriteBg->setVisible(true);
    showFaded();
    schedule(&CBetDescTip::betDescSchedUpdate, kTimerSeconds);
}

void CBetDescTip::showFaded()
{
    const std::vector<Node*> nodes = fadedNodes();
    // The first node, the shade, is made fully transparent and the rest opaque. The list must not
    // be empty, as its front is taken unchecked; both kinds give four nodes.
    nodes.front()->setOpacity(0);
    for (size_t i = 1; i < nodes.size(); ++i)
        nodes[i]->setOpacity(255);
}

void CBetDescTip::restart(bool up)
{
    stopAndRun();
    // initShow leaves the count alone, so this reset is what gives a tip added again its full
    // time.
    m_timer = 0;
    m_spriteBouns->setPicture(up ? "bet_des_coins1.png" : "bet_des_coins2.png");
    m_spriteSpin->setPicture(up ? "bet_des_xp1.png" : "bet_des_xp2.png");
}

void CBetDescTip::betDescSchedUpdate(float seconds)
{
    m_timer += seconds;
    // A count of exactly 2 still waits for the next check. The schedule goes on during the fade,
    // and the flag keeps a later check from starting a second one.
    if (m_timer > kShowSeconds && !m_fading)
        runFadeOutAction();
}

void CBetDescTip::runFadeOutAction()
{
    m_layerBg->setVisible(false);
    m_fading = true;
    m_spriteBg->runAction(
        sequence(fadeTo(kFadeSeconds, kFadedOpacity), call(this, &CBetDescTip::callback_FadeOutAction)));
}

void CBetDescTip::callback_FadeOutAction()
{
    m_fading = false;
    m_spriteBg->setVisible(false);
    removeFromParent();
}

void CBetDescTip::stopAndRun()
{
    if (!m_fading)
        return;
    // Stopping the sequence also drops its final call, which would otherwise remove the tip that
    // is being brought back.
    m_spriteBg->stopAllActions();
    m_fading = false;
    setVisible(true);
    m_spriteBg->setVisible(true);
    m_layerBg->setVisible(true);
    showFaded();
}

void CBetDescTip::stopAllNodesAction()
{
    for (Node* node : fadedNodes())
        node->stopAllActions();
}

CBetDesc::CBetDesc() : m_machineFID(CGameData::data()->getSlotMachineFID())
{
    readScene("ccb/ui_bet_desc.ccbi");
    // Lets the fade of the background carry over to the nodes placed on it.
    m_spriteBg->setCascadeOpacity(true);
    m_labelBetType->setCascadeOpacity(false);
    m_labelBetType->setText("40");
    m_productSprite->setPicture(productPicture(m_machineFID));
}

CBetDesc::~CBetDesc()
{
    spriteFrames().removeUnused();
    // Uses the machine number kept since construction, as the current machine may be another one
    // by now.
    spriteFrames().removeFrame(productPicture(m_machineFID));
}

void CBetDesc::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_productSprite", m_productSprite);
    scene.member("m_labelBetType", m_labelBetType);
    scene.member("m_spriteSpin", m_spriteSpin);
    scene.member("m_spriteBouns", m_spriteBouns);
}

std::vector<Node*> CBetDesc::fadedNodes() const { return {m_layerBg, m_spriteBg, m_productSprite, m_labelBetType}; }

void CBetDesc::setLabelShowNum(int /*unused*/, bool up)
{
    std::string text;
    if (CSlotMachine* machine = CGameData::data()->getSlotMachine()) {
        const std::string least = GameUtils::getFormatWithValue(machine->getMinBonusProductNum());
        const std::string most = GameUtils::getFormatWithValue(machine->getMaxBonusProductNum());
        // Bounds that read the same collapse into one: 3 and 3 give "3", while 3 and 8 give "3-8".
        // Without a machine the text stays empty.
        text = least == most ? least : fmt::format("{}-{}", least, most);
    }
    m_labelBetType->setText(text);
    restart(up);
}

CBetDesc2::CBetDesc2()
{
    readScene("ccb/ui_bet_desc2.ccbi");
    m_spriteBg->setCascadeOpacity(true);
}

void CBetDesc2::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteContent", m_spriteContent);
    scene.member("m_spriteTitle", m_spriteTitle);
    scene.member("m_spriteSpin", m_spriteSpin);
    scene.member("m_spriteBouns", m_spriteBouns);
}

std::vector<Node*> CBetDesc2::fadedNodes() const { return {m_layerBg, m_spriteBg, m_spriteContent, m_spriteTitle}; }

void CBetDesc2::setContentAndTitle(std::string_view content, std::string_view title, bool up, float scale)
{
    m_spriteContent->setPicture(content);
    m_spriteContent->setScale(scale);
    m_spriteTitle->setPicture(title);
    restart(up);
}
