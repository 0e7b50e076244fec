/*
 * Shows a count as the background picture of a button with an icon on it, and opens the machine's
 * pay table on a tap. A new count comes in through setFreeCount, which stores it and lets updateBg
 * choose the picture and, if asked, play the pulse and the effect. The machine FID is read once at
 * construction and then serves the sprite sheet, its removal and the pay table prefix.
 */
#include "casino/slots/CSlotsFreeNode.h"

#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CPaytableLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kPlainBackground = "slots_icon_bg.png";
constexpr std::string_view kBackgrounds[] = {"slots_free_bg1.png", "slots_free_bg2.png", "slots_free_bg3.png",
                                             "slots_free_bg4.png", "slots_free_bg5.png"};
constexpr Color kOnTint{255, 255, 255};
constexpr Color kOffTint{156, 156, 156};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;

std::string sheetOf(int machineFID) { return fmt::format("room_ui_{}.plist", machineFID); }
} // namespace

std::string_view CSlotsFreeNode::backgroundFrame(int count)
{
    // The count starts at 1 and the array at 0, so 1 gives kBackgrounds[0] and 5 gives
    // kBackgrounds[4]. A count of 0, a negative one or 6 falls through to the plain picture.
    if (count >= 1 && count <= static_cast<int>(std::size(kBackgrounds)))
        return kBackgrounds[count - 1];
    return kPlainBackground;
}

CSlotsFreeNode::CSlotsFreeNode() : m_machineFID(CGameData::data()->getSlotMachineFID())
{
    spriteFrames().addSheet(sheetOf(m_machineFID));

    m_btnFreeNode = ControlButton::create(kPlainBackground);
    m_btnFreeNode->setZoomOnTouch(false);
    m_btnFreeNode->setContentSize(CGameConfig::autoSize({113, 114}));
    m_btnFreeNode->onTap(this, &CSlotsFreeNode::onFreeNode);
    m_btnFreeNode->setPosition(CGameConfig::autoPosition(1, 1));
    addChild(m_btnFreeNode);

    m_spriteIcon = Sprite::create("slots_icon_free.png");
    m_spriteIcon->setPosition(CGameConfig::autoPosition(1, 1));
    addChild(m_spriteIcon);

    updateBg(false);
}

// Uses the stored FID, so the sheet removed is the one the constructor added, even if the current
// machine has changed since.
CSlotsFreeNode::~CSlotsFreeNode() { spriteFrames().removeSheet(sheetOf(m_machineFID)); }

void CSlotsFreeNode::bind(SceneBindings& scene)
{
    scene.member("m_btnFreeNode", m_btnFreeNode);
    scene.member("m_spriteIcon", m_spriteIcon);
}

void CSlotsFreeNode::setFreeCount(int count, bool animate)
{
    m_count = count;
    updateBg(animate);
}

void CSlotsFreeNode::updateBg(bool animate)
{
    m_btnFreeNode->setPicture(backgroundFrame(m_count));
    if (!animate)
        return;
    m_spriteIcon->runAction(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)));
    Node* parent = m_btnFreeNode->getParent();
    parent->removeChildByTag(kEffectTag);
    // The tag is how the next animated call finds this effect to remove it; untagged effects would
    // pile up on the parent.
    if (Node* effect = GameUtils::playAnimWithFile("jiqi_icon_zuo.ani", parent, -1, {}, false))
        effect->setTag(kEffectTag);
}

void CSlotsFreeNode::setEnable(bool on)
{
    m_btnFreeNode->setEnabled(on);
    m_spriteIcon->setColor(on ? kOnTint : kOffTint);
}

void CSlotsFreeNode::onFreeNode()
{
    CPaytableLayer::showLayerWithFilePrefix(fmt::format("pt_{}", m_machineFID), CSlotMachine::getPaytablePageNum());
}
