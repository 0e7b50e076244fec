#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace engine {
class TileMap;
struct TileObjectGroup;
} // namespace engine

/// A tile of the staggered farm grid: a column, and a row half a tile high.
struct FarmTile {
    int x = 0;
    int y = 0;
    bool operator==(const FarmTile&) const = default;
};

/// The geometry of the farm's staggered diamond grid, with tiles of `cell` points.
class CFarmUtils {
public:
    static engine::Vec2 tile2Space(FarmTile tile, engine::Size cell);
    static FarmTile space2Tile(engine::Vec2 point, engine::Size cell);
    static FarmTile checkInDataIJ(int x, int y, int width, int height);
    static bool isInsideTriangle(float px, float py, const std::array<float, 3>& xs, const std::array<float, 3>& ys);
    static const engine::TileObjectGroup* getTMXObjectGroup(const engine::TileMap* map, std::string_view name);
};
