/*
 * Converts between tiles of the staggered diamond grid and points in space, and fetches object
 * groups from a tile map. space2Tile cuts its input to whole numbers for checkInDataIJ, which
 * finds the rectangular cell under the point and lets isInsideTriangle decide which neighbouring
 * diamond owns it. The methods keep no state.
 */
#include "farm/map/CFarmUtils.h"

#include "engine/tilemap/TileMap.h"

using namespace engine;

Vec2 CFarmUtils::tile2Space(FarmTile tile, Size cell)
{
    // Odd rows sit half a cell to the left; the remainder keeps the sign of the row.
    const float shift = cell.width / 2 * static_cast<float>(tile.y % 2);
    return {cell.width / 2 + static_cast<float>(tile.x) * cell.width - shift,
            static_cast<float>(tile.y) * cell.height / 2};
}

FarmTile CFarmUtils::space2Tile(Vec2 point, Size cell)
{
    return checkInDataIJ(static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(cell.width),
                         static_cast<int>(cell.height));
}

FarmTile CFarmUtils::checkInDataIJ(int x, int y, int width, int height)
{
    // Sizes below one point become 0 in space2Tile, and dividing by them would fail.
    if (width <= 0 || height <= 0)
        return {};
    const int i = x / width;
    const int k = y / height;
    const auto rx = static_cast<float>(x % width);
    const auto ry = static_cast<float>(y % height);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Edges count as inside, so the order of these tests settles shared borders: (200, 75) leaves
    // remainder (0, 25), giving tile (2, 3).
    if (isInsideTriangle(rx, ry, {0, w / 2, 0}, {0, h / 2, h}))
        return {i, 2 * k + 1};
    if (isInsideTriangle(rx, ry, {w / 2, w, w}, {h / 2, 0, h}))
        return {i + 1, 2 * k + 1};
    if (isInsideTriangle(rx, ry, {w / 2, w, 0}, {h / 2, h, h}))
        return {i, 2 * k + 2};
    if (isInsideTriangle(rx, ry, {0, w, w / 2}, {0, 0, h / 2}))
        return {i, 2 * k};
    return {i, 2 * k + 1};
}

bool CFarmUtils::isInsideTriangle(float px, float py, const std::array<float, 3>& xs, const std::array<float, 3>& ys)
{
    const float ax = xs[2] - xs[0], ay = ys[2] - ys[0];
    const float bx = xs[1] - xs[0], by = ys[1] - ys[0];
    const float cx = px - xs[0], cy = py - ys[0];
    const float aa = ax * ax + ay * ay, ab = ax * bx + ay * by, ac = ax * cx + ay * cy;
    const float bb = bx * bx + by * by, bc = bx * cx + by * cy;
    // Zero when the corners lie on one line, which leaves u and v undefined.
    const float d = aa * bb - ab * ab;
    if (d == 0)
        return false;
    const float u = (bb * ac - ab * bc) / d;
    const float v = (aa * bc - ab * ac) / d;
    return u >= 0 && v >= 0 && u + v <= 1;
}

const TileObjectGroup* CFarmUtils::getTMXObjectGroup(const TileMap* map, std::string_view name)
{
    return map ? map->getObjectGroup(name) : nullptr;
}
