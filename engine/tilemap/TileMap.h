#pragma once

#include "engine/base/Dictionary.h"
#include "engine/tilemap/TileLayer.h"

namespace engine {

/// The things that a map places, in file order. Each is its own properties as texts, with "name" and "type", and the
/// numbers "x", "y", "width" and "height". "x" and "y" are its bottom-left corner, from that of the map.
struct TileObjectGroup {
    std::string name;
    std::vector<Ref<Dictionary>> objects;
};

/// A staggered map from a TMX file, placed by its bottom-left corner. Its children are its layers. Its content size
/// is columns x tile width by rows x tile height, although the rows overlap and fill only half of that height.
class TileMap : public Node {
public:
    /// Null, and a report, for a file that is absent or unsound.
    static TileMap* create(std::string_view file);
    /// Lets go of the maps read ahead for a build and not taken by it.
    static void dropReadAhead();

    TileMap(const TileGrid& grid, std::vector<TileObjectGroup> objectGroups);

    int getColumns() const { return m_grid.columns; }
    int getRows() const { return m_grid.rows; }
    Size getTileSize() const { return m_grid.tileSize; }

    /// Both are null when the map has none of that name.
    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
    const TileObjectGroup* getObjectGroup(std::string_view name) const;

private:
    TileGrid m_grid;
    std::vector<TileObjectGroup> m_objectGroups;
};

} // namespace engine
