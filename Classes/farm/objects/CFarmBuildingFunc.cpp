/*
 * Runs the wharf, airport and train station, each either still for sale or a door to its feature.
 * A tap reaches executeFunc, which opens the feature, offers it for coins or reports the level
 * still needed. Confirming the coin dialog leads to onOpen, which takes the coins or hands a
 * shortfall to a gem dialog and onOpenUseGems. Both paths pay, record the unlock and then start
 * the transition, whose midpoint changes the building's look and whose end arrives through
 * animationEnded. m_ready is false for the length of that transition and holds off taps and
 * confirmations.
 */
#include "farm/objects/CFarmBuildingFunc.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "events/plane/CAdvancedLimitedOrderLayer.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTopZ = std::numeric_limits<int>::max();
constexpr int kStationZ = 9999;
constexpr float kTransitionMidway = 0.5f;
constexpr int kStationGuideStep = 45;
constexpr int kShipGuideDoneStep = 52;

// unlockOf picks these rows by position, so their order and its indices must change together. The
// wharf, for instance, takes level 7 and 1000 coins; the last string goes along as the reason when
// gems are spent.
constexpr CFarmBuildingFunc::Unlock kUnlocks[] = {
    {"wharf", 7, 1000, "GemsBuildingWharf"},
    {"airport", 19, 5000, "GemsBuildingAirport"},
    {"train station", 105, 20000, "GemsBuildingTrainStation"},
};

bool onHomeFarm()
{
    // With no map present the answer is true, so the station's guide step then behaves as on the
    // home farm.
    const CFarmMap* map = CFarmMap::getInstance();
    return !map || map->isHomeFarm();
}
} // namespace

// Null marks a type that is not sold here. create refuses such an object, which is why the other
// methods dereference the result without a check.
const CFarmBuildingFunc::Unlock* CFarmBuildingFunc::unlockOf(int type)
{
    switch (type) {
    case kWharf: return &kUnlocks[0];
    case kAirport: return &kUnlocks[1];
    case kTrainStation: return &kUnlocks[2];
    default: return nullptr;
    }
}

CFarmBuildingFunc* CFarmBuildingFunc::create(const Record& mapInfo)
{
    Ref<CFarmBuildingFunc> object = engine::create<CFarmBuildingFunc>();
    return object->initWithMapInfo(mapInfo) && unlockOf(object->getType()) ? object.get() : nullptr;
}

// Asks the system that owns the feature on each call. No copy is kept in this class, so there is
// none to bring up to date after a purchase.
bool CFarmBuildingFunc::isFeatureOpen() const
{
    switch (getType()) {
    case kWharf: return CLimitedOrderSystem::config()->isOpenLimitedOrder();
    case kAirport: return CAdvancedLimitedOrderSystem::config()->isOpenLimitedOrder();
    case kTrainStation: return CGameData::data()->getVilleIsOpened();
    default: return false;
    }
}

bool CFarmBuildingFunc::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    const Size size = getContentSize();
    if (getType() == kWharf && !isFeatureOpen()) {
        // Offsets are shares of the picture size, counted from the node's origin: at a width of
        // 200 this sign stands 24 to the left.
        m_closedSign = Sprite::create("farm_map_wharfclosed.png");
        m_closedSign->setPosition({-0.12f * size.width, 0.17f * size.height});
        addChild(m_closedSign);
    } else if (getType() == kAirport) {
        // The airport has no closed sign; its two states are two different pictures.
        refreshBuilding();
    } else if (getType() == kTrainStation) {
        if (!isFeatureOpen()) {
            m_closedSign = Sprite::create("farm_map_trainstationclosed.png");
            m_closedSign->setPosition({-0.68f * size.width, -0.176f * size.height});
            addChild(m_closedSign, kTopZ);
        }
        // Offered only where executeFunc will also complete it, since both ask onHomeFarm.
        if (onHomeFarm())
            CGameGuideSystem::config()->checkForAddGameGuide(kStationGuideStep, this,
                                                             CGameConfig::autoPosition(-20, 180));
    }
    // Registered for each type; refreshBuilding returns at once unless this is the airport.
    notifications().addObserver(this, "advancedLimitedOrderOpen", &CFarmBuildingFunc::refreshBuilding);
    return true;
}

