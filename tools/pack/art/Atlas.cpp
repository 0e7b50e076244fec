#include "tools/pack/art/Atlas.h"

#include "tools/pack/art/Drawing.h"

#include <numeric>

namespace pack {
namespace {
constexpr int kBorder = 2;
/// Room is handed out in squares of this side, which keeps the search short.
constexpr int kCell = 4;
constexpr int kWidthStep = 256;

int cellsFor(int pixels) { return (pixels + 2 * kBorder + kCell - 1) / kCell; }

struct Layout {
    std::vector<PixelRect> places;
    int width = kCell;
    int height = kCell;

    bool fits() const { return std::max(width, height) <= kLargestTexture; }
    /// Less area is better, and so is a squarer shape.
    double cost() const { return double(width) * height + 16.0 * std::max(width, height); }
};

/// Tallest first, each as near to the top as the pictures before it allow.
Layout layOut(const std::vector<Bitmap>& pictures, int width)
{
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return pictures[i].height; });

    Layout layout{std::vector<PixelRect>(pictures.size())};
    std::vector<int> skyline(width / kCell);
    for (const size_t index : order) {
        const Bitmap& picture = pictures[index];
        const int columns = cellsFor(picture.width);
        if (columns > std::ssize(skyline))
            return {.width = kLargestTexture + 1};
        int left = 0;
        int top = std::numeric_limits<int>::max();
        for (int x = 0; x + columns <= std::ssize(skyline); ++x) {
            if (x > 0 && skyline[x] == skyline[x - 1])
                continue;
            if (const int y = *std::max_element(&skyline[x], &skyline[x] + columns); y < top)
                std::tie(left, top) = std::pair(x, y);
        }
        const int bottom = top + cellsFor(picture.height);
        std::fill_n(&skyline[left], columns, bottom);
        layout.places[index] = {left * kCell + kBorder, top * kCell + kBorder, picture.width, picture.height};
        layout.width = std::max(layout.width, (left + columns) * kCell);
        layout.height = std::max(layout.height, bottom * kCell);
    }
    return layout;
}
} // namespace

Atlas::Atlas(std::vector<Bitmap> pictures, const Location& where) : m_pictures(std::move(pictures))
{
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep) {
        if (Layout layout = layOut(m_pictures, width); layout.fits() && (!best || layout.cost() < best->cost()))
            best = std::move(layout);
    }
    if (!best)
        fail(where, "the pictures do not fit one texture of {0} x {0} pixels", kLargestTexture);
    m_places = std::move(best->places);
    m_width = best->width;
    m_height = best->height;
}

Bitmap Atlas::texture() const
{
    Bitmap texture(m_width, m_height);
    for (size_t i = 0; i < m_pictures.size(); ++i)
        texture.paste(m_pictures[i], m_places[i].x, m_places[i].y, kBorder);
    return texture;
}

} // namespace pack
