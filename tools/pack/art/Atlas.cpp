/*
 * Packs bitmaps into texture pages by tracking a skyline, the first free row in each column of
 * cells, and putting each picture where it can sit highest. `layOut` tries one width, `bestLayout`
 * compares the widths, and the constructor cuts the list into runs that each fit a page. All
 * places are settled in the constructor; `texture` only paints one page from them when asked.
 */
#include "tools/pack/art/Atlas.h"

#include "tools/pack/art/Drawing.h"

#include <numeric>

namespace pack {
namespace {
// Added on each side of a picture, so the visible parts of two neighbours are at least 4 pixels
// apart. `texture` hands the same number to `paste`, which fills exactly this margin.
constexpr int kBorder = 2;
/// Room is handed out in squares of this side, which keeps the search short.
constexpr int kCell = 4;
constexpr int kWidthStep = 256;

// Rounds up to whole cells, border included: 10 pixels need 14 with their borders and take 4
// cells, which is 16.
int cellsFor(int pixels) { return (pixels + 2 * kBorder + kCell - 1) / kCell; }

// The sizes start at one cell, so a layout of no pictures is still a texture with an area.
struct Layout {
    std::vector<PixelRect> places;
    int width = kCell;
    int height = kCell;

    bool fits() const { return std::max(width, height) <= kLargestTexture; }
    /// Less area is better, and so is a squarer shape.
    double cost() const { return double(width) * height + 16.0 * std::max(width, height); }
};

// Its width alone makes `fits` answer false, which is how `layOut` reports failure.
const Layout kUnfit{.width = kLargestTexture + 1};

/// Tallest first, each as near to the top as the pictures before it allow. Gives up once the layout grows past
/// `mostPixels`.
Layout layOut(const std::vector<const Bitmap*>& pictures, int width, long mostPixels)
{
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the pictures in their given order, which `places` follows. The stable
    // sort keeps equal heights in that order too, so the same input gives the same layout.
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return pictures[i]->height; });

    Layout layout{std::vector<PixelRect>(pictures.size())};
    std::vector<int> skyline(width / kCell);
    for (const size_t index : order) {
        const Bitmap& picture = *pictures[index];
        const int columns = cellsFor(picture.width);
        // Too wide for this trial only; a greater width may still take the picture.
        if (columns > std::ssize(skyline))
            return kUnfit;
        int left = 0;
        int top = std::numeric_limits<int>::max();
        for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
            // Starting at a column as high as the one to its left cannot give a higher place than
            // starting one column earlier, so only the steps of the skyline are tried.
            if (x > 0 && skyline[x] == skyline[x - 1])
                continue;
            // The picture rests on the tallest column beneath it. The strict comparison keeps the
            // leftmost of equally good places.
            if (const int y = *std::max_element(&skyline[x], &skyline[x] + columns); y < top)
                std::tie(left, top) = std::pair(x, y);
        }
        const int bottom = top + cellsFor(picture.height);
        // Gaps under the picture are given up, since the skyline knows one height per column.
        std::fill_n(&skyline[left], columns, bottom);
        layout.places[index] = {left * kCell + kBorder, top * kCell + kBorder, picture.width, picture.height};
        layout.width = std::max(layout.width, (left + columns) * kCell);
        layout.height = std::max(layout.height, bottom * kCell);
        // A picture alone may exceed the limit, which is what gives an oversized one its own page.
        // It is still bound by the largest texture through `fits`.
        if (long{layout.width} * layout.height > mostPixels && pictures.size() > 1)
            return kUnfit;
    }
    return layout;
}

/// The smallest layout of them, if they fit in one texture of at most `mostPixels`.
std::optional<Layout> bestLayout(const std::vector<const Bitmap*>& pictures, long mostPixels)
{
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep) {
        // Widths compete by `cost`: 512 x 512 and 256 x 1024 have the same area, but the longer
        // side adds 8192 to the first and 16384 to the second, so the square wins.
        if (Layout layout = layOut(pictures, width, mostPixels);
            layout.fits() && (!best || layout.cost() < best->cost()))
            best = std::move(layout);
    }
    return best;
}
} // namespace

// The sizes come from `m_pictures`, not from the parameter, which has been moved from by then.
// This relies on `m_pictures` being declared first among the members.
Atlas::Atlas(std::vector<Bitmap> pictures, const Location& where, long pagePixels)
    : m_pictures(std::move(pictures)), m_places(m_pictures.size()), m_pageOf(m_pictures.size())
{
    const long mostPixels = pagePixels == kNoPageLimit ? std::numeric_limits<long>::max() : pagePixels;
    const auto range = [&](size_t begin, size_t end) {
        std::vector<const Bitmap*> some;
        for (size_t i = begin; i < end; ++i)
            some.push_back(&m_pictures[i]);
        return some;
    };

    size_t begin = 0;
    // Runs once even for an empty list, so there is at least one page.
    do {
        // As many of the pictures that follow as fit on a page, found by halving; the first always goes.
        std::optional<Layout> page = bestLayout(range(begin, m_pictures.size()), mostPixels);
        size_t end = m_pictures.size();
        if (!page) {
            // From here on `fitting` is an end that was tried or is about to be, and `unfit` one
            // that failed. If six of ten pictures fit, the ends tried after 1 are 5 (fits), 7
            // (does not) and 6 (fits), and the search stops as 7 - 6 is 1.
            size_t fitting = begin + 1;
            size_t unfit = end;
            page = bestLayout(range(begin, fitting), mostPixels);
            while (page && unfit - fitting > 1) {
                const size_t middle = (fitting + unfit) / 2;
                if (std::optional<Layout> more = bestLayout(range(begin, middle), mostPixels)) {
                    fitting = middle;
                    page = std::move(more);
                } else {
                    unfit = middle;
                }
            }
            end = fitting;
        }
        if (!page)
            fail(where, "the pictures do not fit one texture of {0} x {0} pixels", kLargestTexture);
        for (size_t i = begin; i < end; ++i) {
            m_places[i] = page->places[i - begin];
            // The page is pushed only after this loop, so the count is still the index of the page
            // being filled.
            m_pageOf[i] = pageCount();
        }
        m_pages.push_back({page->width, page->height});
        begin = end;
    } while (begin < m_pictures.size());
}

Bitmap Atlas::texture(int page) const
{
    Bitmap texture(width(page), height(page));
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        if (m_pageOf[i] == page)
            texture.paste(m_pictures[i], m_places[i].x, m_places[i].y, kBorder);
    }
    return texture;
}

} // namespace pack
