#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/base/SourceError.h"

namespace pack {

/// Pictures laid out in one texture, each inside a border of its own edge pixels.
class Atlas {
public:
    /// Fails, blaming `where`, when they do not fit the largest texture.
    Atlas(std::vector<Bitmap> pictures, const Location& where);

    PixelRect placeOf(size_t picture) const { return m_places[picture]; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Bitmap texture() const;

private:
    std::vector<Bitmap> m_pictures;
    std::vector<PixelRect> m_places;
    int m_width = 0;
    int m_height = 0;
};

} // namespace pack
