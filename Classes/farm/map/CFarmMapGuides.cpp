/*
 * Decides what takes the player's attention once the farm map is ready. onInitLayerComplete marks
 * the map as loaded and hands over to runPostLoadBranches, which tries its cases in order of
 * priority and stops at the first that claims the screen: star level-ups, then a building
 * requested through the daily tasks, then guide steps, with the ship's reminders last. Several
 * cases only start a map move and leave the rest to a callback, which opens a dialog or gives
 * touch back. Guide progress is kept in CGameGuideSystem and asked for by step number.
 */
#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "farm/guide/CFarmGuideLayers.h"
#include "farm/map/CFarmMap.h"
#include "farm/objects/CFarmBuilding.h"
#include "farm/scene/CFarmLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CDialogAlertLayer.h"
#include "ui/dialogs/CDialogIntroductionLayer.h"
#include "ui/guide/CGameGuideSystem.h"

#include <algorithm>

// What the farm shows the player once it has loaded: star level-ups, the guide's next step and the ship's reminders.

using namespace engine;
using namespace engine::action;

namespace {
// Seconds given to one level-up, including the 1 s map move that comes before its transition.
constexpr float kStarLevelupInterval = 4.0f;
constexpr int kFirstMachine = 4;
constexpr int kPlayerShop = 24;
constexpr int kWharf = 42;
constexpr int kTrainStation = 64;
constexpr int kMine = 89;

CGameGuideSystem* guide() { return CGameGuideSystem::config(); }

bool anyOpen(std::initializer_list<int> steps)
{
    return std::ranges::any_of(steps, [](int step) { return guide()->isOpen(step); });
}
} // namespace

void CFarmMap::popMachineGuideLayer()
{
    openMapTouch();
    CFarmMachineGuideLayer::popLayer();
}

// Puts a gems button on the map while step 29 is open and the first machine is still being built.
// Calling it again replaces the old button, so there is at most one.
void CFarmMap::checkGameGuidePresentedGems()
{
    auto* building = dynamic_cast<CFarmBuilding*>(getFarmObject(kFirstMachine));
    if (!guide()->isOpen(29) || !building || building->getBuildingStatus() != kBuildingStatusBuilding)
        return;
    if (m_presentedGems)
        m_presentedGems->removeFromParent();
    MenuItem* item = MenuItem::create("menu_gems_icon_1.png");
    GameUtils::setButtonSelectImage(item);
    item->setPosition(CGameConfig::autoPosition(200, 100));
    item->onTap(this, &CFarmMap::onClickPresentedGems);
    m_presentedGems = item;
    addChild(item, 1);
    guide()->checkForAddGameGuide(29, item, nullptr);
}

void CFarmMap::onClickPresentedGems()
{
    guide()->completeGameGuide(29);
    // The building and its progress bar are looked up at the time of the tap, since either may be
    // missing by then; step 29 is completed all the same.
    if (auto* building = dynamic_cast<CFarmBuilding*>(getFarmObject(kFirstMachine)))
        if (CFarmBuildingProgressBar* bar = building->getProgressBar())
            bar->checkForAddGameGuide();
    if (m_presentedGems)
        m_presentedGems->removeFromParent();
    // Cleared so that a later checkGameGuidePresentedGems does not try to remove the same button
    // again.
    m_presentedGems = nullptr;
}

void CFarmMap::onInitLayerComplete(float /*seconds*/)
{
    m_initComplete = true;
    // Touch opens before the branches run because runStarLevelup closes it for its moves; in the
    // other order a level-up would play with touch open.
    if (!anyOpen({41, 42, 46, 47}))
        openMapTouch();
    runPostLoadBranches();
}

// Returns true when a case has claimed the screen, and false when only the ship's reminders were
// left to try.
bool CFarmMap::runPostLoadBranches()
{
    CFarmBuildSystem* builds = CFarmBuildSystem::config();
    for (const Ref<Node>& node : m_sortedObjects) {
        auto* building = dynamic_cast<CFarmBuilding*>(node.get());
        if (!building || !builds->getIsNeedPlayStarLevelLevelup(building->getType()))
            continue;
        // A building that has not loaded loses its flag instead of joining the queue, so its
        // level-up is skipped rather than held over.
        if (building->getIsLoadComplete())
            m_starLevelupQueue.push_back(building->getType());
        else
            builds->setIsNeedPlayStarLevelLevelup(building->getType(), false);
    }
    if (!m_starLevelupQueue.empty()) {
        runStarLevelup();
        return true;
    }

    CTaskDailySystem* tasks = CTaskDailySystem::getInstance();
    // -1 stands for no request. Writing it back uses the request up; otherwise the next call would
    // stop here again and the later cases would never get a turn.
    if (tasks && tasks->getBuildType() != -1) {
        moveToTargetObject(tasks->getBuildType(), 1.0f);
        tasks->setBuildType(-1);
        return true;
    }

    if (auto* machine = dynamic_cast<CFarmBuilding*>(getFarmObject(kFirstMachine))) {
        if (machine->getBuildingStatus() == kBuildingStatusWasteland) {
            guide()->checkForAddGameGuide(13, machine, CFarmLayer::getInstance());
            // The check above need not leave step 13 open, so it is asked again; if it is closed,
            // the later cases still get their turn.
            if (guide()->isOpen(13))
                return true;
        } else if (machine->getBuildingStatus() == kBuildingStatusOpen && guide()->isOpen(43)) {
            moveToTargetObject(kFirstMachine, 0.5f, Callback(this, &CFarmMap::popMachineGuideLayer));
            return true;
        }
    }

    if (guide()->isOpen(21)) {
        moveToTargetObject(kMine, 1.0f);
        return true;
    }
    if (guide()->isOpen(35)) {
        moveToTargetObject(kPlayerShop, 1.0f, Callback(this, &CFarmMap::onMapMoveComplete));
        return true;
    }
    if (guide()->isOpen(38)) {
        moveToTargetObject(kWharf, 1.5f, Callback(this, &CFarmMap::onMapMoveComplete));
        return true;
    }
    const auto localized = CGameConfig::getLocalizedString;
    const std::string trainText = localized("The train to Duskmere Town is now operational and can be accessed via the "
                                            "train station in the lower portion of the map.");
    if (isHomeFarm() && guide()->checkForAddGameGuide(45, nullptr, nullptr)) {
        // Showing the dialog for step 45 closes 44 as well, so a player who can already ride is
        // not told afterwards to reach level 105.
        guide()->completeGameGuide(44);
        CDialogIntroductionLayer::popLayer("gameguide_icon_trainstation.png", trainText,
                                           Callback(this, &CFarmMap::completeFarmVilleGameGuide, 45), 2);
        return true;
    }
    if (isHomeFarm() && guide()->checkForAddGameGuide(44, nullptr, nullptr)) {
        CDialogIntroductionLayer::popLayer(
            "gameguide_icon_trainstation.png",
            localized("The train to Duskmere Town is now operational and can be accessed via the train station in the "
                      "lower portion of the map. However, you’ll have to reach level 105 first!"),
            Callback(this, &CFarmMap::completeFarmVilleGameGuide, 44), 2);
        return true;
    }
    showShipReminders();
    return false;
}

