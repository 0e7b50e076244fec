/*
 * Draws one card of the task popup and handles its buttons. A unit card shows reward, progress,
 * countdown and state; the dog card shows the time left in the chain and the button that claims
 * the pet. The popup fills a card before adding it to the scene; from then on refresh copies
 * finish time and state from CTaskDailySystem five times a second. The collect, reopen and dog
 * handlers check the stored state again, change the system and save the game at once. Play now
 * leads to another scene or layer, and a card closes the popup by posting the auto-close event.
 */
#include "events/taskchain/CTaskUnit.h"

#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameRecordManger.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/EventTime.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CDialogAlertLayer.h"

using namespace engine;

namespace {
constexpr float kRefreshSeconds = 0.2f;
constexpr float kActionsDelay = 0.4f;
constexpr int kTimeStyle = GameUtils::kTimeDaysAfterOne;
constexpr std::string_view kFarmCoinFont = "font_text_golden.fnt";
constexpr std::string_view kFarmCoinIcon = "iap_icon_farmcoins.png";
constexpr std::string_view kAcceptSentKey = "hasSendAcceptToUM";
constexpr int kPlayNowMachine = 1;
constexpr std::string_view kAlertTitle = "title_task.png";

// Plain spaces, so that the alert can break the lines.
constexpr std::string_view kDogWonText =
    "Congratulations, you now have a pet! Remember to play with it regularly and you'll get some nice surprises!";
constexpr std::string_view kDogLockedText = "You must complete all tasks to receive the pet dog!";

/// Where "play now" takes the player for a unit.
enum class Destination { Slots, Farm, Warehouse, Orders };

struct PlayNow {
    Destination destination;
    int buildType = CTaskDailySystem::kNoBuildType; ///< The farm object to scroll to.
};

// One entry per unit, in the same order as the goals in CTaskDailySystem.cpp. The two must change
// together, or a card sends the player to the wrong place.
constexpr std::array<PlayNow, CTaskDailySystem::kUnitCount> kFirstChainPlayNow{{
    {Destination::Slots},
    {Destination::Farm, 4},
    {Destination::Slots},
    {Destination::Warehouse},
    {Destination::Slots},
    {Destination::Farm, 50},
    {Destination::Orders},
}};

constexpr std::array<PlayNow, CTaskDailySystem::kUnitCount> kSecondChainPlayNow{{
    {Destination::Farm, 25},
    {Destination::Slots},
    {Destination::Farm, 26},
    {Destination::Slots},
    {Destination::Farm, 74},
    {Destination::Slots},
    {Destination::Orders},
}};

CTaskDailySystem* tasks() { return CTaskDailySystem::getInstance(); }

// A time already past gives 0, so a countdown stops there and does not turn negative; the upper
// clamp keeps the cast to int in range.
int secondsUntil(int64_t time)
{
    return static_cast<int>(std::clamp<int64_t>(time - event_time::now(), 0, std::numeric_limits<int>::max()));
}

// The popup observes this event and closes itself through onCloseCall, which also saves the game.
void closeTaskLayer() { customEvents().post(CTaskDailySystem::kAutoCloseEvent); }

void openOrderBoard()
{
    COrdersLayer* board = COrdersLayer::create();
    if (CLobbyLayer* lobby = CLobbyLayer::getInstance())
        board->setOrderLayerDelegate(lobby);
    else if (CGameLayer* slots = CGameLayer::getInstance())
        board->setOrderLayerDelegate(slots);
    director().getRunningScene()->addChild(board);
}
} // namespace

// The layout is chosen once, by the chain in force now, so a card cannot change over to the other
// chain; the popup closes instead when the start time is reset.
CTaskUnit::CTaskUnit(int day, int unit) : m_unit(unit), m_day(day)
{
    addChild(CGameConfig::createNode(tasks()->getIsVersion2() ? "ccb/task_unit_2.ccbi" : "ccb/task_unit_1.ccbi", this));
}

