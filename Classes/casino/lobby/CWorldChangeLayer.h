#pragma once

#include "casino/lobby/LobbyTile.h"
#include "engine/scene/Sprite.h"

/// The tile at one end of the lobby's row that leads to the lobby of the other world.
class CWorldChangeLayer : public LobbyTile {
public:
    static CWorldChangeLayer* create() { return engine::create<CWorldChangeLayer>(); }

    CWorldChangeLayer();

    /// A `tWorldType`.
    void setWorldChangeTo(int world);
    int getWorldChangeTo() const { return m_world; }
    bool isBusy() const { return m_busy; }
    void changeWorld();
    void toPlay() override { changeWorld(); }

private:
    void bind(engine::SceneBindings& scene) override;
    void onTileTapped(engine::Vec2 point) override;

    engine::Ref<engine::Node> m_nodeIcon;
    engine::Ref<engine::Sprite> m_spriteToFarm;
    engine::Ref<engine::Sprite> m_spriteToTown;
    int m_world = -1;
    bool m_busy = false;
};
