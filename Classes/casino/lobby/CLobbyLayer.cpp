/*
 * Builds and runs the lobby: a scrolling row of slot machine tiles, farm and town shortcuts, the
 * timed chip bonus and a rail of event icons. The constructor loads the scene, whose nodes bind
 * ties to the members; initWithLobbyType then picks the machines, builds the tiles and starts a
 * once-a-second update. That update ends in layoutActivityIcons, which stacks the icons, fits the
 * rail around them and ends the tile window at the rail. On entry the event buttons are made anew,
 * and shortly afterwards a chain of checks picks the dialogs to open.
 */
#include "casino/lobby/CLobbyLayer.h"

#include "casino/lobby/CMainMenu.h"
#include "casino/lobby/CWorldChangeLayer.h"
#include "casino/lobby/TrainStation.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentManager.h"
#include "core/debug/CDebugSettingLayer.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/attendance/CAttendanceLayer.h"
#include "events/attendance/CAttendanceSystem.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/dailylogin/CDailyLoginLayer.h"
#include "events/dailylogin/CDailyLoginSystem.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/taskchain/CDialogTaskReward.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/tasks/CTasksActivityDescLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/orders/COrdersLayer.h"
#include "farm/warehouse/CWarehouseLayer.h"
#include "store/account/CLoginDialog.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/CFacebookPanelLayer.h"
#include "store/offer/CIapActivityLayer.h"
#include "store/offer/CIapActivitySystem.h"
#include "ui/CTipUpdateNode.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CDialogAlertLayer.h"
#include "ui/dialogs/CDialogIntroductionLayer.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/guide/CGameGuideSystem.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTileWidth = 390;
constexpr float kTileHeight = 505;
constexpr float kTileGap = 20;
// Equals kTileWidth plus kTileGap, 390 + 20. Tiles are placed by this step while the container's
// width is summed from the other two, so the three have to change together.
constexpr float kTileStep = 410;
constexpr float kRailMargin = 10;
constexpr float kRoomsWindowGap = 4;
constexpr float kRailGap = 8;
constexpr int kFlyLayerZ = 1;
// Height kept below the offer's picture for its time label; layoutActivityRail stretches the rail
// down by this much.
constexpr float kSaleLabelRoom = 26;
constexpr float kSmallDeviceTileScale = 0.95f;

constexpr int kFirstRoomGuideStep = 1;
constexpr float kEntryDelay = 0.2f;
// Full hours of waiting after which the bonus picture stops changing and the sparkle starts. It
// also caps the hour reported to analytics.
constexpr int kSparkleHours = 8;
constexpr int kSparkleTag = 100;
constexpr int kCollectedMarkTag = 1;
constexpr int kFlyChipsType = 1;
constexpr int kFlyChipsCount = 30;
constexpr float kInterstitialDelay = 2;

constexpr int kOfferLightTag = 100101;
constexpr int kOfferWobbleTag = 100102;
constexpr int kPromotionLevel = 11;
constexpr int kLoginPromptLevel = 6;
// Tied to the station's own price, so the sum named in onTown's dialog follows it.
constexpr int kTownPriceInNotice = train_station::kPrice;

const char* const kChipsSound = "Freecoins.mp3";
const char* const kUpdateBonusTipTimer = "updateBonusTip";
} // namespace

CLobbyLayer::CLobbyLayer()
{
    setName("lobbyLayer");
    spriteFrames().addSheet("main_menu.plist");
    // Has to come before the lines below: they use members that stay unset until bind has run for
    // this scene.
    addChild(CGameConfig::createNode("ccb/ui_lobby.ccbi", this));
    m_btn_DebugSetting->setVisible(false);

    CMainMenu* bar = CMainMenu::createLayer();
    m_nodeMainMenu->addChild(bar);
    bar->setMentType_New(kSceneLobby);
    CGameConfig::setMainMenu(bar);

    for (MenuItem* button : std::initializer_list<MenuItem*>{m_btnOrder, m_btnWarehouse, m_btnBonus, m_btnFarm,
                                                             m_btnTown, m_btnIapActitivy, btn_toTask})
        GameUtils::setButtonSelectImage(button);
    m_flyLayer = CFlyEffectLayer2::createLayer();
    // Above the scene and the friends panel that joins it later, so the chips fly over both.
    addChild(m_flyLayer, kFlyLayerZ);
    s_instance = this;
}

CLobbyLayer::~CLobbyLayer()
{
    // A new lobby may be constructed before the old one is destroyed. The old one then finds the
    // newer pointer here and must leave it, or the live lobby would lose its entry.
    if (s_instance == this)
        s_instance = nullptr;
}

