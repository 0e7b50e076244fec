// What the tutorial puts on screen: overlays, badges and the button with free chips.

#include "casino/machine/CSlotMachine.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/TopBar.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/guide/CGameGuideLayer.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/guide/GuideTable.h"

using namespace engine;

namespace {
constexpr int kWarehouseFullStep = 22;
constexpr int kOtherMachineStep = 23;
constexpr int kGoodsWaitStep = 28;
// In order of preference: getOpenFreeChipsStep() takes the first one that is open.
constexpr int kFreeChipsSteps[] = {32, 33};

constexpr int kGemsPerBadge = 1;
constexpr float kRepeatCheckSeconds = 1;
constexpr Vec2 kWarningTipPosition{50, 50};

constexpr int kLastFreeChipsLevel = 10;
constexpr int kFreeChipIcons = 30;
constexpr int kFreeChips = 100000;
constexpr Vec2 kFreeChipsPosition{200, 130};
constexpr std::string_view kFreeChipsMenu = "presentedChipsMenu";
constexpr std::string_view kFreeChipsButton = "onClickPresentedChips";

constexpr int kWheatFID = 1;
constexpr int kEggFID = 2;

bool canBeUsed(const Node& target)
{
    // A target that is no Control cannot be disabled, so its visibility alone decides.
    const auto* control = dynamic_cast<const Control*>(&target);
    return target.isVisible() && (!control || control->isEnabled());
}

bool areGoodsFinished() { return CFarmMachineSystem::config()->getAddedCompletedProducts() > 0; }

bool isEnoughForOrders(int productFID)
{
    return CWarehouseSystem::config()->hasResWithFID(productFID,
                                                     COrderSystem::config()->getOrderNeedProductWithFID(productFID));
}

void payForBadge(Node& badge)
{
    // The gems are credited at once and the flight is only for show. The badge goes last, because
    // the flight starts from its position.
    CGameData::data()->addGems(kGemsPerBadge);
    CFarmGetResEffect::create(kResTypeGems, kGemsPerBadge, badge.getWorldPosition(), CGameConfig::getGemsWorldPos(),
                              director().getRunningScene(), &CGameGuideSystem::moveGemsComplete);
    badge.removeFromParent();
}
} // namespace

bool CGameGuideSystem::checkForAddGameGuide(int fid, Node* target, Node* parent, const Callback& onDone)
{
    const Record step = getGameGuideBaseDataWithFID(fid);
    // An overlay on screen blocks every other overlay offer, so two steps never compete for the
    // player's touches.
    if (CGameConfig::getIsCloseGameGuide() || m_overlay || !step)
        return false;

    // This has to come before the isOpen() test, as nothing in isConditionMet() opens such a step.
    // It stays open even if the offer is then refused for a hidden or disabled target.
    if (guide::conditionOf(step) == guide::kWhenOffered && getGameGuideStatusWithFID(fid) == kGuideClosed)
        setGameGuideStatusWithFID(fid, kGuideOpen);

    // A group is played in one go: one that was interrupted starts again.
    if (step.getInt("IdxInGroup") == 0 && getGameGuideSavedDataWithFID(fid).getInt("status") != kGuideDone)
        restartGroup(step.getInt("Group"));

    // A null target is accepted: the step then points at nothing in particular.
    if (!isOpen(fid) || (target && !canBeUsed(*target)))
        return false;
    // A step without an overlay still answers true; nothing is shown and onDone is not used.
    if (guide::hasOverlay(step))
        showOverlay(step, target, parent ? parent : director().getRunningScene(), onDone);
    return true;
}

void CGameGuideSystem::showOverlay(const Record& step, Node* target, Node* parent, const Callback& onDone)
{
    const int fid = guide::fidOf(step);
    // The tag identifies the step among the parent's children: step 22 has tag 80022.
    if (!parent || parent->getChildByTag(kGameGuideTagBase + fid))
        return;
    m_overlay = CGameGuideLayer::create(step, target, onDone);
    // The highest z-order puts the overlay above its siblings. The parent owns it from here on;
    // m_overlay is only a weak reference.
    parent->addChild(m_overlay, std::numeric_limits<int>::max(), kGameGuideTagBase + fid);
    m_holders[fid] = parent;
}

bool CGameGuideSystem::checkForAddGameGuide(int fid, Node* node, Vec2 position)
{
    // Unlike an overlay offer, a badge neither opens a step that waits to be offered nor restarts
    // a group, and an overlay on screen does not stop it.
    if (!isOpen(fid) || !node || node->getChildByTag(kGameGuideTagBase + fid))
        return false;
    GameUtils::showTip(node, position, kGameGuideTagBase + fid);
    m_holders[fid] = node;
    return true;
}

void CGameGuideSystem::checkForAddGameGuideWithAlert(int fid, Node* node, Vec2 position, bool alertWhenDone)
{
    // A closed step is turned away by the call itself. The plain badge has its own tag and no
    // entry in m_holders, so completeGameGuide() never pays for it; removeAlert() takes it away.
    if (getGameGuideStatusWithFID(fid) != kGuideDone)
        checkForAddGameGuide(fid, node, position);
    else if (alertWhenDone)
        GameUtils::showTip(node, position, kTipBadgeTag);
}

void CGameGuideSystem::removeAlert(Node* node)
{
    if (node)
        node->removeChildByTag(kTipBadgeTag);
}

