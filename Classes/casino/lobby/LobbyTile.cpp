#include "casino/lobby/LobbyTile.h"

#include "core/CGameConfig.h"
#include "engine/actions/Actions.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTileWidth = 390;
constexpr float kTileHeight = 505;
constexpr float kTapDelay = 0.2f;
constexpr float kCoolDownSeconds = 0.5f;
} // namespace

void LobbyTile::loadTile(std::string_view sceneFile, bool swallow)
{
    setContentSize(CGameConfig::autoSize({kTileWidth, kTileHeight}));
    addChild(CGameConfig::createNode(sceneFile, this));
    m_touch.emplace(
        this, CGameConfig::autoRect({{0, 0}, {kTileWidth, kTileHeight}}), [this](Vec2 point) { onTileTapped(point); },
        swallow);
}

void LobbyTile::onTileTapped(Vec2 point)
{
    if (m_buttonReady)
        leadOnAfterTap(point);
}

void LobbyTile::leadOnAfterTap(Vec2 point)
{
    GameUtils::addButtonParticle(point);
    runAction(sequence(delay(kTapDelay), call(Callback(this, [this] { toPlay(); }))));
}

void LobbyTile::onPlay()
{
    if (!m_buttonReady)
        return;
    m_buttonReady = false;
    toPlay();
}

bool LobbyTile::startCoolDown()
{
    if (m_coolingDown)
        return false;
    m_coolingDown = true;
    runAction(sequence(delay(kCoolDownSeconds), call(Callback(this, [this] { m_coolingDown = false; }))));
    return true;
}
