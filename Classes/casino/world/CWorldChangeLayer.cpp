/*
 * Turns a tap on the tile into a change of world, or into a dialog that says what is still needed.
 * The touch handlers tell a tap from a drag and start changeWorld after a short delay; changeWorld
 * checks the player's level and the station before it loads the lobby of the target world. The
 * dialogs call back into the static purchase methods, which only open the town, so the player has
 * to tap the tile again to travel.
 */
#include "casino/world/CWorldChangeLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CDialogIntroductionLayer.h"
#include "ui/dialogs/CResDialogLayer.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSwitchDelay = 0.2f;
constexpr float kCoolDown = 0.5f;
constexpr std::string_view kStationName = "train station";

Action* swing(float by)
{
    const float length = CGameConfig::autoLength(by);
    // The two moves cancel out, so each two-second round ends where it began; a negative distance
    // swings to the left first.
    return repeatForever(sequence(easeInOut(moveBy(1, {length, 0}), 1.5f), easeInOut(moveBy(1, {-length, 0}), 1.5f)));
}
} // namespace

CWorldChangeLayer::CWorldChangeLayer()
{
    addChild(CGameConfig::createNode("ccb/world_change_layer.ccbi", this));
    setTouchEnabled(true);
    // Touches on the tile also go on to what lies behind it, so a drag that starts here is not
    // lost to other nodes.
    setSwallowsTouches(false);
}

void CWorldChangeLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.member("m_spriteToFarm", m_spriteToFarm);
    scene.member("m_spriteToTown", m_spriteToTown);
}

void CWorldChangeLayer::setWorldChangeTo(int world)
{
    m_target = world;
    // For any other value the target is stored but the picture and arrows stay as they were.
    if (world != kWorldFarm && world != kWorldTown)
        return;
    const bool toTown = world == kWorldTown;
    m_nodeIcon->removeAllChildren();
    Sprite* page = Sprite::create(toTown ? "page_to_town.png" : "page_to_farm.png");
    page->setAnchorPoint({0.5f, 0.5f});
    m_nodeIcon->addChild(page);
    m_spriteToTown->setVisible(toTown);
    m_spriteToFarm->setVisible(!toTown);
    Sprite* arrow = toTown ? m_spriteToTown.get() : m_spriteToFarm.get();
    // A second call would otherwise run a new swing on top of the old one, and their moves would
    // add up.
    arrow->stopAllActions();
    arrow->runAction(swing(toTown ? 40 : -40));
}

bool CWorldChangeLayer::isInside(Vec2 worldPoint) const
{
    const Rect tile{{0, 0}, CGameConfig::autoSize({390, 505})};
    return tile.contains(convertToNodeSpace(worldPoint));
}

bool CWorldChangeLayer::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !isInside(touch.location))
        return false;
    // Only the first finger sets the start point; later ones are just recorded, so that the press
    // lasts until all are lifted.
    if (m_touches.empty()) {
        m_start = touch.location;
        m_pressed = true;
        m_moved = false;
    }
    m_touches.push_back(touch.id);
    return true;
}

void CWorldChangeLayer::onTouchMoved(const Touch& touch)
{
    if (m_touches.size() != 1)
        return;
    const Vec2 travelled = touch.location - m_start;
    const float limit = CGameConfig::autoLength(10);
    // Once set, the flag holds until the last finger is gone, so a drag of 12 units and back,
    // unscaled, is no tap even though it ends at its start.
    if (std::abs(travelled.x) >= limit || std::abs(travelled.y) >= limit)
        m_moved = true;
}

void CWorldChangeLayer::onTouchEnded(const Touch& touch)
{
    // This has to be read before the erase, which removes the finger from the front. Only the
    // oldest finger still down can complete a tap.
    const bool tracked = !m_touches.empty() && m_touches.front() == touch.id;
    std::erase(m_touches, touch.id);
    if (tracked && m_pressed && !m_moved && isInside(touch.location) && !m_busy) {
        // Blocks further taps during the delay. changeWorld clears it when it turns the player
        // away, but leaves it set when a lobby starts to load.
        m_busy = true;
        GameUtils::addButtonParticle(touch.location);
        scheduleOnce("change", kSwitchDelay, [this] { changeWorld(); });
    }
    if (m_touches.empty()) {
        m_pressed = false;
        m_moved = false;
    }
}