void CLobbyLayer::bind(SceneBindings& scene)
{
    // The strings are the keys that tie the scene's nodes and taps to this class. Their odd
    // spellings are part of the key, so renaming a C++ member or method must leave its string as
    // it is.
    scene.member("m_layerContainer", m_layerContainer);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_nodeRoom", m_nodeRoom);
    scene.member("m_nodeMainMenu", m_nodeMainMenu);
    scene.member("m_layerEffect", m_layerEffect);
    scene.member("m_labelCollectBonus", m_labelCollectBonus);
    // Two different nodes whose names differ by swapped letters: m_spriteBonusBg carries the hour
    // picture, while the right edge of m_spriteBounsBg marks where the tile window begins.
    scene.member("m_spriteBonusBg", m_spriteBonusBg);
    scene.member("m_spriteBounsBg", m_spriteBounsBg);
    scene.member("m_btnBonus", m_btnBonus);
    scene.member("m_btnOrder", m_btnOrder);
    scene.member("m_btnWarehouse", m_btnWarehouse);
    scene.member("m_btnFarm", m_btnFarm);
    scene.member("m_btnTown", m_btnTown);
    scene.member("m_btnAd", m_btnAd);
    scene.member("m_btn_DebugSetting", m_btn_DebugSetting);
    scene.member("m_btnIapActitivy", m_btnIapActitivy);
    scene.member("m_nodeSaleContent", m_nodeSaleContent);
    scene.member("m_labelSaleTimeLeft", m_labelSaleTimeLeft);
    scene.member("m_nodeTaskContent", m_nodeTaskContent);
    scene.member("btn_toTask", btn_toTask);
    scene.member("m_nodeAttendActivity", m_nodeAttendActivity);
    scene.member("m_spriteActivityRail", m_spriteActivityRail);
    scene.member("m_spriteAttendActivityTip", m_spriteAttendActivityTip);
    scene.onTap("onCollectBouns", this, &CLobbyLayer::onCollectBouns);
    scene.onTap("onOrder", this, &CLobbyLayer::onOrder);
    scene.onTap("onWarehouse", this, &CLobbyLayer::onWarehouse);
    scene.onTap("onFarm", this, &CLobbyLayer::onFarm);
    scene.onTap("onTown", this, &CLobbyLayer::onTown);
    // The ad button's tap has a handler, but an empty one.
    scene.onTap("onAd", [] {});
    scene.onTap("onDebugSetting", this, &CLobbyLayer::onDebugSetting);
    scene.onTap("onIapActitivy", this, &CLobbyLayer::onIapActitivy);
    scene.onTap("onToTaskCall", this, &CLobbyLayer::onToTaskCall);
    scene.onTap("onAttendActivity", this, &CLobbyLayer::onAttendActivity);
}

void CLobbyLayer::initWithLobbyType(int lobbyType)
{
    // Kept first because buildRooms reads it to decide which world tile to add and on which end of
    // the row.
    m_lobbyType = lobbyType;
    CFarmActivitySystem* event = CFarmActivitySystem::config();
    // A seasonal event's background wins over both the town's and the farm's picture.
    if (event->getActivityType() == CFarmActivitySystem::kSeasonalType)
        m_spriteBg->setPicture(fmt::format("ui_lobby_bg{}.jpg", event->getActivityFileNameSuffix()));
    else
        m_spriteBg->setPicture(lobbyType == kLobbyTown ? "ui_lobby_bg_ville.jpg" : "ui_lobby_bg_farm.jpg");

    // The list has to be ready before buildRooms. Its order is also the meaning of the index in
    // OnRoomClick, so it must not be reordered while the tiles stand.
    m_machineFIDs = CDataConfig::config()->getOpenMachineFIDs(lobbyType == kLobbyTown ? kWorldTown : kWorldHome);
    buildRooms();

    updateOrderButtonState();
    m_nodeSaleContent->setAnchorPoint({1, 0});
    const Node* saleParent = m_nodeSaleContent->getParent();
    // With the anchor at the bottom right corner, this puts the top edge 79 scaled units below the
    // parent's top. Unscaled, a parent 640 high and content 100 high give y = 640 - 79 - 100 =
    // 461. Once the offer is shown, layoutActivityIcons sets the height instead.
    m_nodeSaleContent->setPositionY(saleParent->getContentSize().height - CGameConfig::autoLength(79) -
                                    m_nodeSaleContent->getContentSize().height);
    // The cast cuts the outline to whole units: a scaled length of 1.3 becomes 1, and one below 1
    // becomes 0.
    m_labelSaleTimeLeft->setOutline({71, 26, 2}, static_cast<float>(static_cast<int>(CGameConfig::autoLength(0.5f))));
    updateIapActivityStat();
    CGameData::data()->farmSceneMark = kSceneLobby;
    schedule(&CLobbyLayer::updatePerSecond, 1.0f);
    // Run once by hand so that the countdown, the icons and the tile window are right at once, not
    // a second later. It follows buildRooms because the layout resizes the scroll view made there.
    updatePerSecond();
    addChild(CFacebookPanelLayer::createLayer());
    SNSFunction_submitLeaderboardScore("chipsboard", CGameData::data()->getCoins());
}

