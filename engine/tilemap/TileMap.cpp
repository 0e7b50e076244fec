/*
 * Reads a staggered tile map from XML and builds a node with one child for each layer, keeping the
 * object groups as plain records. `create` checks the grid first and then takes the elements in
 * file order; anything unsound makes it refuse the whole map, so no half-built map is handed out.
 * Maps may also be read ahead into a shared table, from which `create` hands each out once before
 * it turns to the file.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Encoding.h"
#include "engine/base/Immortal.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"
#include "engine/resources/XmlTree.h"

namespace engine {

namespace {

using Element = XmlTree::Element;

constexpr int kLongestSide = 1024;
constexpr size_t kMostCells = 1 << 22; ///< In all layers together.
constexpr size_t kMostTilesets = 64;
constexpr size_t kBytesPerCell = 4;

Size sizeOf(Element element, std::string_view width, std::string_view height)
{
    return {static_cast<float>(element.getInt(width)), static_cast<float>(element.getInt(height))};
}

Ref<Dictionary> readProperties(Element owner)
{
    auto properties = makeRef<Dictionary>();
    // A value may stand in the attribute or, failing that, in the element's body.
    for (const Element property : owner.child("properties").children())
        properties->set(property.get("name"), property.has("value") ? property.get("value") : property.text());
    return properties;
}

std::optional<TileGrid> readGrid(Element map)
{
    // Odd rows are shifted unless the file says "even", so a missing index means odd.
    const TileGrid grid{map.getInt("width"), map.getInt("height"), sizeOf(map, "tilewidth", "tileheight"),
                        map.get("staggerindex") != "even"};
    // The limits matter later: `TileLayer` divides by the tile size, and sides of at most 1024
    // keep row * columns + column well within an int.
    if (map.name() != "map" || map.get("orientation") != "staggered" || map.get("staggeraxis", "y") != "y" ||
        std::min(grid.columns, grid.rows) < 1 || std::max(grid.columns, grid.rows) > kLongestSide ||
        Rect{{}, grid.tileSize}.isEmpty())
        return std::nullopt;
    return grid;
}

/// The property "texture" names a sharper copy of the image, in a format that editors need not know.
std::optional<Tileset> readTileset(Element element, const std::filesystem::path& folder)
{
    const Element image = element.child("image");
    // The column count is a divisor when tiles are looked up, and a first number of at least 1
    // leaves 0 free for empty cells.
    if (!image || std::min({element.getInt("firstgid"), element.getInt("columns"), element.getInt("tilecount")}) < 1)
        return std::nullopt;
    const std::string texture = readProperties(element)->get("texture").asString();
    // `imageSize` comes from the image element even if another texture is loaded, since margins
    // and tile sizes are measured in that image: a tile at 128 of 512 starts at a quarter of the
    // sharper copy as well.
    Tileset tileset{.firstGid = static_cast<uint32_t>(element.getInt("firstgid")),
                    .count = static_cast<uint32_t>(element.getInt("tilecount")),
                    .columns = static_cast<uint32_t>(element.getInt("columns")),
                    .box = {{}, sizeOf(element, "tilewidth", "tileheight")},
                    .margin = element.getFloat("margin"),
                    .spacing = element.getFloat("spacing"),
                    .imageSize = sizeOf(image, "width", "height"),
                    .texture = textures().load((folder / (texture.empty() ? image.get("source") : texture)).string())};
    // The file's y axis points down and the node's points up, so an offset of 8 becomes -8.
    if (const Element offset = element.child("tileoffset"))
        tileset.box.origin = sizeOf(offset, "x", "y").at({1, -1});
    if (!tileset.texture || tileset.box.isEmpty() || Rect{{}, tileset.imageSize}.isEmpty())
        return std::nullopt;
    return tileset;
}

/// Empty when the data is in no known encoding.
std::vector<uint32_t> readCells(Element data, size_t most)
{
    // Commas count as blanks, so line ends and a trailing comma add no cells.
    constexpr std::string_view kBlanks = ", \t\r\n";
    std::vector<uint32_t> cells;
    if (data.get("encoding") == "csv") {
        const std::string_view text = data.text();
        for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
            // The last number has no blank after it, and the search then gives `npos`, which is
            // cut to the end of the text.
            const size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
            // Parsed as 64 bits because mirrored tiles use the top bits: 2147483649 is tile 1 with
            // the bit for flipped x.
            cells.push_back(static_cast<uint32_t>(parseInt64(text.substr(start, end - start))));
            start = text.find_first_not_of(kBlanks, end);
        }
    } else if (data.get("encoding") == "base64") {
        std::string text(data.text());
        std::erase_if(text, [&](char letter) { return kBlanks.find(letter) != kBlanks.npos; });
        // Data that cannot be decoded or inflated becomes empty, which `readLayer` then turns down
        // for its wrong count.
        std::string bytes = encoding::fromBase64(text).value_or("");
        if (data.has("compression"))
            bytes = encoding::inflate(bytes, most * kBytesPerCell).value_or("");
        // Fills with zeros, which the loop below needs as it only sets bits. One to three bytes
        // left at the end are dropped.
        cells.resize(bytes.size() / kBytesPerCell);
        // Lowest byte first, whatever the machine's own order: 05 00 00 80 becomes 0x80000005,
        // tile 5 flipped in x.
        for (size_t i = 0; i < cells.size() * kBytesPerCell; ++i)
            cells[i / kBytesPerCell] |= uint32_t{static_cast<uint8_t>(bytes[i])} << i % kBytesPerCell * 8;
    }
    return cells;
}

TileLayer* readLayer(Element element, const TileGrid& grid, const std::vector<Tileset>& tilesets)
{
    const size_t count = static_cast<size_t>(grid.columns) * grid.rows;
    const Element data = element.child("data");
    std::vector<uint32_t> cells = data ? readCells(data, count) : std::vector<uint32_t>();
    // The count must match exactly, as the layer indexes its cells by row and column without
    // looking at their number.
    if (cells.size() != count)
        return nullptr;
    auto* layer = create<TileLayer>(grid, tilesets, std::move(cells));
    layer->setName(element.get("name"));
    layer->setVisible(element.getInt("visible", 1) != 0);
    layer->setOpacity(saturate<uint8_t>(element.getFloat("opacity", 1) * kOpaque));
    return layer;
}

TileObjectGroup readObjectGroup(Element element, const TileGrid& grid)
{
    // Rows lie half a tile apart, so 10 rows of tiles 32 high reach 11 * 16 = 176. Heights are
    // turned over against this: a shape at y = 40 with height 20 gets 176 - 40 - 20 = 116.
    const float mapHeight = static_cast<float>(grid.rows + 1) * grid.tileSize.height / 2;
    TileObjectGroup group{std::string(element.get("name"))};
    for (const Element object : element.children()) {
        if (object.name() != "object")
            continue;
        const Ref<Dictionary> record = readProperties(object);
        for (const std::string_view key : {"name", "type"}) {
            // A property of the same name wins over the attribute here, whereas the position and
            // size below overwrite theirs.
            if (!record->has(key))
                record->set(key, object.get(key));
        }
        for (const std::string_view key : {"x", "width", "height"})
            record->set(key, object.getFloat(key));
        // The file places a shape by its top edge, and a tile by its bottom edge.
        record->set("y", mapHeight - object.getFloat("y") - (object.has("gid") ? 0 : object.getFloat("height")));
        group.objects.push_back(record);
    }
    return group;
}

/// Maps read ahead, each to be handed out once.
TextMap<Ref<TileMap>>& readAhead() { return immortal<TextMap<Ref<TileMap>>>(); }

// Puts a map into the table ahead of its use, or drops it from there if nobody took it. A map that
// cannot be made leaves no entry, so a later `create` tries the file again.
const FileReader kMapReader{
    .readAhead =
        [](std::string_view file) {
            if (!readAhead().contains(file)) {
                if (TileMap* map = TileMap::create(file))
                    readAhead()[std::string(file)] = map;
            }
        },
    .letGo = [](std::string_view file) { readAhead().erase(std::string(file)); },
};

} // namespace

void TileMap::dropReadAhead() { readAhead().clear(); }

TileMap* TileMap::create(std::string_view file)
{
    // Done before the table is consulted, so a map that was read ahead is noted as well.
    FileNotes::note(kMapReader, file);
    if (const auto ready = readAhead().find(file); ready != readAhead().end()) {
        TileMap* map = ready->second;
        // Must come before the erase, which gives up the table's reference, perhaps the last one
        // to the map.
        keepUntilFrameEnd(map);
        readAhead().erase(ready);
        return map;
    }
    const auto refuse = [file](std::string_view reason) {
        diagnostics::reportBadResource(file, reason);
        return nullptr;
    };
    const std::optional<XmlTree> document = XmlTree::read(file);
    if (!document)
        return nullptr;
    const Element root = document->root();
    const std::optional<TileGrid> grid = readGrid(root);
    if (!grid)
        return refuse("it is no staggered map of a sound size");

    std::vector<Tileset> tilesets;
    std::vector<TileLayer*> layers;
    std::vector<TileObjectGroup> groups;
    for (const Element element : root.children()) {
        if (element.name() == "tileset") {
            // Paths of images are relative to the folder of the map.
            std::optional<Tileset> tileset = readTileset(element, std::filesystem::path(file).parent_path());
            // The 64th tileset is still taken and the 65th is refused.
            if (!tileset || tilesets.size() == kMostTilesets)
                return refuse("a tileset is unsound, or one too many");
            tilesets.push_back(std::move(*tileset));
        } else if (element.name() == "layer") {
            // Tested before the cells are read, so the limit also bounds the memory: four layers
            // of 1024 by 1024 make exactly 1 << 22 and pass, a fifth does not.
            if ((layers.size() + 1) * grid->columns * grid->rows > kMostCells)
                return refuse("it has too many cells");
            // Each layer gets a copy of the tilesets read so far, so those it draws from must
            // stand before it in the file.
            if (!layers.emplace_back(readLayer(element, *grid, tilesets)))
                return refuse("a layer does not have one number for each cell");
        } else if (element.name() == "objectgroup") {
            groups.push_back(readObjectGroup(element, *grid));
        }
    }

    // Made only once every element has passed; the layers then become children in file order.
    auto* map = engine::create<TileMap>(*grid, std::move(groups));
    for (TileLayer* layer : layers)
        map->addChild(layer);
    return map;
}

TileMap::TileMap(const TileGrid& grid, std::vector<TileObjectGroup> objectGroups)
    : m_grid(grid), m_objectGroups(std::move(objectGroups))
{
    // The qualified call runs the base class's version, with no virtual dispatch.
    Node::setContentSize(
        {static_cast<float>(grid.columns) * grid.tileSize.width, static_cast<float>(grid.rows) * grid.tileSize.height});
}

const TileObjectGroup* TileMap::getObjectGroup(std::string_view name) const
{
    // Gives the first group of that name. The pointer leads into the map's own list, so it is good
    // only while the map lives.
    const auto found = std::ranges::find(m_objectGroups, name, &TileObjectGroup::name);
    return found == m_objectGroups.end() ? nullptr : &*found;
}

} // namespace engine
