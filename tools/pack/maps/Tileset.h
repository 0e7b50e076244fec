#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/base/SourceError.h"

#include <map>

namespace pack {

class Job;

/// A size in whole points.
struct Extent {
    int width = 0;
    int height = 0;
};

/// Gathers tile pictures of one size into one image.
class Tileset {
public:
    Tileset(std::string name, int firstGid, Extent tile, int density)
        : m_name(std::move(name)), m_firstGid(firstGid), m_tile(tile), m_density(density)
    {
    }

    /// The number by which a layer shows the picture. Equal pictures share one.
    int add(Bitmap picture);
    int nextGid() const { return m_firstGid + static_cast<int>(m_pictures.size()); }

    /// Writes an image for editors and a texture for the game, and answers the TMX element, which centres each picture
    /// on a cell of that size. Nothing comes of an empty tileset.
    std::string write(Job& job, Extent cell, const Location& where) const;

private:
    std::string m_name;
    int m_firstGid;
    Extent m_tile;
    int m_density;
    std::vector<Bitmap> m_pictures;
    std::map<std::string, int> m_gidByHash;
};

} // namespace pack
