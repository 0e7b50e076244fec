#pragma once

#include "casino/lobby/TileTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/SceneFile.h"

#include <optional>
#include <string_view>

/// A tile of the lobby's row, 390 x 505 design points, drawn from its scene file. A tap on it sparkles and leads on
/// a moment later; so does its button, if it has one, at once.
class LobbyTile : public engine::Layer, public engine::SceneOwner {
public:
    /// Where the tile leads.
    virtual void toPlay() = 0;

protected:
    /// Reads `sceneFile`, bound to this tile, and from then on takes the touches on the tile; a swallowing tile keeps
    /// them from what lies below.
    void loadTile(std::string_view sceneFile, bool swallow = false);
    /// A tap that ended on the tile, at `point` in the window: it leads on unless the button is down.
    virtual void onTileTapped(engine::Vec2 point);
    /// Sparkles at `point`, and leads on a moment later.
    void leadOnAfterTap(engine::Vec2 point);
    /// The tile's button: it leads on at once, and stays down until the step gives it back.
    void onPlay();
    /// Starts the half second after a step in which another is refused; false, and nothing started, within it.
    bool startCoolDown();

    bool m_buttonReady = true;

private:
    std::optional<TileTouch> m_touch;
    bool m_coolingDown = false;
};