void CTaskUnit::bind(SceneBindings& scene)
{
    scene.member("sprite_bg", sprite_bg);
    scene.member("sprite_bg_grey", sprite_bg_grey);
    scene.member("sprite_icon_days", sprite_icon_days);
    scene.member("sprite_coin", sprite_coin);
    scene.member("sprite_ok", sprite_ok);
    scene.member("sprite_restar", sprite_restar);
    scene.member("sprite_cost_icon", sprite_cost_icon);
    scene.member("node_loading", node_loading);
    scene.members("node_day{}", node_day);
    scene.member("node_continue", node_continue);
    scene.member("node_dog", node_dog);
    scene.member("node_reward", node_reward);
    scene.member("labelTTF_timeRemain", labelTTF_timeRemain);
    scene.member("label_load", label_load);
    scene.member("labelBM_coinNum", labelBM_coinNum);
    scene.member("label_restar_cost", label_restar_cost);
    scene.member("labelTTF_dogTime", labelTTF_dogTime);
    scene.member("labelTTF_timeTitle", labelTTF_timeTitle);
    scene.member("btn_collect", btn_collect);
    scene.member("btn_restar", btn_restar);
    scene.member("btn_play_now", btn_play_now);
    scene.member("btn_dog_collect", btn_dog_collect);
    scene.onTap("onMenuItemCollect", this, &CTaskUnit::onMenuItemCollect);
    scene.onTap("onMenuItemRestar", this, &CTaskUnit::onMenuItemRestar);
    scene.onTap("onMenuItemPlayNow", this, &CTaskUnit::onMenuItemPlayNow);
    scene.onTap("onMenuItemDogCollect", this, &CTaskUnit::onMenuItemDogCollect);
}

// The content size leaves out the sprite's own scale, so it is multiplied in. The popup spaces all
// its cards by the dog card's result.
Size CTaskUnit::getBgContentSize() const { return sprite_bg->getContentSize() * sprite_bg->getScale(); }

void CTaskUnit::onEnter()
{
    Layer::onEnter();
    for (MenuItem* button : {btn_collect, btn_restar, btn_play_now, btn_dog_collect})
        GameUtils::setButtonSelectImage(button);
    if (!isDogCard()) {
        // Made once, on the first entry. The percentage set by the popup came before the bar
        // existed, so it is read again from the system below.
        if (!m_progressBar) {
            m_progressBar = ProgressTimer::createBar(Sprite::create("laoding_tiao.png"));
            // Growth along x only, anchored at x = 0, fills the bar from left to right.
            m_progressBar->setMidpoint({0, 0});
            m_progressBar->setBarChangeRate({1, 0});
            node_loading->addChild(m_progressBar);
            label_load->setZOrder(node_loading->getZOrder() + 1);
            setLoadingBarPercent(tasks()->getUnitProgress(m_unit));
        }
        setDayIcon(fmt::format("icon_day{}.png", m_day));
        showActions();
    }
    refresh();
    schedule(&CTaskUnit::refresh, kRefreshSeconds);
}

void CTaskUnit::setDayIcon(std::string_view frameName) { sprite_icon_days->setPicture(frameName); }

void CTaskUnit::setReward(int type, int count)
{
    spriteFrames().addSheet("iap_ui.plist");
    if (type == kResTypeFarmCoins) {
        labelBM_coinNum->setFont(kFarmCoinFont);
        sprite_coin->setPicture(kFarmCoinIcon);
    }
    labelBM_coinNum->setText(fmt::format("{}", count));
}

void CTaskUnit::setRestarCost(int type, int count)
{
    spriteFrames().addSheet("iap_ui.plist");
    if (type == kResTypeFarmCoins)
        sprite_cost_icon->setPicture(kFarmCoinIcon);
    label_restar_cost->setText(fmt::format("{}", count));
}

void CTaskUnit::setLoadingBarPercent(float percent)
{
    // The label shows whole percents, so 42.4 reads 42%, while the bar takes the exact value.
    // Before the card enters the scene there is no bar.
    label_load->setText(fmt::format("{:.0f}%", percent));
    if (m_progressBar)
        m_progressBar->setPercentage(percent);
}

