#include "casino/lobby/CThemeLayer.h"

#include "core/CGameConfig.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr int kChipsShop = 0;

constexpr std::string_view kThemePictures[] = {"main_game.png", "main_farm.png", "main_shop.png"};
} // namespace

CThemeLayer::CThemeLayer() { loadTile("ccb/theme_layer.ccbi", true); }

void CThemeLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.onTap("onPlay", [this] { onPlay(); });
}

void CThemeLayer::addIcon(std::string_view picture)
{
    Sprite* icon = Sprite::create(picture);
    icon->setAnchorPoint({0.5f, 0});
    m_nodeIcon->addChild(icon);
}

void CThemeLayer::setThemeType(EThemeType type)
{
    m_type = type;
    if (type >= kThemeGame && type <= kThemeShop)
        addIcon(kThemePictures[type]);
}

void CThemeLayer::setRoomFID(int fid) { addIcon(fmt::format("page_room_{}.png", fid)); }

void CThemeLayer::onTileTapped(Vec2 point)
{
    if (!m_comingSoon)
        LobbyTile::onTileTapped(point);
}

void CThemeLayer::toPlay()
{
    switch (m_type) {
    case kThemeGame: CLoadingLayer::showWithNexSceneType(kNextSceneLobby); break;
    case kThemeFarm: CLoadingLayer::showWithNexSceneType(kNextSceneFarm); break;
    case kThemeShop: CGameConfig::showIapLayerWithType(kChipsShop, this); break;
    }
}
