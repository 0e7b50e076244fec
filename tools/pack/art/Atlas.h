#pragma once

#include "tools/pack/art/Bitmap.h"
#include "tools/pack/base/SourceError.h"

namespace pack {

/// Pictures laid out in one texture or, past a size, on several pages, each inside a border of its own edge pixels.
class Atlas {
public:
    static constexpr long kNoPageLimit = 0;

    /// Fails, blaming `where`, when they do not fit the largest texture. With `pagePixels`, pictures fill pages of at
    /// most that many pixels in their order, so that pictures named alike, which are drawn together, share a page; a
    /// picture larger than a page has one of its own.
    Atlas(std::vector<Bitmap> pictures, const Location& where, long pagePixels = kNoPageLimit);

    PixelRect placeOf(size_t picture) const { return m_places[picture]; }
    int pageOf(size_t picture) const { return m_pageOf[picture]; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int width(int page = 0) const { return m_pages[page].width; }
    int height(int page = 0) const { return m_pages[page].height; }
    Bitmap texture(int page = 0) const;

private:
    struct Page {
        int width = 0;
        int height = 0;
    };

    std::vector<Bitmap> m_pictures;
    std::vector<PixelRect> m_places;
    std::vector<int> m_pageOf;
    std::vector<Page> m_pages;
};

} // namespace pack
