#pragma once

#include "casino/lobby/LobbyTile.h"
#include "core/Delegates.h"
#include "engine/scene/Scene.h"

enum EThemeType : int { kThemeGame = 0, kThemeFarm = 1, kThemeShop = 2 };

/// A lobby tile that leads to the casino, the farm or the chips shop.
class CThemeLayer : public LobbyTile, public CIapLayerDelegate {
public:
    static CThemeLayer* createLayer() { return engine::create<CThemeLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CThemeLayer();

    void setThemeType(EThemeType type);
    void setRoomFID(int fid);
    /// Blocks taps.
    void setComingSoon() { m_comingSoon = true; }

    void onIapPurchaseSucceed(int /*amount*/) override {}

    using LobbyTile::onPlay;
    void toPlay() override;

    int getThemeType() const { return m_type; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onTileTapped(engine::Vec2 point) override;
    void addIcon(std::string_view picture);

    engine::Ref<engine::Node> m_nodeIcon;
    EThemeType m_type = kThemeGame;
    bool m_comingSoon = false;
};
