#pragma once

#include "casino/lobby/TileTouch.h"
#include "core/Delegates.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFile.h"

#include <optional>

enum EThemeType : int { kThemeGame = 0, kThemeFarm = 1, kThemeShop = 2 };

/// A lobby tile that leads to the casino, the farm or the chips shop.
class CThemeLayer : public engine::Layer, public engine::SceneOwner, public CIapLayerDelegate {
public:
    static CThemeLayer* createLayer() { return engine::create<CThemeLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CThemeLayer();

    void setThemeType(EThemeType type);
    void setRoomFID(int fid);
    /// Blocks taps.
    void setComingSoon() { m_comingSoon = true; }

    void onIapPurchaseSucceed(int /*amount*/) override {}

    void onPlay();
    void toPlay();

    int getThemeType() const { return m_type; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onTileTapped(engine::Vec2 point);
    void addIcon(std::string_view picture);

    engine::Ref<engine::Node> m_nodeIcon;
    EThemeType m_type = kThemeGame;
    bool m_buttonReady = true;
    bool m_comingSoon = false;
    std::optional<TileTouch> m_touch;
};
