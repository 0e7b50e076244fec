#include "casino/lobby/CWorldChangeLayer.h"

#include "casino/lobby/TrainStation.h"
#include "core/CGameConfig.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kArrowReach = 40;
constexpr float kEaseRate = 1.5f;
} // namespace

CWorldChangeLayer::CWorldChangeLayer() { loadTile("ccb/world_change_layer.ccbi"); }

void CWorldChangeLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.member("m_spriteToFarm", m_spriteToFarm);
    scene.member("m_spriteToTown", m_spriteToTown);
}

void CWorldChangeLayer::setWorldChangeTo(int world)
{
    m_world = world;
    if (world != kWorldHome && world != kWorldTown)
        return;
    const bool toTown = world == kWorldTown;
    Sprite* page = Sprite::create(toTown ? "page_to_town.png" : "page_to_farm.png");
    page->setAnchorPoint({0.5f, 0.5f});
    m_nodeIcon->addChild(page);
    m_spriteToTown->setVisible(toTown);
    m_spriteToFarm->setVisible(!toTown);
    const float reach = CGameConfig::autoLength(kArrowReach) * (toTown ? 1 : -1);
    (toTown ? m_spriteToTown : m_spriteToFarm)
        ->runAction(repeatForever(
            sequence(easeInOut(moveBy(1, {reach, 0}), kEaseRate), easeInOut(moveBy(1, {-reach, 0}), kEaseRate))));
}

void CWorldChangeLayer::onTileTapped(Vec2 point)
{
    if (m_busy)
        return;
    m_busy = true;
    leadOnAfterTap(point);
}

void CWorldChangeLayer::changeWorld()
{
    if (!startCoolDown()) {
        m_busy = false;
        return;
    }
    if (m_world == kWorldHome) {
        CGameConfig::setWorldType(kWorldHome);
        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    } else if (m_world == kWorldTown) {
        if (!train_station::checkOpen()) {
            m_busy = false;
            return;
        }
        CGameConfig::setWorldType(kWorldTown);
        CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    }
}
