#include "casino/lobby/CThemeLayer.h"

#include "core/CGameConfig.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kTileWidth = 390;
constexpr float kTileHeight = 505;
constexpr float kTapDelay = 0.2f;
constexpr int kChipsShop = 0;

constexpr std::string_view kThemePictures[] = {"main_game.png", "main_farm.png", "main_shop.png"};
} // namespace

CThemeLayer::CThemeLayer()
{
    setContentSize(CGameConfig::autoSize({kTileWidth, kTileHeight}));
    addChild(CGameConfig::createNode("ccb/theme_layer.ccbi", this));
    m_touch.emplace(
        this, CGameConfig::autoRect({{0, 0}, {kTileWidth, kTileHeight}}), [this](Vec2 point) { onTileTapped(point); },
        true);
}

void CThemeLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeIcon", m_nodeIcon);
    scene.onTap("onPlay", this, &CThemeLayer::onPlay);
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
    if (m_comingSoon || !m_buttonReady)
        return;
    GameUtils::addButtonParticle(point);
    runAction(sequence(delay(kTapDelay), call(Callback(this, [this] { toPlay(); }))));
}

void CThemeLayer::onPlay()
{
    if (!m_buttonReady)
        return;
    m_buttonReady = false;
    toPlay();
}

void CThemeLayer::toPlay()
{
    switch (m_type) {
    case kThemeGame: CLoadingLayer::showWithNexSceneType(kNextSceneLobby); break;
    case kThemeFarm: CLoadingLayer::showWithNexSceneType(kNextSceneFarm); break;
    case kThemeShop: CGameConfig::showIapLayerWithType(kChipsShop, this); break;
    }
}
