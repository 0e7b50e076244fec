/*
 * Runs the prize wheel screen, where one ticket buys one spin. `onSpin` draws the slot first,
 * records the prize as owed and takes the ticket; the turning wheel only plays out that result.
 * `update` polls the spin every frame, and when it reports a slot, `onRewardWithIndex` pays what
 * is owed and unlocks the buttons again. Prizes, the last slot and the debt live in
 * `CWheelSystem`, tickets in `CGameData`. A second, small layer explains the rules.
 */
#include "events/wheel/CWheelGameLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/wheel/CWheelSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
// Tags of the children of a slot node: 1 is the icon, 2 the amount and 100 the mark on the slot
// that won. `kParticleTag` may have the same number because it is used with the spin button, not
// with a slot.
constexpr int kHighlightTag = 100;
constexpr int kHighlightZ = 100;
constexpr int kParticleTag = 100;
constexpr int kIconTag = 1;
constexpr int kAmountTag = 2;
constexpr float kSlotDegrees = WheelSpin::kSlotDegrees;
constexpr int kSpinGuideStep = 50;
constexpr int kSpinGuideNextStep = 51;
constexpr Color kGreyLabel{166, 166, 166};
} // namespace

// Needs a running scene, since the layer is added to it without a check.
CWheelGameLayer* CWheelGameLayer::showWheelLayer()
{
    CWheelGameLayer* layer = createLayer();
    director().getRunningScene()->addChild(layer);
    layer->show();
    return layer;
}