void CLobbyLayer::buildRooms()
{
    const CDataConfig* tables = CDataConfig::config();
    // Counts with the same test that the loop below uses to skip machines. If the two differed,
    // the container would be too wide or too narrow for its tiles.
    const auto rooms =
        std::ranges::count_if(m_machineFIDs, [tables](int fid) { return tables->checkHasMachineDataWithFID(fid); });
    const float tile = CGameConfig::autoLength(kTileWidth);
    const float step = CGameConfig::autoLength(kTileStep);
    const Size screen = CGameConfig::gameScreenSize();
    const float y = 0.55f * (screen.height - CGameConfig::autoLength(kTileHeight));
    const auto n = static_cast<float>(rooms);

    // The tiles scroll in a window between the shortcuts' column and the events' rail, so that neither covers
    // their edges; the first tile keeps its place on the screen.
    const float left = m_spriteBounsBg->getBoundingBox().right() + CGameConfig::autoLength(kRoomsWindowGap);
    Layer* container = Layer::create();
    // Room for n machines and one world tile with n gaps between them, plus 0.6 of a tile for the
    // margins. Unscaled, two machines take 234 + 3 * 390 + 2 * 20 = 1444, less the part of the
    // screen left of the window.
    container->setContentSize(
        {0.6f * tile + (n + 1) * tile + n * CGameConfig::autoLength(kTileGap) - left, screen.height});
    m_scrollView = ScrollView::create({screen.width - left, screen.height}, ScrollDirection::Horizontal, container);
    m_scrollView->setPositionX(left);
    m_nodeRoom->addChild(m_scrollView);
    spriteFrames().addSheet("lobby_ui.plist");

    const float scale = CGameConfig::isSmallDevice() ? kSmallDeviceTileScale : 1;
    int slot = 0;
    // Each call takes the next slot, so the order of calls is the order on the screen. Unscaled,
    // the tiles stand at 175.5, 585.5, 995.5 and so on from the screen's edge; taking off left
    // turns that into a place within the container.
    const auto place = [&](Node* node) {
        node->setPosition(0.45f * tile + static_cast<float>(slot++) * step - left, y);
        node->setScale(scale);
        container->addChild(node);
    };
    const auto addWorldTile = [&](int world) {
        m_worldTile = CWorldChangeLayer::create();
        m_worldTile->setWorldChangeTo(world);
        place(m_worldTile);
    };

    // In the town the tile that leads home comes before the machines; in the home farm the tile
    // that leads to town comes after them, below.
    if (m_lobbyType == kLobbyTown)
        addWorldTile(kWorldHome);
    for (size_t index = 0; index < m_machineFIDs.size(); ++index) {
        const int fid = m_machineFIDs[index];
        // A machine without data gets no tile and uses up no slot, so the row closes up without a
        // hole.
        if (!tables->checkHasMachineDataWithFID(fid))
            continue;
        CRoomLayer* room = CRoomLayer::createLayer();
        // The tag is the position in m_machineFIDs, not the slot on the screen. If the second of
        // three machines is skipped, the two tiles carry tags 0 and 2, which still find the right
        // entries in the list.
        room->setTag(static_cast<int>(index));
        room->setDelegate(this);
        room->setRoomFID(fid);
        place(room);
        m_rooms.emplace_back(room);
    }
    if (m_lobbyType == kLobbyHomeFarm)
        addWorldTile(kWorldTown);

    // Where the tiles are larger than the column leaves room for, the window starts at the first tile instead.
    const auto& tiles = container->getChildren();
    if (tiles.empty())
        return;
    // Negative when the first tile begins left of the window's margin. At -12 the tiles move 12 to
    // the right in the container, the container grows by 12 and the window starts 12 further left
    // and widens by 12. The tiles thus stay where they were on the screen and the window's right
    // edge does not move.
    const float overhang = tiles.front()->getBoundingBox().left() - CGameConfig::autoLength(kRoomsWindowGap);
    if (overhang >= 0)
        return;
    for (const auto& node : tiles)
        node->setPositionX(node->getPosition().x - overhang);
    container->setContentSize({container->getContentSize().width - overhang, screen.height});
    m_scrollView->setContainerSize(container->getContentSize());
    m_scrollView->setPositionX(left + overhang);
    m_scrollView->setContentSize({screen.width - left - overhang, screen.height});
}

// Rooms

void CLobbyLayer::OnRoomClick(CRoomLayer* /*room*/, int index)
{
    // The sign is tested first because the cast would turn a negative index into a huge one. An
    // index outside the list is ignored.
    if (index < 0 || static_cast<size_t>(index) >= m_machineFIDs.size())
        return;
    // The machine is chosen before the loading screen opens, so that the choice stands by the time
    // the next scene is made.
    CGameData::data()->setSlotMachineWithFID(m_machineFIDs[static_cast<size_t>(index)]);
    CLoadingLayer::showWithNexSceneType(kNextSceneSlotMachine);
    // The guide's step belongs to the first machine in the list, so tapping another one leaves it
    // open.
    if (index == 0)
        CGameGuideSystem::config()->completeGameGuide(kFirstRoomGuideStep);
}

