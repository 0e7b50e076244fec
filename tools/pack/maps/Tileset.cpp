/*
 * Collects tile pictures, keeping equal ones once, and lays them out on one image. The add method
 * numbers pictures in the order they arrive; write, called when all are in, fills the image row by
 * row, stores it thinned and in full through the job, and describes it in TMX. The border around
 * each picture appears there as margin and spacing.
 */
#include "tools/pack/maps/Tileset.h"

#include "tools/pack/art/Drawing.h"
#include "tools/pack/base/Bytes.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {
namespace {
/// In points, around each picture. It repeats the picture's edge, so that filtering never reads a neighbour.
constexpr int kBorder = 1;

/// One pixel for each square of `factor` pixels a side.
Bitmap thinned(const Bitmap& image, int factor)
{
    Bitmap small(image.width / factor, image.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x)
            small.at(x, y) = image.at(x * factor, y * factor);
    }
    return small;
}
} // namespace

int Tileset::add(Bitmap picture)
{
    const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()),
                                 picture.pixels.size() * sizeof(uint32_t));
    // Since nextGid counts the pictures, a new one gets the number of the place it is about to
    // take. For a known hash the map stays as it is.
    const auto [entry, isNew] = m_gidByHash.try_emplace(hashOf(bytes), nextGid());
    if (isNew)
        m_pictures.push_back(std::move(picture));
    return entry->second;
}

std::string Tileset::write(Job& job, Extent cell, const Location& where) const
{
    if (m_pictures.empty())
        return "";
    const int count = static_cast<int>(m_pictures.size());
    const Extent slot{m_tile.width + 2 * kBorder, m_tile.height + 2 * kBorder};
    // The early return above makes the count at least 1, without which the bounds of clamp would
    // be reversed.
    const int columns = std::clamp(kLargestTexture / (slot.width * m_density), 1, count);
    // Rounds the rows up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
    const Extent size{columns * slot.width, (count + columns - 1) / columns * slot.height};
    if (std::max(size.width, size.height) * m_density > kLargestTexture)
        fail(where, "{} different tiles are more than a texture holds; try density=\"1\"", count);

    Bitmap image(size.width * m_density, size.height * m_density);
    for (int i = 0; i < count; ++i) {
        // Picture 4, in 3 columns of slots of 134 x 70 at density 2, goes to column 1 and row 1,
        // at pixel 270, 142.
        image.paste(m_pictures[i], (i % columns * slot.width + kBorder) * m_density,
                    (i / columns * slot.height + kBorder) * m_density, kBorder * m_density);
    }
    std::string recipe = fmt::format("tileset {} x {} at {}", m_tile.width, m_tile.height, m_density);
    // Places count from the tileset's first number, so more tiles in an earlier tileset do not
    // change the recipe.
    for (const auto& [hash, gid] : m_gidByHash)
        recipe += fmt::format(" {}={}", hash, gid - m_firstGid);
    const auto writeImage = [&](const std::string& file, const std::function<std::string()>& make) {
        job.write("maps/" + file, job.packer().cache().get(recipe + file, make));
    };
    writeImage(m_name + ".png", [&] { return thinned(image, m_density).encode(m_name + ".png", 1); });
    writeImage(m_name + ".pvr.ccz", [&] { return image.encode(m_name + ".pvr.ccz", m_density); });

    // TMX lines up a picture's lower left corner with the cell's. For 132 x 68 on 128 x 64 the
    // offset is -2, 2, which centres it.
    return fmt::format(
        R"( <tileset firstgid="{1}" name="{0}" tilewidth="{2}" tileheight="{3}" spacing="{4}" margin="{5}" )"
        R"(tilecount="{6}" columns="{7}">
  <tileoffset x="{8}" y="{9}"/>
  <properties><property name="texture" value="{0}.pvr.ccz"/></properties>
  <image source="{0}.png" width="{10}" height="{11}"/>
 </tileset>
)",
        escapeXml(m_name), m_firstGid, m_tile.width, m_tile.height, 2 * kBorder, kBorder, count, columns,
        (cell.width - m_tile.width) / 2, (m_tile.height - cell.height) / 2, size.width, size.height);
}

} // namespace pack
