#pragma once

#include "tools/pack/maps/Tileset.h"
#include "tools/pack/source/Element.h"

namespace pack {

/// A staggered grid of diamonds, measured from its top left corner. Rows lie half a cell apart; the bottom one, and
/// every other one above it, is shifted right by half a cell.
struct Grid {
    explicit Grid(const Element& map);

    bool isShifted(int row) const { return (rows - 1 - row) % 2 == 0; }
    /// The box around a cell.
    PixelRect boxOf(int column, int row) const
    {
        return {column * cell.width + (isShifted(row) ? cell.width / 2 : 0), row * cell.height / 2, cell.width,
                cell.height};
    }
    Extent size() const { return {columns * cell.width + cell.width / 2, (rows + 1) * cell.height / 2}; }

    int columns;
    int rows;
    Extent cell;
};

/// A tile's number for each cell, row by row; 0 for none.
using Cells = std::vector<int>;

/// The numbers of the tiles that each symbol stands for.
using Legend = std::map<char, std::vector<int>>;

/// Draws a `<tile>` around the middle of a picture of that size.
Bitmap drawTile(const Element& tile, Extent size, int density, Job& job);

/// The cells of a `<layer>`: its rows of symbols, and over them each of its `<cover>`s.
Cells layCells(const Element& layer, const Grid& grid, const Legend& legend, Job& job);

/// Cuts a `<painting>` into tiles, which it adds to the tileset.
Cells cutPainting(const Element& painting, const Grid& grid, int density, Tileset& tileset, Job& job);

} // namespace pack