void CLobbyLayer::onOrderUpdate()
{
    // Runs when the order board reports a change, since onOrder makes the lobby its delegate. The
    // shortcut's picture and the tips on the tiles are refreshed together so that they agree.
    updateOrderButtonState();
    for (CRoomLayer* room : m_rooms)
        room->updateOrderTip();
}

void CLobbyLayer::onMusicStateUpdate(bool on)
{
    // Switching on starts the lobby's track again; switching off needs nothing from this method.
    if (on)
        CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(0));
}

// Free chips

void CLobbyLayer::updatePerSecond()
{
    updateIapActivityStat();
    updateBonusTime();
    updateAttendActivityState();
    // Repeated even if the calls above changed nothing: they do not watch the two event buttons,
    // whose visibility counts for the places and the rail too.
    layoutActivityIcons();
}

void CLobbyLayer::updateBonusTime()
{
    // 64 bits: a damaged save may hold any stamp at all.
    const int64_t since = int64_t{CGameConfig::getCurrentTime()} - CGameData::data()->freeBonusTime;
    // A stamp in the future makes since negative and lands here as well, so it counts as not yet
    // ready.
    if (since < Free_Bonus_Time_Count) {
        m_canCollect = false;
        m_btnBonus->setVisible(false);
        m_labelCollectBonus->setVisible(true);
        const int64_t left = Free_Bonus_Time_Count - since;
        // Minutes and seconds: 125 seconds left read 02:05.
        m_labelCollectBonus->setText(fmt::format("{:02}:{:02}", left / kSecondsPerMinute % 60, left % 60));
        m_spriteBonusBg->setPicture("lobby_bonus_time0.png");
        return;
    }
    m_canCollect = true;
    m_btnBonus->setVisible(true);
    m_labelCollectBonus->setVisible(false);
    // Only full hours count, up to the cap: five and a half hours give 5 and
    // lobby_bonus_time5.png, twenty hours give 8.
    const int hours = std::min<int64_t>(since / kSecondsPerHour, kSparkleHours);
    m_spriteBonusBg->setPicture(fmt::format("lobby_bonus_time{}.png", hours));
    // This runs every second, so the flag keeps a new particle from being added on each tick.
    if (hours == kSparkleHours && !m_sparkleShown) {
        m_sparkleShown = true;
        GameUtils::playParticleWithFile("part_choumatixing.plist", m_spriteBonusBg->getParent(), 0,
                                        CGameConfig::autoPosition(140, 70))
            ->setTag(kSparkleTag);
    }
}

void CLobbyLayer::onCollectBouns()
{
    // Follows the flag that updateBonusTime last set, so a tap before the time is up pays nothing.
    if (!m_canCollect)
        return;
    CGameData* data = CGameData::data();
    // Must be read before the clock is reset below, since both the amount and the hour sent to
    // analytics depend on the time waited.
    const int64_t since = int64_t{CGameConfig::getCurrentTime()} - data->freeBonusTime;
    const int64_t amount = CGameData::getFreeBonusWithLevel(data->getLevel(), since);
    CDataCollectSystem::umEvent("SpecialBounsEvent",
                                fmt::format("{}Hour", std::min<int64_t>(since / kSecondsPerHour, kSparkleHours)), 1);
    // The clock goes back first, so that a second tap in the same moment finds nothing to collect.
    data->resetFreeBonusTime();
    m_canCollect = false;
    // Swaps the button for the countdown in the same moment instead of at the next tick.
    updateBonusTime();
    data->addCoinsAndCheckBet(amount);
    CGameConfig::updateCoins(true);
    m_spriteBounsBg->removeChildByTag(kCollectedMarkTag);
    // The sparkle hangs on the picture's parent, not on the picture, so it is looked up there by
    // its tag.
    if (Node* parent = m_spriteBonusBg->getParent())
        parent->removeChildByTag(kSparkleTag);
    flyChips();
    runAction(sequence(delay(kInterstitialDelay), call([] {
                           SNSFunction_showNGageIncentedInterstitialIfCan("Nice!  You got a special bonus!");
                       })));
}

void CLobbyLayer::collectDailyBouns(int64_t amount)
{
    // The caller settles the amount and whether it is due. This path leaves the free bonus and its
    // clock untouched.
    CGameData::data()->addCoinsAndCheckBet(amount);
    CGameConfig::updateCoins(true);
    flyChips();
}

void CLobbyLayer::flyChips()
{
    // Pure show: both callers have added the coins and refreshed the display before the chips fly.
    m_flyLayer->flyAnimate(kFlyChipsType, kFlyChipsCount, CGameConfig::getCoinsWorldPos());
    CGameConfig::playSoundWithName(kChipsSound);
}

// Activity icons

