#include "engine/render/GlyphAtlas.h"

#include "engine/base/Color.h"

namespace engine {

namespace {
constexpr int kPageSide = 1024;
/// A game seldom draws half a page of glyphs, so the first page is half as tall; those after it are whole.
constexpr int kFirstPageHeight = kPageSide / 2;
constexpr int kShelfHeightStep = 8;
/// Clear pixels around each glyph keep its edges soft and its neighbours out.
constexpr int kRim = 1;

bool isDeepInside(const Coverage& shape, int x, int y)
{
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1)
        return false;
    const uint8_t* here = &shape.alphas[y * shape.width + x];
    return (*here & here[-1] & here[1] & here[-shape.width] & here[shape.width]) == kOpaque;
}
} // namespace

Coverage Coverage::grown(float radius) const
{
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    Coverage result{width + 2 * reach, height + 2 * reach, corner - Vec2{1, 1} * static_cast<float>(reach)};
    result.alphas.resize(static_cast<size_t>(result.width) * result.height);

    // A disc is stamped on each pixel of the edge; the more of that pixel is covered, the further the disc reaches.
    std::vector<int> disc;
    disc.reserve(static_cast<size_t>(side) * side);
    for (int i = 0; i < side * side; ++i)
        disc.push_back(static_cast<int>((radius - std::hypot(i % side - reach, i / side - reach)) * kOpaque));

    for (int i = 0; i < width * height; ++i) {
        const int alpha = alphas[i];
        uint8_t* target = &result.alphas[i / width * result.width + i % width];
        if (isDeepInside(*this, i % width, i / width)) {
            target[reach * result.width + reach] = kOpaque;
            continue;
        }
        const int* depth = disc.data();
        for (int row = 0; row < side && alpha > 0; ++row) {
            for (int at = row * result.width, end = at + side; at < end; ++at) {
                if (const int stamped = *depth++ + alpha; stamped > target[at])
                    target[at] = stamped < kOpaque ? static_cast<uint8_t>(stamped) : kOpaque;
            }
        }
    }
    return result;
}

const Glyph* GlyphAtlas::find(const Key& key) const
{
    const auto found = m_glyphs.find(key);
    return found != m_glyphs.end() ? &found->second : nullptr;
}

Glyph GlyphAtlas::add(const Key& key, const Coverage& coverage)
{
    const int width = coverage.width + 2 * kRim;
    const int height = coverage.height + 2 * kRim;
    if (coverage.alphas.empty() || std::max(width, height) > kPageSide)
        return m_glyphs[key] = {};

    Shelf& shelf = findShelf(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);
    Image& page = m_page->editImage();
    const uint8_t* alpha = coverage.alphas.data();
    for (int y = 0; y < coverage.height; ++y) {
        Pixel* row = &page.at(left + kRim, shelf.top + kRim + y);
        for (int x = 0; x < coverage.width; ++x, ++alpha)
            row[x] = {*alpha, *alpha, *alpha, *alpha};
    }

    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const auto em = static_cast<float>(key.pixelsPerEm);
    return m_glyphs[key] = {m_page,
                            {(coverage.corner - Vec2{kRim, kRim}) / em, size / em},
                            {{static_cast<float>(left), static_cast<float>(shelf.top)}, size}};
}

GlyphAtlas::Shelf& GlyphAtlas::findShelf(int width, int height)
{
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide)
            return shelf;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (!m_page || top + height > m_page->getPixelHeight()) {
        const bool first = !m_page && height <= kFirstPageHeight;
        m_page = makeRef<Texture>(Image({kPageSide, first ? kFirstPageHeight : kPageSide}));
        m_shelves.clear();
        m_glyphs.clear();
        top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, height});
}

} // namespace engine
