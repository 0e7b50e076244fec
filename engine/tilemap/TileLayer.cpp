/*
 * Draws one layer of a staggered map as textured quads, leaving out the cells that cannot be in
 * sight. `draw` turns the visible box into a range of columns and rows, and `drawTile` finds the
 * tileset of each cell in that range and works out where its picture lies on the screen and in the
 * texture.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/base/Text.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

// The top bits of a cell's number tell how its picture is mirrored.
constexpr uint32_t kFlippedX = 1u << 31;
constexpr uint32_t kFlippedY = 1u << 30;
constexpr uint32_t kGidBits = (1u << 28) - 1;

Corners texturePointsOf(const Tileset& tileset, uint32_t cell)
{
    // With 4 columns, index 6 is column 2 of row 1; a margin of 1, a spacing of 2 and a tile width
    // of 64 put its left edge at 1 + 2 * 66 = 133.
    const uint32_t index = (cell & kGidBits) - tileset.firstGid;
    const Size tile = tileset.box.size;
    const uint32_t column = index % tileset.columns;
    const uint32_t row = index / tileset.columns;
    float left = tileset.margin + static_cast<float>(column) * (tile.width + tileset.spacing);
    float top = tileset.margin + static_cast<float>(row) * (tile.height + tileset.spacing);
    float right = left + tile.width;
    float bottom = top + tile.height;
    if (cell & kFlippedX)
        std::swap(left, right);
    if (cell & kFlippedY)
        std::swap(top, bottom);
    // Image rows run downwards, so the rectangle starts at the bottom edge and has a negative
    // height, which matches the corners of the upright box. The scaling brings pixels to the range
    // 0 to 1.
    return cornersOf({{left, bottom}, {right - left, top - bottom}},
                     {{1 / tileset.imageSize.width, 0}, {0, 1 / tileset.imageSize.height}});
}

} // namespace

TileLayer::TileLayer(const TileGrid& grid, std::vector<Tileset> tilesets, std::vector<uint32_t> gids)
    : m_grid(grid), m_tilesets(std::move(tilesets)), m_gids(std::move(gids))
{
    // A picture may overhang its cell, so `draw` widens its range by this box.
    for (const Tileset& tileset : m_tilesets)
        m_reach = m_reach.united(tileset.box);
}

uint32_t TileLayer::getTileGid(int column, int row) const
{
    if (column < 0 || column >= m_grid.columns || row < 0 || row >= m_grid.rows)
        return 0;
    return m_gids[row * m_grid.columns + column] & kGidBits;
}

void TileLayer::draw(DrawList& list, const DrawState& state)
{
    const Rect sight = state.toWorld.inverse().apply(list.getVisibleBox());
    const auto columnAt = [this](float x) {
        // Clamping keeps the results valid as indexes, which `drawTile` relies on, as it checks no
        // bounds.
        return std::clamp(saturate<int>(std::floor(x / m_grid.tileSize.width)), 0, m_grid.columns - 1);
    };
    const auto rowAt = [this](float y) {
        // The inverse of `getPositionAt`: with 10 rows and tiles 32 high, y = 48 is three
        // half-tiles up, hence row 9 - 3 = 6.
        return m_grid.rows - 1 - std::clamp(saturate<int>(2 * y / m_grid.tileSize.height), 0, m_grid.rows - 1);
    };
    const int firstColumn = columnAt(sight.left() - m_reach.right());
    const int lastColumn = columnAt(sight.right() - m_reach.left());
    const int lastRow = rowAt(sight.bottom() - m_reach.top());
    // Rows go from the top down, so that a lower row, which overlaps the one above, is listed
    // after it.
    for (int row = rowAt(sight.top() - m_reach.bottom()); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            drawTile(list, state, column, row);
    }
}

void TileLayer::drawTile(DrawList& list, const DrawState& state, int column, int row) const
{
    const uint32_t cell = m_gids[row * m_grid.columns + column];
    const auto tileset = std::ranges::find_if(m_tilesets, [gid = cell & kGidBits](const Tileset& candidate) {
        // The first test keeps the unsigned subtraction from wrapping. An empty cell, 0, lies
        // below every `firstGid` of 1 or more and so draws nothing.
        return gid >= candidate.firstGid && gid - candidate.firstGid < candidate.count;
    });
    if (tileset == m_tilesets.end())
        return;
    const Rect box{getPositionAt(column, row) + tileset->box.origin, tileset->box.size};
    list.addQuad({tileset->texture, state.color, state.opacity}, cornersOf(box, state.toWorld),
                 texturePointsOf(*tileset, cell));
}

} // namespace engine