CWheelGameLayer::CWheelGameLayer()
{
    spriteFrames().addSheet("ui_others.plist");
    addChild(CGameConfig::createNode("ccb/ui_wheel.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnDesc);
    // Nothing has been collected yet; the call is used for its effect of setting the buttons to
    // match the tickets the player holds.
    collectOver2();
    m_btnSpin->setTouchDelay(0);
    m_btnAddLottery->setVisible(false);
    m_btnRefresh->setVisible(false);
    // Can only be made after the scene is loaded, because it works on the two bound sprites.
    m_spin.emplace(m_spirteWhell, m_spriteLine);
    initLayer();
    m_label_Instrustion->setText(CGameConfig::getLocalizedString("INSTRUCTIONS:"));
    m_label_desc->setText(CGameConfig::getLocalizedString(
        "You get 1 spin for every 100 tickets you collect. The amount of any item the wheel lands on will be "
        "increased (by the original amount) for the next spin."));
}

// The strings must match the names in the scene file letter by letter, odd spellings such as
// `m_spirteWhell` included.
void CWheelGameLayer::bind(SceneBindings& scene)
{
    scene.member("m_spinPosNode", m_spinPosNode);
    scene.member("m_btnSpin", m_btnSpin);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spirteWhell", m_spirteWhell);
    scene.member("m_spriteLight", m_spriteLight);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_spriteWheelNode", m_spriteWheelNode);
    scene.member("m_labelSpin", m_labelSpin);
    scene.member("m_labelLotteryNum", m_labelLotteryNum);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnDesc", m_btnDesc);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteGuangNode", m_spriteGuangNode);
    scene.member("m_label_Instrustion", m_label_Instrustion);
    scene.member("m_label_desc", m_label_desc);
    scene.member("m_btnAddLottery", m_btnAddLottery);
    scene.member("m_btnRefresh", m_btnRefresh);
    scene.onTap("onSpin", this, &CWheelGameLayer::onSpin);
    scene.onTap("onClose", this, &CWheelGameLayer::onClose);
    scene.onTap("onDesc", this, &CWheelGameLayer::onDesc);
    scene.onTap("onAddLottery", this, &CWheelGameLayer::onAddLottery);
    scene.onTap("onRefresh", this, &CWheelGameLayer::onRefresh);
}

void CWheelGameLayer::initLayer()
{
    spriteFrames().addSheet("icon_product.plist");
    CWheelSystem& wheel = *CWheelSystem::config();
    // A player who reaches the wheel before the wharf has ever drawn its prizes gets them drawn now.
    if (!wheel.hasRewards())
        wheel.resetWheelRewadData(CWheelSystem::kNoSlot, true);
    updateLayer();
    GameUtils::setButtonSelectImage(m_btnSpin, 1, false);

    wheel_look::light(m_spriteLight, m_spriteGuangNode);

    updateLotteryNum();
    // Turns the wheel back to where the last spin left it. If a slot spans 45 degrees, last index
    // 2 gives a rotation of 270.
    m_spirteWhell->setRotation(360 - wheel.getLastIndex() * kSlotDegrees);
    // Without this `update` would not be called, and a started spin would not be followed to its
    // end.
    scheduleUpdate();

    // The guide waits until the first ship order is complete. Its second step is requested from
    // the callback of the first, so the two follow each other.
    if (CLimitedOrderSystem::config()->isCompleteFirstOrder()) {
        CGameGuideSystem* guide = CGameGuideSystem::config();
        guide->checkForAddGameGuide(kSpinGuideStep, m_labelSpin, nullptr, Callback(this, [this] {
                                        CGameGuideSystem::config()->checkForAddGameGuide(kSpinGuideNextStep,
                                                                                         m_labelSpin);
                                    }));
    }
}

// The wheel's children carry their slot number as tag. Can be null, which the callers check.
Node* CWheelGameLayer::getSlot(int slot) const { return m_spirteWhell->getChildByTag(slot); }

void CWheelGameLayer::updateLayer()
{
    const CWheelSystem& wheel = *CWheelSystem::config();
    for (int slot = 0; slot < kWheelSlotCount; ++slot)
        setWheelItemWithIndex(slot, wheel.getRewardItemWithIndex(slot), wheel.getRewardItemNumWithIndex(slot));
}

void CWheelGameLayer::setWheelItemWithIndex(int slot, int kind, int amount)
{
    Node* node = getSlot(slot);
    if (!node)
        return;
    if (auto* icon = dynamic_cast<Sprite*>(node->getChildByTag(kIconTag))) {
        const Size before = icon->getContentSize() * icon->getScale();
        icon->setPicture(CDataConfig::getResImgNameWithType(kind));
        // The slot keeps its room whatever the picture's own size.
        if (const Size own = icon->getContentSize(); own.width > 0 && own.height > 0)
            icon->setScale(std::min(before.width / own.width, before.height / own.height));
    }
    if (auto* label = dynamic_cast<Label*>(node->getChildByTag(kAmountTag))) {
        // From 1000 on the amount is shown in thousands with the rest cut off: 999 stays "999",
        // while 2500 becomes "2K".
        label->setText(amount < 1000 ? fmt::sprintf("%d", amount) : fmt::sprintf("%dK", amount / 1000));
        label->setColor({255, 255, 255});
        label->setOutline({60, 6, 3}, CGameConfig::autoLength(2));
    }
}

void CWheelGameLayer::updateLotteryNum()
{
    m_labelLotteryNum->setText(CGameConfig::getLocalizedString(
        fmt::sprintf("%lld TIMES", static_cast<long long>(CGameData::data()->getLotteries()))));
}

// State 0 means ready to spin; other values give the grey look.
void CWheelGameLayer::setSpinButtonState(int state)
{
    wheel_look::setSpinReady(m_btnSpin, state == 0, kParticleTag);
    m_labelSpin->setColor(state == 0 ? Color{255, 255, 255} : kGreyLabel);
}

// Puts the controls back to rest, both at the start and after each spin. The spin button becomes
// ready only if a ticket is left.
void CWheelGameLayer::collectOver2()
{
    setSpinButtonState(CGameData::data()->hasLotteries(1) ? 0 : 1);
    m_btnClose->setEnabled(true);
    m_btnDesc->setEnabled(true);
}

// Asks for the tickets missing for one spin: with none in hand, 1 - 0 is 1.
void CWheelGameLayer::showLotteryTip()
{
    CResDialogLayer::showDialog(
        CGameConfig::getLocalizedString("You don't have enough tickets! Load the ship with cargo to get more."),
        {{kResTypeLottery, 1 - CGameData::data()->getLotteries()}}, {}, {});
}

void CWheelGameLayer::onSpin()
{
    // One ticket a spin: a tap that reaches the button while the wheel turns is not another spin.
    if (m_spin->getState() != WheelSpin::kIdle || m_closing)
        return;
    if (!CGameData::data()->hasLotteries(1)) {
        showLotteryTip();
        return;
    }
    CWheelSystem& wheel = *CWheelSystem::config();
    // Takes the mark of the previous win off before the wheel turns again.
    if (Node* previous = getSlot(wheel.getLastIndex()))
        if (Node* highlight = previous->getChildByTag(kHighlightTag))
            highlight->removeFromParent();
    // Leaving and reading the rules are blocked until `collectOver2` enables both buttons again,
    // after the prize has been handled.
    m_btnClose->setEnabled(false);
    m_btnDesc->setEnabled(false);
    GameUtils::playParticleWithFile("part_spin_hou.plist", m_spinPosNode, -2, {});
    // The result is fixed here, before any movement. Recording it as owed lets the payment depend
    // on the stored debt and not on how the animation goes.
    const int slot = wheel.drawSlot();
    setSpinAngleWithIndex(slot);
    wheel.oweSpin(slot);
    CGameData::data()->addLotteries(-1);
    updateLotteryNum();
}

// The button turns grey only if the spin really started.
void CWheelGameLayer::setSpinAngleWithIndex(int slot)
{
    if (m_spin->start(slot))
        setSpinButtonState(1);
}

void CWheelGameLayer::update(float /*seconds*/) { updateSpin(); }

// The optional stays empty while there is nothing to report, so the reward is handled on the frame
// that brings a slot.
void CWheelGameLayer::updateSpin()
{
    if (const std::optional<int> slot = m_spin->update())
        onRewardWithIndex(*slot);
}

void CWheelGameLayer::onRewardWithIndex(int slot)
{
    // The spin is finished whether or not a prize is still owed, and so is the unlocking below;
    // otherwise a debt settled elsewhere would leave the buttons disabled.
    m_spin->finish();
    // A save delivered while the wheel turned has settled the spin already, one way or the other.
    if (const std::optional<CWheelSystem::OwedPrize> owed = CWheelSystem::config()->takeOwedPrize()) {
        // Pays the recorded prize and not the amount written on the slot. The slot's prize is
        // reset only after that.
        setCollectWithIndex(slot, owed->prize);
        CWheelSystem::config()->resetWheelRewadData(slot, false);
    }
    collectOver2();
}

// The slot node matters only for the looks. If it is missing, the prize is still given and flies
// from the wheel's own origin, without a mark.
void CWheelGameLayer::setCollectWithIndex(int slot, const Reward& prize)
{
    Node* node = getSlot(slot);
    Vec2 from = m_spirteWhell->convertToWorldSpace({});
    // The icon's position is relative to its parent, so the parent has to do the conversion to
    // world space.
    if (node)
        if (Node* icon = node->getChildByTag(kIconTag))
            from = icon->getParent()->convertToWorldSpace(icon->getPosition());
    GameUtils::addResWithFlyEffect(prize.type, prize.amount, from, true);
    if (node)
        wheel_look::markSlot(node, kHighlightTag, kHighlightZ);
}

// Added to the scene and not to this layer, so it is placed at the screen centre by itself.
void CWheelGameLayer::onDesc()
{
    CWheelGameDescLayer* desc = CWheelGameDescLayer::create();
    desc->setPosition(CGameConfig::gameScreenCenterPos());
    director().getRunningScene()->addChild(desc);
}

// Refreshing the orders can change the prizes, so the slots are drawn again from `CWheelSystem`
// afterwards.
void CWheelGameLayer::onRefresh()
{
    CLimitedOrderSystem::config()->refreshSystem();
    updateLayer();
}

void CWheelGameLayer::show() { wheel_look::popIn(m_layerBg, m_spriteBg); }

void CWheelGameLayer::hide()
{
    if (m_closing)
        return;
    // Set before the fade, so a second call does nothing and `onSpin` refuses taps while the layer
    // disappears. The layer is removed when the fade is over.
    m_closing = true;
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
}

CWheelGameDescLayer::CWheelGameDescLayer()
{
    spriteFrames().addSheet("ui_others.plist");
    NineSliceSprite* background = NineSliceSprite::create("product_tip.png");
    background->setContentSize({background->getContentSize().width * 2.5f, background->getContentSize().height * 2.8f});
    addChild(background);
    m_background = background;
    Label* label = Label::create("How to play:\n"
                                 "1. Complete cargo ship orders to win chances to spin the wheel.\n"
                                 "2. Tap the SPIN button to spin the wheel.\n"
                                 "3. You will lose all unused chances to spin the wheel if you refresh the cargo ship "
                                 "orders.",
                                 "Arial-BoldMT", CGameConfig::autoLength(30));
    // Slightly smaller than the panel, so that the text keeps a margin: a panel 400 wide leaves
    // 380 for the lines.
    label->setDimensions(background->getContentSize() * 0.95f);
    label->setColor({127, 101, 76});
    label->setPosition(background->getPosition());
    addChild(label);
}

// Only a touch that ends on the panel closes it. The location is converted first, because the
// bounding box is in this layer's coordinates.
void CWheelGameDescLayer::onTouchEnded(const Touch& touch)
{
    if (m_background->getBoundingBox().contains(convertToNodeSpace(touch.location)))
        removeFromParent();
}
