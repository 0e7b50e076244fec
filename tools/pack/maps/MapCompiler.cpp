/*
 * Writes a TMX map for each map element. MapWriter first draws the tiles, which fills the legend,
 * then walks the children in order and appends to two strings, one for tilesets and one for
 * layers, since the tilesets come first in the file. Tile numbers run on from one tileset to the
 * next through m_nextGid. Tileset images are written through the job along the way, the map itself
 * at the end.
 */
#include "tools/pack/maps/MapCompiler.h"

#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"
#include "tools/pack/maps/Layers.h"

namespace pack {
namespace {
int densityOf(const Element& element)
{
    const int density = element.integer("density", 2);
    if (density < 1 || density > 4)
        fail(element.where, "density runs from 1 to 4");
    return density;
}

// Serves one map and one call of describe, since its strings and counters only grow. It keeps
// references, so the element and the job must outlive it.
class MapWriter {
public:
    MapWriter(const Element& map, Job& job) : m_map(map), m_grid(map), m_job(job) {}

    std::string describe()
    {
        // Must come before the loop: a layer may stand above the tiles it uses, and chooseTile
        // fails on a symbol that is not yet in the legend.
        addTiles();
        for (const Element& child : m_map.children) {
            if (child.name == "layer")
                addLayer(child);
            else if (child.name == "painting")
                addPainting(child);
            else if (child.name == "objects")
                addObjects(child);
            else if (child.name != "tile")
                fail(child.where, "<{}> is neither a template nor a part of a map", child.name);
        }
        // The staggerindex tells which rows are shifted, counted from 0. The bottom one is, so 4
        // rows give "odd" and 5 give "even".
        return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="staggered" staggeraxis="y" staggerindex="{}" width="{}" height="{}" )"
                           R"(tilewidth="{}" tileheight="{}" nextlayerid="{}" nextobjectid="{}">)"
                           "\n{}{}</map>\n",
                           m_grid.isShifted(0) ? "even" : "odd", m_grid.columns, m_grid.rows, m_grid.cell.width,
                           m_grid.cell.height, m_layerCount + 1, m_objectCount + 1, m_tilesets, m_layers);
    }

private:
    std::string tilesetName(std::string_view part) const
    {
        // For a map named cave.tmx, the part "tiles" gives cave_tiles. The image files take this
        // name too, so the paintings of one map need different names.
        return fmt::format("{}_{}", std::filesystem::path(m_map.get("name")).stem().string(), part);
    }

    void addTileset(const Tileset& tileset, const Location& where)
    {
        m_tilesets += tileset.write(m_job, m_grid.cell, where);
        // The next tileset must be constructed after this, or its numbers would overlap. With 5
        // pictures from 1 it starts at 6; an empty tileset leaves the number as it was.
        m_nextGid = tileset.nextGid();
    }

    void addTiles()
    {
        const int overlap = m_map.integer("overlap", 2);
        if (overlap < 0)
            fail(m_map.where, "overlap cannot be below 0");
        // The overlap goes on all four sides: 2 around a cell of 128 x 64 gives 132 x 68.
        const Extent size{m_grid.cell.width + 2 * overlap, m_grid.cell.height + 2 * overlap};
        Tileset tileset(tilesetName("tiles"), m_nextGid, size, densityOf(m_map));
        for (const Element& tile : m_map.children) {
            if (tile.name != "tile")
                continue;
            tile.allowOnly({"symbol"});
            if (tile.get("symbol").size() != 1)
                fail(tile.where, "a symbol is one character");
            // Tiles with the same symbol share a list to choose from. Two equal pictures enter it
            // twice under one number, which makes that one likelier.
            m_legend[tile.get("symbol")[0]].push_back(tileset.add(drawTile(tile, size, densityOf(m_map), m_job)));
        }
        addTileset(tileset, m_map.where);
    }

    void addLayer(const Element& layer)
    {
        layer.allowOnly({"name", "visible"});
        addCells(layer, layCells(layer, m_grid, m_legend, m_job));
    }

    void addPainting(const Element& painting)
    {
        painting.allowOnly({"name", "visible", "density"});
        Tileset tileset(tilesetName(painting.get("name")), m_nextGid, m_grid.cell, densityOf(painting));
        // Cutting fills the tileset, so it can be written only after this. The cells already hold
        // final numbers, as the tileset was made with m_nextGid.
        addCells(painting, cutPainting(painting, m_grid, densityOf(painting), tileset, m_job));
        addTileset(tileset, painting.where);
    }

    void addCells(const Element& layer, const Cells& cells)
    {
        std::string numbers;
        // Commas part the numbers, across rows too, with none at the end: 2 x 2 cells give "1,2,"
        // and "3,4" on lines of their own.
        for (size_t i = 0; i < cells.size(); ++i)
            numbers += fmt::format("{}{}{}", i == 0 ? "" : ",", i % m_grid.columns == 0 ? "\n" : "", cells[i]);
        m_layers += fmt::format(R"( <layer id="{}" name="{}" width="{}" height="{}" visible="{:d}">)"
                                "\n  <data encoding=\"csv\">{}\n  </data>\n </layer>\n",
                                ++m_layerCount, escapeXml(layer.get("name")), m_grid.columns, m_grid.rows,
                                layer.flag("visible", true), numbers);
    }

    void addObjects(const Element& group)
    {
        group.allowOnly({"name"});
        m_layers += fmt::format(" <objectgroup id=\"{}\" name=\"{}\">\n", ++m_layerCount, escapeXml(group.get("name")));
        for (const Element& object : group.children)
            m_layers += describeObject(object);
        m_layers += " </objectgroup>\n";
    }

    std::string describeObject(const Element& object)
    {
        if (object.name != "object")
            fail(object.where, "<{}> is neither a template nor an <object>", object.name);
        static constexpr std::string_view kBuiltIn[] = {"name", "type", "x", "y", "width", "height"};
        std::string properties;
        for (const auto& [name, value] : object.attributes) {
            if (std::ranges::find(kBuiltIn, name) == std::end(kBuiltIn))
                properties += fmt::format(R"(<property name="{}" value="{}"/>)", name, escapeXml(value));
        }
        const double height = object.number("height", 0);
        // In the source, y is the object's lower edge, measured up from the map's bottom; TMX
        // measures down to the top edge. In a map 960 high, y 100 and height 40 give 820.
        const double top = m_grid.size().height - object.number("y") - height;
        return fmt::format(R"(  <object id="{}" name="{}" type="{}" x="{}" y="{}" width="{}" height="{}">{}</object>)"
                           "\n",
                           ++m_objectCount, escapeXml(object.get("name", "")), escapeXml(object.get("type", "")),
                           formatNumber(object.number("x")), formatNumber(top), formatNumber(object.number("width", 0)),
                           formatNumber(height),
                           properties.empty() ? "" : "<properties>" + properties + "</properties>");
    }

    const Element& m_map;
    Grid m_grid;
    Job& m_job;
    Legend m_legend;
    std::string m_tilesets;
    std::string m_layers;
    // Starts at 1, since 0 in a cell means no tile.
    int m_nextGid = 1;
    int m_layerCount = 0;
    int m_objectCount = 0;
};

void compileMap(const Element& map, Job& job)
{
    map.allowOnly({"name", "columns", "rows", "cell-width", "cell-height", "overlap", "density"});
    job.write("maps/" + map.get("name"), MapWriter(map, job).describe());
}
} // namespace

void addMapJobs(Packer& packer) { packer.addForEach("maps", "map", compileMap); }

} // namespace pack