void CWorldChangeLayer::onTouchCancelled(const Touch& touch)
{
    std::erase(m_touches, touch.id);
    if (m_touches.empty()) {
        m_pressed = false;
        m_moved = false;
    }
}

void CWorldChangeLayer::changeWorld()
{
    // The cool-down runs from the last accepted call. If that call opened a dialog and a new tap
    // comes 0.2 seconds later, its change is due at 0.4, inside the 0.5 seconds, and is dropped.
    if (m_coolingDown) {
        m_busy = false;
        return;
    }
    m_coolingDown = true;
    scheduleOnce("coolDown", kCoolDown, [this] { m_coolingDown = false; });

    if (m_target == kWorldFarm) {
        CGameConfig::setWorldType(kWorldFarm);
        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
        return;
    }
    if (m_target != kWorldTown)
        return;
    const CGameData& data = *CGameData::data();
    if (data.getLevel() < kTownLevel) {
        CDialogIntroductionLayer::popLayer(
            "gameguide_icon_trainstation.png",
            CGameConfig::getLocalizedString("The train to Duskmere Town is now operational and can be accessed via the "
                                            "train station in the lower portion of the map. However, you\u2019ll have "
                                            "to reach level 105 first!"),
            {}, 2);
        m_busy = false;
        return;
    }
    if (!data.getVilleIsOpened()) {
        // Each translation has to keep one %s for the station's name, which is translated
        // separately.
        CResDialogLayer::showDialog(fmt::sprintf(CGameConfig::getLocalizedString("Unlock this %s with coins."),
                                                 CGameConfig::getLocalizedString(kStationName)),
                                    {{kResTypeFarmCoins, kStationFarmCoins}}, {},
                                    Callback(&CWorldChangeLayer::onOpenTown));
        m_busy = false;
        return;
    }
    CGameConfig::setWorldType(kWorldTown);
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
}

void CWorldChangeLayer::onOpenTown()
{
    CGameData& data = *CGameData::data();
    // Checked again because the confirmation arrives later than the check in changeWorld; a
    // station that is already open costs nothing.
    if (data.getVilleIsOpened())
        return;
    if (data.hasFarmCoins(kStationFarmCoins)) {
        data.addFarmCoins(-kStationFarmCoins);
        CGameConfig::updateFarmCoins(true);
        data.setVilleIsOpened(true);
        return;
    }
    // With 12,500 farm coins, 20,000 - 12,500 = 7,500 are missing, and only those are priced in
    // gems.
    const int64_t missing = kStationFarmCoins - data.getFarmCoins();
    CResDialogLayer::showDialog(
        fmt::sprintf(CGameConfig::getLocalizedString(
                         "Sorry, but you don\u2019t have enough coins. You can unlock the %s using gems instead."),
                     CGameConfig::getLocalizedString(kStationName)),
        {{kResTypeFarmCoins, missing}}, {kResTypeGems, CGameConfig::getCostGemsWithFarmCoins(missing)},
        Callback(&CWorldChangeLayer::onOpenTownUseGems));
}

void CWorldChangeLayer::onOpenTownUseGems()
{
    CGameData& data = *CGameData::data();
    if (data.getVilleIsOpened())
        return;
    // The price is worked out afresh from the current balance, which may have changed since the
    // dialog showed its figure.
    const int gems = CGameConfig::getCostGemsWithFarmCoins(kStationFarmCoins - data.getFarmCoins());
    // This comes before any deduction, so a refusal takes neither gems nor farm coins and leaves
    // the town closed.
    if (!data.hasGems(gems, true))
        return;
    data.addGems(-gems, "GemsBuildingTrainStation");
    CGameConfig::updateGems(true);
    data.addFarmCoins(-kStationFarmCoins);
    CGameConfig::updateFarmCoins(true);
    data.setVilleIsOpened(true);
}