void CLobbyLayer::refreshActivityState()
{
    CTaskDailySystem* tasks = CTaskDailySystem::getInstance();
    const bool taskButton = tasks->getIsDisplayTaskBtn();
    m_nodeTaskContent->setVisible(taskButton);
    btn_toTask->setEnabled(taskButton);
    if (taskButton) {
        // onEnter comes here on each entry, so the former tip goes first; otherwise tips would
        // pile up on the button.
        btn_toTask->removeChild(btn_toTask->getChildByName("taskSys"));
        CTipUpdateNode* tip = CTipUpdateNode::create(
            btn_toTask, [] { return CTaskDailySystem::getInstance()->getAnyUnitIsCanCollect(); }, {60, 70}, "taskSys");
        tip->setName("taskSys");
        btn_toTask->addChild(tip);
        m_btnIapActitivy->setEnabled(false);
        m_btnIapActitivy->setVisible(false);
        m_nodeSaleContent->setVisible(false);
    } else {
        // A shown offer is always one that can be tapped.
        const bool offer = CIapActivitySystem::config()->canBuy();
        m_btnIapActitivy->setEnabled(offer);
        m_btnIapActitivy->setVisible(offer);
        m_nodeSaleContent->setVisible(offer);
    }
    // Fresh buttons on every entry, where the task group stands; the old ones make way.
    for (CActivityButton* old : {static_cast<CActivityButton*>(m_tasksActivityButton.get()),
                                 static_cast<CActivityButton*>(m_iapLotteryActivityButton.get())})
        if (old)
            old->removeFromParent();
    m_tasksActivityButton = CTasksActivityButton::create();
    m_iapLotteryActivityButton = CIapLotteryActivityButton::create();
    for (CActivityButton* button : {static_cast<CActivityButton*>(m_tasksActivityButton.get()),
                                    static_cast<CActivityButton*>(m_iapLotteryActivityButton.get())}) {
        // The horizontal place stays as set here, because layoutActivityIcons moves icons only up
        // and down. That is why onEnter calls it right after this method.
        button->setPosition(m_nodeTaskContent->getPosition());
        m_layerContainer->addChild(button);
    }
    m_nodeAttendActivity->setVisible(CAttendanceSystem::config()->isActivityValid());
}

void CLobbyLayer::updateIapActivityStat()
{
    CIapActivitySystem* offers = CIapActivitySystem::config();
    // Remembered before anything changes: an offer that appears or goes away has to move the other
    // icons, while an unchanged one needs no new layout.
    const bool wasShown = m_nodeSaleContent->isVisible();
    if (!offers->canBuy()) {
        m_nodeSaleContent->setVisible(false);
        m_btnIapActitivy->setVisible(false);
        m_labelSaleTimeLeft->setVisible(false);
        // The light and the wobble go together with the offer. The rotation is set back because
        // the action may be stopped halfway through a swing, which would leave the icon tilted.
        m_nodeSaleContent->removeChildByTag(kOfferLightTag);
        m_nodeSaleContent->stopActionByTag(kOfferWobbleTag);
        m_nodeSaleContent->setRotation(0);
        if (wasShown)
            layoutActivityIcons();
        return;
    }
    // Shown again after the task button hid it, the button must work again too.
    m_nodeSaleContent->setVisible(true);
    m_btnIapActitivy->setVisible(true);
    m_btnIapActitivy->setEnabled(true);
    m_labelSaleTimeLeft->setVisible(true);
    // The light's presence stands for both effects, so the ticks that follow do not start a second
    // light or wobble.
    if (!m_nodeSaleContent->getChildByTag(kOfferLightTag)) {
        Sprite* light = Sprite::create("sp_lightcircle.png");
        light->setScale(0.45f);
        light->setPosition(CGameConfig::autoPosition(40, 40));
        light->runAction(repeatForever(sequence(fadeOut(0.6f), fadeIn(0.6f))));
        m_nodeSaleContent->addChild(light, -1, kOfferLightTag);
        // The two turns cancel out, so the icon is upright again after each round however long it
        // repeats.
        m_nodeSaleContent->runAction(repeatForever(sequence(delay(4), rotateBy(0.15f, 10), rotateBy(0.15f, -10))),
                                     kOfferWobbleTag);
    }
    // Held at zero, so an offer just past its end does not show a negative time.
    const int64_t left = std::max<int64_t>(offers->getEndTime() - CGameConfig::getCurrentTime(), 0);
    // Below a day the clock is shown: 5025 seconds read 01:23:45. From one day up to just under
    // two it says one day, and beyond that full days are counted, so 200000 seconds give 2.
    if (left < kSecondsPerDay)
        m_labelSaleTimeLeft->setText(
            fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left / kSecondsPerMinute % 60, left % 60));
    else if (left < int64_t{2} * kSecondsPerDay)
        m_labelSaleTimeLeft->setText(CGameConfig::getLocalizedString("1 day"));
    else
        m_labelSaleTimeLeft->setText(
            GameUtils::fillText(CGameConfig::getLocalizedString("%ld days"), left / kSecondsPerDay));
    // At the end the offer system is told to reload; what it then answers to canBuy is seen on a
    // later tick.
    if (left == 0)
        offers->setNeedReload();
    if (!wasShown)
        layoutActivityIcons();
}