void CTaskUnit::refresh()
{
    CTaskDailySystem* system = tasks();
    if (isDogCard()) {
        GameUtils::setTimeFormatWithLabel(labelTTF_dogTime, secondsUntil(system->getAllFinishTime()), 0, 0, kTimeStyle);
        return;
    }
    // A save handed over while the popup is open may hold another chain; the popup closes then.
    if (system->getFirstPopTime() == CTaskDailySystem::kNotStarted)
        return;
    system->updateUnitOpenState();
    m_finishTime = system->getUnitFinishTime(m_unit);
    // Redrawn only when the state differs. Redrawing each time would call showActions and enable
    // the buttons that onMenuItemRestar holds back for 0.4 seconds.
    if (const TaskOpenState stored = system->getUnitOpenState(m_unit); stored != m_state)
        setOpenState(stored);
    if (m_state == kTaskOpen || m_state == kTaskReopened)
        GameUtils::setTimeFormatWithLabel(labelTTF_timeRemain, secondsUntil(m_finishTime), 0, 0, kTimeStyle);
}

void CTaskUnit::showCountdown(bool shown)
{
    labelTTF_timeRemain->setVisible(shown);
    labelTTF_timeTitle->setVisible(shown);
}

// Changes what the card shows and remembers, never the save. Handlers must write the new state to
// the system first, or the next refresh puts the old one back.
void CTaskUnit::setOpenState(TaskOpenState state)
{
    m_state = state;
    if (state == kTaskDogCard) {
        sprite_icon_days->setVisible(false);
        sprite_bg->setVisible(false);
        node_continue->setVisible(false);
        btn_collect->setEnabled(false);
        btn_restar->setEnabled(false);
        node_dog->setVisible(true);
        node_reward->setVisible(false);
        return;
    }
    node_dog->setVisible(false);
    const bool waiting = state == kTaskWaiting;
    node_continue->setVisible(waiting);
    sprite_bg->setVisible(!waiting);
    // node_day counts from 0 and units from 1, so unit 3 shows node_day[2] and hides the other
    // six.
    for (int unit = 1; unit <= CTaskDailySystem::kUnitCount; ++unit)
        node_day[unit - 1]->setVisible(unit == m_unit);
    sprite_restar->setVisible(state == kTaskExpired);
    sprite_bg_grey->setVisible(state == kTaskExpired);
    btn_restar->setEnabled(state == kTaskExpired);
    sprite_ok->setVisible(state == kTaskCollected);
    showCountdown(state == kTaskOpen || state == kTaskReopened);
    showActions();
}

// Collect and play now never show together, since progress decides between them, and a collected
// card shows neither. A finished unit that is not open, such as an expired one, has its collect
// button disabled.
void CTaskUnit::showActions()
{
    const bool open = m_state == kTaskOpen || m_state == kTaskReopened;
    const bool collectable = tasks()->getUnitIsCanCollect(m_unit);
    btn_collect->setVisible(collectable && m_state != kTaskCollected);
    btn_collect->setEnabled(collectable && open);
    btn_play_now->setVisible(!collectable && m_state != kTaskCollected);
    btn_play_now->setEnabled(!collectable && m_state != kTaskCollected);
}

// The buttons can still be tapped while the popup closes, or between the chain's end and the next
// refresh, so each handler asks here first. A closed popup, a chain not started and an ended chain
// all refuse the tap.
bool CTaskUnit::acceptsTaps() const
{
    const CTaskDailyLayer* popup = CTaskDailyLayer::getInstance();
    const CTaskDailySystem* system = tasks();
    return popup && !popup->isDisappearing() && system->getFirstPopTime() != CTaskDailySystem::kNotStarted &&
           event_time::now() < system->getAllFinishTime();
}

void CTaskUnit::onMenuItemCollect()
{
    CTaskDailySystem* system = tasks();
    // Read from the system, since m_state can be up to one refresh old.
    const TaskOpenState state = system->getUnitOpenState(m_unit);
    if (!acceptsTaps() || (state != kTaskOpen && state != kTaskReopened) || !system->getUnitIsCanCollect(m_unit))
        return;
    // Marked as collected before the award is paid, so a second tap fails the state check above.
    // The seventh unit marked this way unlocks the dog.
    system->setUnitOpenState(m_unit, kTaskCollected);
    const CData award = system->getUnitAward(m_unit);
    GameUtils::addResWithFlyEffect(award.getType(), award.getCount(), sprite_coin->getWorldPosition(), true);
    SNSFunction_umEvent("taskComplete", std::to_string(m_unit));
    // Saved at once: a restart must neither lose the award nor offer it again.
    CGameData::saveGameData();
    setOpenState(kTaskCollected);
}