// Opens at most one dialog per call. While the new-order alert is due it comes alone, and the time
// warning and the news wait for a later call.
void CFarmMap::showShipReminders()
{
    CLimitedOrderSystem* ships = CLimitedOrderSystem::config();
    if (ships->isOldUser() && !ships->isShowNewLimitedOrderAlert()) {
        CLimitedOrderAlertLayer::popLayer(ships->isOpenOldLimitedOrder());
        return;
    }
    if (!ships->isOpenLimitedOrder() || ships->isCompleteAllOrders())
        return;
    // With 80,000 s left the warning is due; with 90,000 s it is not, and the news may show
    // instead. Once the warning has been confirmed, the last day also falls through to the news.
    if (ships->getEndOrdersTime() - CGameConfig::getCurrentTime() <= kSecondsPerDay &&
        !ships->isShowRemainTimeAlert()) {
        CDialogAlertLayer* alert = CDialogAlertLayer::popLayer(
            "limitedorder_title.png", CGameConfig::getLocalizedString(
                                          "When the ship leaves you’ll lose all your submitted goods and unused wheel "
                                          "spins. Time is running out so you’d better hurry!"));
        // The flag is set by the OK button, not on opening, so an unconfirmed warning stays due.
        alert->setOnOKCallFunc([] { CLimitedOrderSystem::config()->setHasShowRemainTimeAlert(); });
    } else if (!ships->isShowNews()) {
        CLimitedOrderNewsLayer::popLayer();
    }
}

void CFarmMap::onMapMoveComplete()
{
    openMapTouch();
    if (CFarmObject* shop = getFarmObject(kPlayerShop))
        guide()->checkForAddGameGuide(35, shop, CFarmLayer::getInstance());
}

// Runs when a train dialog closes. Step 44 is completed here if its own dialog was shown; for 45
// that happened before the dialog opened, so only the move is left.
void CFarmMap::completeFarmVilleGameGuide(int step)
{
    if (step == 44)
        guide()->completeGameGuide(44);
    moveToTargetObject(kTrainStation, 1.0f, Callback(this, &CFarmMap::onMapMoveComplete));
}

// Plays one queued level-up and schedules itself for the next. Three queued buildings start at 0,
// 4 and 8 s, and touch opens again at 12 s.
void CFarmMap::runStarLevelup(float /*seconds*/)
{
    if (m_starLevelupQueue.empty())
        return;
    const int fid = m_starLevelupQueue.front();
    // The entry leaves the queue before it is checked, so a building that no longer qualifies
    // cannot block those behind it; it still uses up its interval.
    m_starLevelupQueue.erase(m_starLevelupQueue.begin());
    auto* leveled = dynamic_cast<CFarmObjectLeveled*>(getFarmObject(fid));
    if (leveled && CFarmBuildSystem::config()->getIsNeedPlayStarLevelLevelup(fid)) {
        const Size window = director().getWindowSize();
        const Vec2 offset =
            Vec2{window.width * 0.5f, window.height * 0.25f} * m_scrollMap->getZoomScale() - leveled->getPosition();
        // Held weakly because the building may be removed during the one-second move; the
        // transition is then skipped.
        Weak<CFarmObjectLeveled> target = leveled;
        m_scrollMap->setContentOffsetInDuration(offset, 1.0f, [target] {
            if (CFarmObjectLeveled* object = target.get())
                object->runChangeStatusTransition();
        });
        // A finger landing on the scroll map drops the running offset tween together with its
        // callback, and the transition would never start.
        setMapTouchEnabled(false);
    }
    if (!m_starLevelupQueue.empty())
        scheduleOnce(&CFarmMap::runStarLevelup, kStarLevelupInterval);
    else
        runAction(sequence(delay(kStarLevelupInterval), call(this, &CFarmMap::openMapTouch)));
}