void CLobbyLayer::updateAttendActivityState()
{
    const CAttendanceSystem* attendance = CAttendanceSystem::config();
    const bool wasShown = m_nodeAttendActivity->isVisible();
    const bool valid = attendance->isActivityValid();
    m_nodeAttendActivity->setVisible(valid);
    // The mark for a bonus to collect matters only while the event itself is shown.
    if (valid)
        m_spriteAttendActivityTip->setVisible(attendance->isBonusReadyToCollect());
    if (wasShown != valid)
        layoutActivityIcons();
}

void CLobbyLayer::layoutActivityIcons()
{
    // The heights of the four shortcuts, from which the icons take theirs so that both columns
    // line up.
    const std::array<float, 4> anchors{m_btnOrder->getPosition().y, m_btnWarehouse->getPosition().y,
                                       m_btnFarm->getPosition().y, m_btnTown->getPosition().y};
    // The attendance's menu fills the container, so its button, not the menu, takes the shortcut's height.
    const auto& attendance = m_nodeAttendActivity->getChildren();
    Node* attendanceButton = attendance.empty() ? nullptr : attendance.front().get();
    // The offer and the task group exclude each other; past the four places an icon keeps its own.
    size_t shown = 0;
    // The order of this list is the order of the places. Hidden icons take none: with only the
    // offer and the attendance shown, the offer goes to the order button's height plus 2 and the
    // attendance's button to the warehouse's plus 4, before scaling.
    for (Node* icon :
         {static_cast<Node*>(m_iapLotteryActivityButton.get()), m_nodeSaleContent.get(), m_nodeTaskContent.get(),
          static_cast<Node*>(m_tasksActivityButton.get()), m_nodeAttendActivity.get()}) {
        if (!icon || !icon->isVisible() || shown >= anchors.size())
            continue;
        Node* placed = icon == m_nodeAttendActivity.get() ? attendanceButton : icon;
        if (placed)
            placed->setPositionY(anchors[shown] + CGameConfig::autoLength(2) * static_cast<float>(shown + 1));
        ++shown;
    }
    // Comes last because the rail is measured from the pictures where they now stand.
    layoutActivityRail();
}

void CLobbyLayer::layoutActivityRail()
{
    // Around the shown events' pictures, and the offer's time left below its own.
    float top = 0;
    float bottom = 0;
    bool any = false;
    // Widens the span to take in one picture. The first one sets both ends, since starting from
    // zero would stretch the span to the window's edge. Boxes are taken in world coordinates
    // because the pictures have different parents.
    const auto include = [&](Node* icon, Node* picture, float below) {
        if (!icon->isVisible() || !picture || !picture->isVisible())
            return;
        const Rect box = picture->getWorldBoundingBox();
        top = any ? std::max(top, box.top()) : box.top();
        bottom = any ? std::min(bottom, box.bottom() - below) : box.bottom() - below;
        any = true;
    };
    include(m_nodeSaleContent, m_btnIapActitivy, CGameConfig::autoLength(kSaleLabelRoom));
    include(m_nodeTaskContent, btn_toTask, 0);
    for (CActivityButton* button : {static_cast<CActivityButton*>(m_iapLotteryActivityButton.get()),
                                    static_cast<CActivityButton*>(m_tasksActivityButton.get())})
        if (button)
            include(button, button->getMenuItem(), 0);
    const auto& attendance = m_nodeAttendActivity->getChildren();
    include(m_nodeAttendActivity, attendance.empty() ? nullptr : attendance.front().get(), 0);
    m_spriteActivityRail->setVisible(any);
    // Called before the early return, so that the tiles get the full width back once the last
    // event is gone, and after setVisible, which it reads.
    fitRoomsWindow();
    if (!any)
        return;
    const float margin = CGameConfig::autoLength(kRailMargin);
    const Node* parent = m_spriteActivityRail->getParent();
    // The span is turned into the rail's own parent's coordinates. Pictures reaching from 120 to
    // 380 with a scaled margin of 10 give 110 to 390 there if the parent is neither moved nor
    // scaled: height 280, middle 250.
    const Vec2 low = parent->convertToNodeSpace({0, bottom - margin});
    const Vec2 high = parent->convertToNodeSpace({0, top + margin});
    Size size = m_spriteActivityRail->getContentSize();
    size.height = high.y - low.y;
    m_spriteActivityRail->setContentSize(size);
    m_spriteActivityRail->setPositionY((low.y + high.y) / 2);
}