// Charges the price and returns true, or charges nothing and returns false. A price of any other
// type, such as an unset one, is refused, so a unit without a price cannot be reopened for free.
bool CTaskUnit::payReopening(CData price) const
{
    CGameData* player = CGameData::data();
    switch (price.getType()) {
    case kResTypeGems:
        if (!player->hasGems(price.getCount(), true))
            return false;
        player->addGems(-price.getCount(), "GemsReopenTaskUnit");
        CGameConfig::updateGems(true);
        return true;
    case kResTypeFarmCoins:
        if (!player->hasFarmCoins(price.getCount(), true))
            return false;
        player->addFarmCoins(-price.getCount());
        CGameConfig::updateFarmCoins(true);
        return true;
    default: return false;
    }
}

void CTaskUnit::onMenuItemRestar()
{
    CTaskDailySystem* system = tasks();
    // Payment stands last in the condition: || stops at the first true test, so nothing is charged
    // unless the tap is accepted and the unit has expired.
    if (!acceptsTaps() || system->getUnitOpenState(m_unit) != kTaskExpired ||
        !payReopening(system->getUnitCost(m_unit)))
        return;
    system->reopenUnit(m_unit);
    SNSFunction_umEvent("taskReopen", std::to_string(m_unit));
    CGameData::saveGameData();
    setFinishTime(system->getUnitFinishTime(m_unit));
    setOpenState(kTaskReopened);
    // The buttons that take the place of the price wait a moment, so that a double tap does not press them too.
    btn_collect->setEnabled(false);
    btn_play_now->setEnabled(false);
    scheduleOnce("actions", kActionsDelay, [this] { showActions(); });
}

void CTaskUnit::onMenuItemPlayNow()
{
    if (!acceptsTaps())
        return;
    CTaskDailySystem* system = tasks();
    GameRecordManger* settings = GameRecordManger::sharedRecordManger();
    if (system->getIsVersion2())
        settings->setIntegerForKey(kAcceptSentKey, 0);
    if (settings->getIntegerForKey(kAcceptSentKey) == 0) {
        SNSFunction_umEvent("taskAccept", std::to_string(m_unit));
        settings->setIntegerForKey(kAcceptSentKey, 1);
    }

    // Units run from 1 to 7 and the tables from 0, so unit 2 of the first chain reads entry 1: the
    // farm, object 4.
    const PlayNow target = (system->getIsVersion2() ? kSecondChainPlayNow : kFirstChainPlayNow)[m_unit - 1];
    switch (target.destination) {
    case Destination::Slots:
        // A player already at a slot machine stays there, and only the popup closes.
        if (CGameLayer::getInstance())
            return closeTaskLayer();
        CGameData::data()->setSlotMachineWithFID(kPlayNowMachine);
        return CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    case Destination::Farm:
        // Set before the farm loads, because the map uses it when it is next built.
        system->setBuildType(target.buildType);
        return CLoadingLayer::showWithNexSceneType(kNextSceneFarm);
    case Destination::Warehouse:
        closeTaskLayer();
        director().getRunningScene()->addChild(CWarehouseUpgradeLayer::createLayer());
        return;
    case Destination::Orders: openOrderBoard(); return closeTaskLayer();
    }
}

void CTaskUnit::onMenuItemDogCollect()
{
    CTaskDailySystem* system = tasks();
    if (!acceptsTaps() || system->getIsHaveDog())
        return;
    if (!system->getIsUnlockDog()) {
        CDialogAlertLayer::popLayer(kAlertTitle, kDogLockedText);
        return;
    }
    // The dog is stored and saved before the dialog appears, so quitting at that point keeps it.
    // Owning it also hides the task button.
    system->setCollectDog(1);
    CGameData::saveGameData();
    CDialogAlertLayer::popLayer(kAlertTitle, kDogWonText);
    closeTaskLayer();
}