void CFarmBuildingFunc::onEnter()
{
    // The base class applies the zOrder of the map entry, so the station's own value has to be set
    // afterwards to win.
    CFarmObject::onEnter();
    if (getType() == kTrainStation)
        setZOrder(kStationZ);
}

void CFarmBuildingFunc::refreshBuilding()
{
    if (getType() != kAirport || !getSprite())
        return;
    getSprite()->setPicture(CAdvancedLimitedOrderSystem::config()->isOpenLimitedOrder() ? "farm_airport.png"
                                                                                        : "farm_airport_building.png");
}

void CFarmBuildingFunc::executeFunc(Vec2 /*point*/)
{
    // The unlock is recorded before the transition plays, so without this check a tap during the
    // show would already enter the feature.
    if (!m_ready)
        return;
    CGameGuideSystem* guide = CGameGuideSystem::config();
    if (getType() == kTrainStation && onHomeFarm())
        guide->completeGameGuide(kStationGuideStep);
    const Unlock& unlock = *unlockOf(getType());
    const auto localized = CGameConfig::getLocalizedString;
    if (isFeatureOpen()) {
        // For a wharf not yet bought, level 6 ends in the alert below and level 7 in the purchase
        // dialog.
        openFeature();
    } else if (CGameData::data()->getLevel() >= unlock.level) {
        const std::string title =
            fmt::sprintf("%s %s %s", localized("Unlock"), localized(unlock.name), localized("with coins."));
        // No balance is checked at this point; onOpen does that once the player confirms.
        CResDialogLayer::showDialog({kResTypeFarmCoins, unlock.price}, {}, Callback(this, &CFarmBuildingFunc::onOpen),
                                    false, localized(unlock.name))
            ->setDialogTipTxt(title);
    } else if (CFarmMap* map = CFarmMap::getInstance()) {
        // The alert appears at the object the map holds for this type, or at this one if the map
        // returns none.
        const CFarmObject* same = map->getFarmObject(getType());
        CFarmAlertInfo::show(map->getContainer(), same ? same->getPosition() : getPosition(),
                             GameUtils::fillText(localized("Unlocks at level %i"), unlock.level));
    }
    // These steps count as done after a tap that got past the m_ready check, whether it opened the
    // feature, the dialog or the alert.
    if (getType() == kWharf)
        guide->completeGameGuide(38);
    else if (getType() == kAirport)
        guide->completeGameGuide(53);
}

void CFarmBuildingFunc::openFeature()
{
    switch (getType()) {
    case kWharf:
        // Until this guide step is done, the ship orders are entered through the guide layer.
        if (CGameGuideSystem::config()->getGameGuideStatusWithFID(kShipGuideDoneStep) == kGuideDone)
            CLimitedOrderLayer::popLayer();
        else
            CLimitedOrderGuideLayer::popLayer();
        break;
    case kAirport: CAdvancedLimitedOrderLayer::popLayer(); break;
    case kTrainStation:
        // The station works both ways: from the home farm to the town, from another farm back
        // home. Without a map nothing is loaded.
        if (const CFarmMap* map = CFarmMap::getInstance())
            CLoadingLayer::showWithNexSceneType(map->isHomeFarm() ? kNextSceneTown : kNextSceneFarm);
        break;
    default: break;
    }
}

void CFarmBuildingFunc::onOpen()
{
    // A second confirmation, from a dialog opened twice, finds the feature paid for.
    if (isFeatureOpen() || !m_ready)
        return;
    const Unlock& unlock = *unlockOf(getType());
    CGameData* data = CGameData::data();
    if (data->hasFarmCoins(unlock.price, false)) {
        data->addFarmCoins(-unlock.price);
        CGameConfig::updateFarmCoins(true);
        // Must come before the transition, whose midpoint picks the airport's picture from the
        // recorded state.
        recordUnlock();
        runChangeStatusTransition();
        return;
    }
    // Only the gap is priced in gems: with a price of 5000 and 3200 coins in hand, that is 1800.
    const int64_t missing = unlock.price - data->getFarmCoins();
    const int gems = CGameConfig::getCostGemsWithFarmCoins(missing);
    const auto localized = CGameConfig::getLocalizedString;
    const std::string text = GameUtils::fillText(
        localized("Sorry, but you don’t have enough coins. You can unlock the %s using gems instead."),
        localized(unlock.name));
    CResDialogLayer::showDialog(text, {{kResTypeFarmCoins, missing}}, {kResTypeGems, gems},
                                Callback(this, &CFarmBuildingFunc::onOpenUseGems));
}

