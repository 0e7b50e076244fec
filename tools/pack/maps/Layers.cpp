/*
 * Turns the parts of a map's source into a tile number for each cell. Symbols are looked up in a
 * legend, covers are drawn as a coarse mask and sampled at the middle of each cell, and paintings
 * are drawn in full and cut into new tiles. All three drawing paths go through drawArea, which
 * pictures one rectangle of an element's children. The Grid constructor checks the sizes, and the
 * other functions rely on its limits.
 */
#include "tools/pack/maps/Layers.h"

#include "tools/pack/art/Drawing.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
constexpr int kMostCellsOnASide = 1024;
constexpr char kNoTile = '-';
// A mask is read once per cell, so few pixels do: a cell of 128 x 64 points gets about 32 x 16.
constexpr double kCoverDensity = 0.25;
constexpr int kPixelsPerPatch = 2048;

/// That area of what the element's children draw.
Svg drawArea(const Element& drawing, PixelRect area, double density, Job& job)
{
    Element picture{.name = "picture", .children = drawing.children, .where = drawing.where};
    picture.set("width", std::to_string(area.width));
    picture.set("height", std::to_string(area.height));
    picture.set("viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
    return drawPicture(picture, density, job);
}

/// Where a symbol has several tiles, the choice looks random but belongs to the cell.
int chooseTile(const Legend& legend, char symbol, int column, int row, const Location& where)
{
    if (symbol == kNoTile)
        return 0;
    const auto tiles = legend.find(symbol);
    if (tiles == legend.end())
        fail(where, "no <tile> has the symbol {}", symbol);
    // Within the grid's limits each cell has its own number here, and nothing else goes in, so
    // packing again makes the same choice.
    uint32_t luck = static_cast<uint32_t>(row * kMostCellsOnASide + column) * 0x9e3779b1;
    luck = (luck ^ luck >> 15) * 0x85ebca6b;
    // A legend's list must hold at least one number, or the modulo divides by zero. With 3 tiles
    // and upper bits of 10, index 1 is taken.
    return tiles->second[(luck >> 16) % tiles->second.size()];
}

void laySymbols(const Element& layer, const Grid& grid, const Legend& legend, Cells& cells)
{
    const std::vector<std::string> lines = split(layer.text, "\n");
    if (std::ssize(lines) != grid.rows)
        fail(layer.where, "the layer has {} rows, not {}", lines.size(), grid.rows);
    for (int row = 0; row < grid.rows; ++row) {
        const Location where{layer.where.file, layer.textLine + row};
        std::string symbols = lines[row];
        std::erase(symbols, ' ');
        if (std::ssize(symbols) != grid.columns)
            fail(where, "the row has {} cells, not {}", symbols.size(), grid.columns);
        for (int column = 0; column < grid.columns; ++column)
            cells[row * grid.columns + column] = chooseTile(legend, symbols[column], column, row, where);
    }
}

void layCover(const Element& cover, const Grid& grid, const Legend& legend, Cells& cells, Job& job)
{
    if (cover.name != "cover" || cover.get("symbol").size() != 1)
        fail(cover.where, "a layer holds rows of symbols, and <cover>s with one symbol each");
    cover.allowOnly({"symbol"});
    const auto [width, height] = grid.size();
    const Bitmap mask = drawArea(cover, {0, 0, width, height}, kCoverDensity, job).render();
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const PixelRect box = grid.boxOf(column, row);
            // Scales from points to mask pixels by the mask's real size. With a grid 192 points
            // wide and a mask of 48 pixels, a middle at 128 reads pixel 32.
            const uint32_t middle =
                mask.at((box.x + box.width / 2) * mask.width / width, (box.y + box.height / 2) * mask.height / height);
            // A cover whose symbol is '-' puts 0 here and so clears what was laid before it.
            if (middle >> 24 >= 128)
                cells[row * grid.columns + column] =
                    chooseTile(legend, cover.get("symbol")[0], column, row, cover.where);
        }
    }
}
} // namespace

Grid::Grid(const Element& map)
    : columns(map.integer("columns")),
      rows(map.integer("rows")),
      cell{map.integer("cell-width", 128), map.integer("cell-height", 64)}
{
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMostCellsOnASide)
        fail(map.where, "a map has 1 to {} columns and rows", kMostCellsOnASide);
    // Half a width shifts a row and half a height parts two rows, so both halves must be whole
    // numbers.
    if (std::min(cell.width, cell.height) < 2 || cell.width % 2 != 0 || cell.height % 2 != 0)
        fail(map.where, "a cell's width and height are even numbers above 0");
}

Bitmap drawTile(const Element& tile, Extent size, int density, Job& job)
{
    // Puts the point 0,0 in the middle: a tile of 132 x 68 spans x from -66 to 66 and y from -34
    // to 34.
    return drawArea(tile, {-size.width / 2, -size.height / 2, size.width, size.height}, density, job)
        .render(job.packer().cache());
}

Cells layCells(const Element& layer, const Grid& grid, const Legend& legend, Job& job)
{
    Cells cells(static_cast<size_t>(grid.columns) * grid.rows);
    if (!layer.text.empty())
        laySymbols(layer, grid, legend, cells);
    for (const Element& cover : layer.children)
        layCover(cover, grid, legend, cells, job);
    return cells;
}

Cells cutPainting(const Element& painting, const Grid& grid, int density, Tileset& tileset, Job& job)
{
    // The boxes of every other row meet edge to edge, so those rows alone carry the painting. It is drawn in patches,
    // since the whole may be larger than one picture can be.
    const auto [width, height] = grid.cell;
    // Cells of 128 x 64 at density 2 give patches of 8 columns and 32 rows, 16 of which are cut.
    const int patchColumns = std::max(kPixelsPerPatch / (width * density), 1);
    const int patchRows = std::max(kPixelsPerPatch / (height * density), 1) * 2;
    Cells cells(static_cast<size_t>(grid.columns) * grid.rows);
    // Starts at the first shifted row and moves on by an even number, so top is a shifted row
    // throughout.
    for (int top = grid.isShifted(0) ? 0 : 1; top < grid.rows; top += patchRows) {
        for (int left = 0; left < grid.columns; left += patchColumns) {
            const int columns = std::min(patchColumns, grid.columns - left);
            // Rounds up: 5 rows left hold 3 bands, at top, top + 2 and top + 4.
            const int bands = (std::min(patchRows, grid.rows - top) + 1) / 2;
            const PixelRect corner = grid.boxOf(left, top);
            const Bitmap patch = drawArea(painting, {corner.x, corner.y, columns * width, bands * height}, density, job)
                                     .render(job.packer().cache());
            for (int i = 0; i < columns * bands; ++i) {
                const int column = i % columns;
                const int band = i / columns;
                Bitmap tile = patch.cropped(
                    {column * width * density, band * height * density, width * density, height * density});
                // A tile with nothing visible leaves its cell at 0 and takes no room in the
                // tileset.
                if (tile.visibleBounds().width > 0)
                    cells[(top + 2 * band) * grid.columns + left + column] = tileset.add(std::move(tile));
            }
        }
    }
    return cells;
}

} // namespace pack
