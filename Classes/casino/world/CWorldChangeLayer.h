#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"

/// The tile at the end of a lobby's row of rooms that leads to the other world: from the home farm to the town, or
/// back. It also sells the train station that opens the town.
class CWorldChangeLayer : public engine::Layer, public engine::SceneOwner {
public:
    static constexpr int kWorldFarm = 0;
    static constexpr int kWorldTown = 1;
    static constexpr int kTownLevel = 105;
    static constexpr int kStationFarmCoins = 20000;

    static CWorldChangeLayer* create() { return engine::create<CWorldChangeLayer>(); }

    CWorldChangeLayer();

    void setWorldChangeTo(int world);
    int getWorldChangeTo() const { return m_target; }
    void changeWorld();
    bool isBusy() const { return m_busy; }

    /// Buys the train station with farm coins, or offers gems for the coins that are missing.
    static void onOpenTown();
    static void onOpenTownUseGems();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void bind(engine::SceneBindings& scene) override;
    bool isInside(engine::Vec2 worldPoint) const;

    engine::Ref<engine::Node> m_nodeIcon;
    engine::Ref<engine::Sprite> m_spriteToFarm;
    engine::Ref<engine::Sprite> m_spriteToTown;
    int m_target = -1;
    bool m_busy = false;
    bool m_coolingDown = false;
    std::vector<int> m_touches;
    engine::Vec2 m_start;
    bool m_pressed = false;
    bool m_moved = false;
};