void CFarmBuildingFunc::onOpenUseGems()
{
    if (isFeatureOpen() || !m_ready)
        return;
    const Unlock& unlock = *unlockOf(getType());
    CGameData* data = CGameData::data();
    // Worked out afresh, as the balance may have moved while the dialog was open. The floor of 0
    // covers a balance that has since reached the price.
    const int gems = CGameConfig::getCostGemsWithFarmCoins(std::max<int64_t>(0, unlock.price - data->getFarmCoins()));
    if (!data->hasGems(gems, true))
        return;
    data->addGems(-gems, unlock.gemReason);
    CGameConfig::updateGems(true);
    // Takes what the player has, up to the price: 3200 of 5000 when gems covered the rest, and
    // exactly 5000 from a larger balance. The gem cost has to be computed before this line lowers
    // the balance.
    data->addFarmCoins(-std::min<int64_t>(unlock.price, data->getFarmCoins()));
    CGameConfig::updateFarmCoins(true);
    recordUnlock();
    runChangeStatusTransition();
}

void CFarmBuildingFunc::recordUnlock()
{
    // The feature is opened with the payment, so that nothing between here and the end of the show can lose it.
    switch (getType()) {
    case kWharf: {
        CLimitedOrderSystem* ships = CLimitedOrderSystem::config();
        // The save comes last, so that it includes both the refreshed system and the arrived ship.
        ships->refreshSystem();
        ships->setIsArrived(1);
        CGameData::saveGameData();
        break;
    }
    case kAirport: {
        CAdvancedLimitedOrderSystem* planes = CAdvancedLimitedOrderSystem::config();
        // Orders have to exist before they can be started, and the save follows both.
        planes->createOrders();
        planes->beginOrdersNow();
        CGameData::saveGameData();
        break;
    }
    case kTrainStation: CGameData::data()->setVilleIsOpened(true); break;
    default: break;
    }
}

void CFarmBuildingFunc::runChangeStatusTransition()
{
    // Stays false until onChangeStatusTransitionComplete; if the animation never reported its end,
    // the building would ignore taps.
    m_ready = false;
    // The wharf goes straight on to its guide layer, so the map is kept still until then.
    if (getType() == kWharf)
        if (CFarmMap* map = CFarmMap::getInstance())
            map->setMapTouchEnabled(false);
    if (m_transitionNode)
        m_transitionNode->removeFromParent();
    const Vec2 at = getType() == kTrainStation ? Vec2{0, 0.2f * getContentSize().height} : Vec2{};
    m_transitionNode = GameUtils::createAnimWithFile("farm_building_transition.ani", this, kTopZ, at);
    m_transitionNode->setDelegate(this);
    m_transitionNode->playAnimation("Animation0");
    // Half a second in, the look changes underneath the running effect.
    scheduleOnce(&CFarmBuildingFunc::onChangeStatusTransition, kTransitionMidway);
}

void CFarmBuildingFunc::onChangeStatusTransition(float /*seconds*/)
{
    if (getType() == kAirport)
        refreshBuilding();
    else if (m_closedSign)
        m_closedSign->setVisible(false);
    // At a height of 300 the particles burst 90 above the origin for the station and 60 for the
    // others.
    const float share = getType() == kTrainStation ? 0.3f : 0.2f;
    const Vec2 at{0, share * getContentSize().height};
    GameUtils::playParticleWithFile("part_farmbuild_1.plist", this, kTopZ, at);
    GameUtils::playParticleWithFile("part_farmbuild_2.plist", this, kTopZ, at);
}

void CFarmBuildingFunc::animationEnded(neanim::NEAnimNode* node, std::string_view animationName)
{
    // Both node and name must match, so the end of another animation cannot finish the purchase
    // early.
    if (node == m_transitionNode.get() && animationName == "Animation0")
        onChangeStatusTransitionComplete();
}

void CFarmBuildingFunc::onChangeStatusTransitionComplete()
{
    m_ready = true;
    if (getType() == kWharf) {
        CLimitedOrderGuideLayer::popLayer();
        if (CFarmMap* map = CFarmMap::getInstance())
            map->setMapTouchEnabled(true);
    }
}