void CLobbyLayer::fitRoomsWindow()
{
    // Before buildRooms has run there is no window to fit.
    if (!m_scrollView)
        return;
    // The window ends at the rail whenever an event stands on it.
    bool events = m_spriteActivityRail->isVisible();
    for (const Node* button : {static_cast<const Node*>(m_tasksActivityButton.get()),
                               static_cast<const Node*>(m_iapLotteryActivityButton.get())})
        events = events || (button && button->isVisible());
    const Node* railParent = m_spriteActivityRail->getParent();
    const float rail = railParent->convertToWorldSpace({m_spriteActivityRail->getBoundingBox().left(), 0}).x -
                       CGameConfig::autoLength(kRailGap);
    const Node* roomParent = m_scrollView->getParent();
    // The rail's edge is worked out in world coordinates and brought into those of the scroll
    // view's parent, where the window's own position is given.
    const float right = events ? roomParent->convertToNodeSpace({rail, 0}).x : CGameConfig::gameScreenSize().width;
    // The width never falls below zero, even if the rail should lie left of the window's start. A
    // window at 100 with its right end at 900 becomes 800 wide.
    const Size view{std::max(0.0f, right - m_scrollView->getPosition().x), m_scrollView->getContentSize().height};
    // The layout repeats every second and mostly finds the same width; leaving here spares the row
    // a resize and a new offset, even while it is being scrolled.
    if (view.width == m_scrollView->getContentSize().width)
        return;
    m_scrollView->setContentSize(view);
    m_scrollView->setOffset(m_scrollView->getOffset());
}

void CLobbyLayer::updateOrderButtonState()
{
    const COrderSystem* orders = COrderSystem::config();
    const bool ready = orders->hasCompleteOrder() || orders->isCompleteAllOrder();
    GameUtils::setButtonSelectImage(m_btnOrder, ready ? "lobby_btn_orders.png" : "lobby_orders_tip.png",
                                    GameUtils::kButtonShrinks);
}

// Entry

void CLobbyLayer::onEnter()
{
    TouchBlockLayer::onEnter();
    CGameConfig::playMusicWithName(CGameConfig::getBackMusicFile(0));
    // Creates the event buttons that the next line places, so the two cannot change places.
    refreshActivityState();
    layoutActivityIcons();
    runAction(sequence(delay(kEntryDelay), call(Callback(this, [this] { onEnterDidFinish(); }))));
}

void CLobbyLayer::onExit()
{
    CGameConfig::stopMusic();
    TouchBlockLayer::onExit();
}

void CLobbyLayer::onEnterDidFinish()
{
    CGameGuideSystem* guide = CGameGuideSystem::config();
    // The first step points at the first tile's play button, so without tiles there is nothing to
    // guide to.
    if (!m_rooms.empty())
        guide->checkForAddGameGuide(kFirstRoomGuideStep, m_rooms.front()->getPlayButton(), this);
    guide->beginRepeatCheck(m_btnFarm, false);
    checkForShowDialog();
    CTaskDailySystem* tasks = CTaskDailySystem::getInstance();
    // Asked after checkForShowDialog and apart from it, so a reward is shown even if another
    // dialog has just opened. It is marked as shown before it opens.
    if (tasks->getIsDisplayDialogTaskReward()) {
        log::info("the seven-day tasks have a reward to show");
        tasks->setPopedDialogTaskReward();
        CDialogTaskReward::showDialogReward();
    }
}

bool CLobbyLayer::checkForLoginDialog()
{
    if (CGameData::data()->getLevel() < kLoginPromptLevel)
        return false;
    // The prompts themselves decide when they may show again.
    int type = 0;
    if (CFBSystem::isLogin()) {
        if (CLoginDialog::isFinishedDialogCanShow())
            type = CLoginDialog::kCongratulation;
    } else if (CLoginDialog::isFirstDialogCanShow()) {
        type = CLoginDialog::kInvitation;
    }
    if (type == 0)
        return false;
    CLoginDialog* dialog = CLoginDialog::create();
    dialog->setLoginDialogType(type);
    dialog->show(this);
    return true;
}

/// Answers whether the notice of the update's bonus is shown, or is due and waits to be.
bool CLobbyLayer::showUpdateBonusTip()
{
    const auto cloudMayAsk = [] { return UserDocumentManager::getInstance()->mayAskPlayer(); };
    CUpdateBonusSystem* bonus = CUpdateBonusSystem::config();
    // As long as the cloud save has no question for the player, the notice can go out at once, and
    // its own check decides whether it does.
    if (!cloudMayAsk())
        return bonus->showUpdateBonusTipIfNeeded();
    if (!bonus->isUpdateBonusTipDue())
        return false;
    // The host shows one alert at a time and the answer goes to the latest: shown now, the notice would take the place
    // of the cloud save's question. It comes once the cloud save has asked and been answered.
    schedule(kUpdateBonusTipTimer, Timing(), [this, cloudMayAsk](float) {
        if (cloudMayAsk())
            return;
        // The timer ends itself before the notice is asked for, so one wait leads to one attempt.
        unschedule(kUpdateBonusTipTimer);
        CUpdateBonusSystem::config()->showUpdateBonusTipIfNeeded();
    });
    // True although nothing is on the screen yet: checkForShowDialog then stops, and no offer or
    // event popup opens in front of the waiting notice.
    return true;
}