_tGameGuideStatus CGameGuideSystem::completeGameGuide(int fid)
{
    const _tGameGuideStatus status = getGameGuideStatusWithFID(fid);
    // Only an open step goes further, so a second call for the same step finds it done and pays
    // nothing.
    if (status != kGuideOpen)
        return status;
    setGameGuideStatusWithFID(fid, kGuideDone);

    const Node* holder = m_holders[fid];
    // The entry is dropped before the overlay runs its callback, so that a holder recorded by that
    // callback is not lost. For a step that was never shown, the lookup above yields null and
    // nothing is taken away.
    m_holders.erase(fid);
    Node* shown = holder ? holder->getChildByTag(kGameGuideTagBase + fid) : nullptr;
    // An overlay pays and leaves by itself; any other node under the tag is a badge, paid for
    // here.
    if (auto* overlay = dynamic_cast<GuideOverlay*>(shown))
        overlay->completeGameGuide();
    else if (shown)
        payForBadge(*shown);
    return status;
}

void CGameGuideSystem::moveGemsComplete() { CGameConfig::updateGems(true); }

void CGameGuideSystem::beginRepeatCheck(Node* node, bool withGuide)
{
    if (!node)
        return;
    const Callback check([this, node, withGuide] {
        if (withGuide)
            onceCheckForRepeatWithGameGuide(node);
        else
            onceCheckForRepeat(node);
    });
    // Stopping first keeps a second call from leaving two timers on the node. The check also runs
    // once right away, so a badge need not wait for the first second to pass.
    stopRepeatCheck(node);
    node->runAction(action::repeatForever(action::after(kRepeatCheckSeconds, check)), kGuideRepeatCheckActionTag);
    check();
}

void CGameGuideSystem::stopRepeatCheck(Node* node)
{
    if (node)
        node->stopActionByTag(kGuideRepeatCheckActionTag);
}

void CGameGuideSystem::onceCheckForRepeat(Node* node)
{
    if (areGoodsFinished() || CPlayerShopSystem::config()->hasGoodsIsSaled())
        addWarningTip(node);
}

void CGameGuideSystem::onceCheckForRepeatWithGameGuide(Node* node)
{
    onceCheckForRepeat(node);
    const TopBar* bar = CGameConfig::getTopBar();
    // The offer comes last because it has effects: it may show the overlay. Auto spin stops only
    // if the offer is accepted, and canInterruptSlotScreen() has already ruled out a null screen.
    if (areGoodsFinished() && canInterruptSlotScreen() && bar && bar->isFarmButtonEnabled() &&
        checkForAddGameGuide(kGoodsWaitStep, node))
        m_slotScreen->stopAutoSpin();
}

void CGameGuideSystem::addWarningTip(Node* node)
{
    GameUtils::showTip(node, CGameConfig::autoPosition(kWarningTipPosition), kWarningTipTag);
}

std::optional<int> CGameGuideSystem::getOpenFreeChipsStep()
{
    for (const int fid : kFreeChipsSteps)
        if (isOpen(fid))
            return fid;
    return std::nullopt;
}

bool CGameGuideSystem::checkForPresentedChips(Node* node)
{
    // Level 10 still gets the button, level 11 does not.
    if (!node || CGameData::data()->getLevel() > kLastFreeChipsLevel)
        return false;
    const std::optional<int> step = getOpenFreeChipsStep();
    if (!step)
        return false;

    Node* menu = node->getChildByName(kFreeChipsMenu);
    // A menu from an earlier call is found by name and reused, so repeated calls do not stack
    // buttons.
    if (!menu) {
        MenuItem* button = MenuItem::create("menu_chips_icon_1.png");
        button->setName(kFreeChipsButton);
        button->setPosition(CGameConfig::autoPosition(kFreeChipsPosition));
        button->onTap([this, button] { onClickPresentedChips(button); });
        menu = Menu::create(button);
        menu->setName(kFreeChipsMenu);
        node->addChild(menu);
    }
    // The answer is ignored on purpose of the return value: the button shows even when the overlay
    // is refused, for instance because another one is up.
    checkForAddGameGuide(*step, menu->getChildByName(kFreeChipsButton));
    return true;
}

void CGameGuideSystem::onClickPresentedChips(Node* sender)
{
    Node* menu = sender->getParent();
    // A menu that has already been taken off has no parent, so a further tap pays nothing.
    if (!menu || !menu->getParent())
        return;
    if (const std::optional<int> step = getOpenFreeChipsStep())
        completeGameGuide(*step);

    // The full amount is added at once; the 30 flying icons do not carry shares of it.
    CGameData::data()->addCoinsAndCheckBet(kFreeChips);
    CGameConfig::updateCoins(true);
    CFlyEffectLayer2* flight = CFlyEffectLayer2::createLayer();
    menu->getParent()->addChild(flight);
    flight->flyAnimate(kFlyChips, kFreeChipIcons, CGameConfig::getCoinsWorldPos());
    CGameConfig::playSoundWithName("Freecoins.mp3");
    // The menu goes last, since its parent is needed to hold the flight.
    menu->removeFromParent();
}

void CGameGuideSystem::checkForSlotMachineNoOrder(Node* parent)
{
    const CSlotMachine* machine = CGameData::data()->getSlotMachine();
    // The step shows when the machine makes wheat, the orders have enough wheat and eggs are still
    // short.
    if (machine && machine->getProductFID() == kWheatFID && isEnoughForOrders(kWheatFID) && !isEnoughForOrders(kEggFID))
        checkForAddGameGuide(kOtherMachineStep, nullptr, parent);
}

bool CGameGuideSystem::checkForWarehouseFull()
{
    if (!CWarehouseSystem::config()->isFull() || !canInterruptSlotScreen())
        return false;
    // The top bar is looked up when the step ends, not when it is offered, as it may have gone by
    // then.
    const Callback pointToFarm([] {
        if (TopBar* bar = CGameConfig::getTopBar())
            bar->onCompleteWarehouseFullGameGuide();
    });
    return checkForAddGameGuide(kWarehouseFullStep, nullptr, nullptr, pointToFarm);
}
