/*
 * Slides a panel of spin counts in and out and hands the picked count to a delegate. One index
 * ties everything together: the button, its scene name, its count and its unlock rule share a
 * position in parallel tables. Unlock state is worked out afresh whenever the panel opens or a
 * button is tapped, so it follows the player's progress. A locked tap leaves the panel open and
 * shows a tip; an unlocked one closes it first and then reports.
 */
#include "casino/slots/CAutoSpinNode.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "store/vip/CVipSystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kBadgeTag = 100;
constexpr int kVipIndex = 4;
constexpr float kSlideSeconds = 0.5f;
constexpr float kVipBadgeScale = 0.7f;
// Dark enough to read on the cream tip.
constexpr Color kTipText{92, 51, 23};

constexpr std::string_view kButtonNames[] = {"m_btnAuto10", "m_btnAuto25", "m_btnAuto50", "m_btnAuto100",
                                             "m_btnAuto200"};
// Names and counts are paired by index, so a count added without its button name stops the build
// here.
static_assert(std::size(kButtonNames) == std::size(Unlock_Auto_Num));

bool isUnlocked(int index)
{
    // The last choice goes by VIP level; the player's own level plays no part in it.
    if (index == kVipIndex)
        return CVipSystem::config()->checkCurVipLevelIsAutoSpin200();
    return CGameData::data()->getLevel() >= Unlock_Auto_Level[index];
}

std::string picture(int index, bool open)
{
    return fmt::format("game_btn_auto{}{}.png", Unlock_Auto_Num[index], open ? "" : "_2");
}
} // namespace

CAutoSpinNode::CAutoSpinNode()
{
    m_root = CGameConfig::createNode("ccb/slots_auto_node.ccbi", this);
    m_root->setPosition({});
    addChild(m_root);
    for (const auto& button : m_buttons)
        GameUtils::setButtonSelectImage(button);
    updateButtonState();
}

void CAutoSpinNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        scene.member(kButtonNames[i], m_buttons[i]);
        scene.onTap(fmt::format("onAuto{}", Unlock_Auto_Num[i]), [this, i] { onAuto(static_cast<int>(i)); });
    }
}

void CAutoSpinNode::updateButtonState()
{
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        MenuItem* item = button(i);
        // Taking the old badge off first keeps repeated refreshes from stacking badges, and clears
        // it from a choice that has since been unlocked.
        item->removeChildByTag(kBadgeTag);
        const bool open = isUnlocked(i);
        GameUtils::setButtonSelectImage(item, picture(i, open), GameUtils::kButtonShrinks);
        if (open)
            continue;
        Sprite* badge = Sprite::create(i == kVipIndex ? "menu_VIP_IconAutoNode.png" : "game_auto_lock_icon.png");
        if (i == kVipIndex)
            badge->setScale(kVipBadgeScale);
        badge->setPosition(CGameConfig::autoPosition(65, 50));
        item->addChild(badge, 0, kBadgeTag);
    }
}

void CAutoSpinNode::show()
{
    if (m_shown) {
        hide();
        return;
    }
    updateButtonState();
    m_shown = true;
    // A slide still running would pull against the new one, so it is dropped first.
    m_spriteBg->stopAllActions();
    // The target is absolute: a banner of 100 and a panel of 300 put the sprite at height 400, and
    // hiding returns it to the origin.
    m_spriteBg->runAction(moveTo(kSlideSeconds, {0, m_bannerHeight + m_spriteBg->getContentSize().height}));
}

void CAutoSpinNode::hide()
{
    m_shown = false;
    m_spriteBg->stopAllActions();
    m_spriteBg->runAction(moveTo(kSlideSeconds, {}));
    m_spriteBg->removeChildByTag(kTipTag);
}

void CAutoSpinNode::onAuto(int index)
{
    // The old tip goes before any new one is added, so repeated taps on locked choices leave one
    // tip on the panel.
    m_spriteBg->removeChildByTag(kTipTag);
    if (!isUnlocked(index)) {
        const std::string text = index == kVipIndex
                                     ? CGameConfig::getLocalizedString("Unlocks at VIP2 !")
                                     : GameUtils::fillText(CGameConfig::getLocalizedString("Unlocks at level %1$d !"),
                                                           Unlock_Auto_Level[index]);
        showLockInfo(text, button(index));
        return;
    }
    hide();
    if (m_delegate)
        m_delegate->onSelectAutoSpinWithNum(Unlock_Auto_Num[index]);
}

void CAutoSpinNode::showLockInfo(std::string_view text, const Node* sender)
{
    Sprite* tip = Sprite::create("game_auto_lock_tip_bg.png");
    Label* label = CGameConfig::getSystemLabelTTF(text, CGameConfig::autoLength(16), CGameConfig::autoSize({220, 50}),
                                                  TextAlign::Center, VerticalAlign::Center);
    label->setColor(kTipText);
    label->setPosition(CGameConfig::autoPosition(123, 30));
    tip->addChild(label);
    // Anchored at its right edge, the tip extends to the left from the x position set below.
    tip->setAnchorPoint({1, 0.25f});
    tip->setPosition({CGameConfig::autoLength(8), sender->getPosition().y});
    m_spriteBg->addChild(tip, 1, kTipTag);
    tip->setScale(0);
    // The tip pops up in 0.2 seconds, settles in 0.3, stays for 2 and then removes itself.
    tip->runAction(sequence(easeElasticInOut(scaleTo(0.2f, 1.1f)), easeElasticOut(scaleTo(0.3f, 1)), delay(2),
                            scaleTo(0, 0.1f), removeSelf()));
}