void CLobbyLayer::checkForShowDialog()
{
    const CGameData* data = CGameData::data();
    // At level 1 the gift, login prompt, update notice and offer are all passed over, and the
    // checks begin with the ship.
    if (data->getLevel() > 1) {
        bool shown = false;
        if (CDailyLoginSystem::config()->getDLDataProperty("isClollectedReward") == 0) {
            CDailyLoginLayer* gift = CDailyLoginLayer::create();
            gift->setLobby(this);
            gift->show(this);
            shown = true;
        } else {
            shown = checkForLoginDialog();
        }
        // The notice is asked for first on purpose. With the operands swapped, a gift or login
        // prompt already shown would end the test early and the notice would be neither shown nor
        // scheduled.
        if (showUpdateBonusTip() || shown)
            return;
        if (CIapActivitySystem::config()->canAutoPopup()) {
            CIapActivityLayer::create()->show(this);
            return;
        }
    }

    // From here on each popup returns after opening, so the order of the checks is their priority
    // and at most one of them appears per entry.
    CLimitedOrderSystem* ship = CLimitedOrderSystem::config();
    if (ship->isOldUser() && ship->isShowNewLimitedOrderAlert() == 0) {
        CLimitedOrderAlertLayer::popLayer(ship->isOpenOldLimitedOrder());
        return;
    }
    if (ship->isOpenLimitedOrder() && !ship->isCompleteAllOrders()) {
        // In the last day the warning goes ahead of the ship's news.
        if (ship->getEndOrdersTime() - CGameConfig::getCurrentTime() <= kSecondsPerDay &&
            ship->isShowRemainTimeAlert() == 0) {
            CDialogAlertLayer* alert = CDialogAlertLayer::popLayer(
                "limitedorder_title.png",
                CGameConfig::getLocalizedString("When the ship leaves you’ll lose all your submitted goods and unused "
                                                "wheel spins. Time is running out so you’d better hurry!"));
            // The warning is recorded when the player confirms it, not when it opens.
            alert->setOnOKCallFunc([] { CLimitedOrderSystem::config()->setHasShowRemainTimeAlert(); });
            return;
        }
        if (ship->isShowNews() == 0) {
            CLimitedOrderNewsLayer::popLayer();
            return;
        }
    }
    const CTasksActivitySystem* tasks = CTasksActivitySystem::config();
    if (tasks->activityIsCanOpen() || tasks->IsCanAlertActivityEnd()) {
        CTasksActivityDescLayer::popLayer();
        return;
    }
    if (data->getLevel() >= kPromotionLevel)
        CGameConfig::showPromotionsAD();
}

// Buttons

void CLobbyLayer::onOrder()
{
    COrdersLayer* board = COrdersLayer::create();
    // Makes the lobby the one told of changes on the board; onOrderUpdate then refreshes the
    // shortcut and the tiles.
    board->setOrderLayerDelegate(this);
    director().getRunningScene()->addChild(board);
}
void CLobbyLayer::onWarehouse() { director().getRunningScene()->addChild(CWarehouseLayer::create()); }
void CLobbyLayer::onFarm() { CLoadingLayer::showWithNexSceneType(kNextSceneFarm); }

void CLobbyLayer::onTown()
{
    CGameData* data = CGameData::data();
    // Three cases in turn: below the opening level the station's own check takes over, an opened
    // town is loaded, and otherwise a dialog names the price and leads to onOpenTown.
    if (data->getLevel() < train_station::kOpeningLevel) {
        train_station::checkOpen();
        return;
    }
    if (data->getVilleIsOpened()) {
        CLoadingLayer::showWithNexSceneType(kNextSceneTown);
        return;
    }
    const auto localized = CGameConfig::getLocalizedString;
    const std::string notice =
        localized(fmt::sprintf("%s %s %s", localized("Unlock"), localized("train station"), localized("with coins.")));
    CResDialogLayer::showDialog(notice, {{kResTypeFarmCoins, kTownPriceInNotice}}, {},
                                Callback(this, [this] { onOpenTown(); }));
}

void CLobbyLayer::onOpenTown() { train_station::onOpenTown(); }
void CLobbyLayer::onOpenTownUseGems() { train_station::onOpenTownUseGems(); }

void CLobbyLayer::onIapActitivy()
{
    // Asked again at the tap, because the icon is refreshed once a second and the offer may have
    // ended since.
    if (CIapActivitySystem::config()->canBuy())
        CIapActivityLayer::create()->show(nullptr);
}

void CLobbyLayer::onToTaskCall()
{
    log::info("----toTaskLayer---");
    CTaskDailyLayer::showTaskDailyLayer();
}

void CLobbyLayer::onAttendActivity() { CAttendanceLayer::create()->show(nullptr); }
void CLobbyLayer::onDebugSetting() { director().getRunningScene()->addChild(CDebugSettingLayer::createLayer()); }
