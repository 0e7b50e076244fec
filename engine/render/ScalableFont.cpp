#include "engine/render/ScalableFont.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/resources/Files.h"

#include <SDL_ttf.h>

namespace engine {

namespace {
constexpr std::string_view kDisplayFile = "fonts/LilitaOne.ttf";
constexpr std::string_view kTextFile = "fonts/Fredoka.ttf";
constexpr std::string_view kChineseFile = "fonts/Chinese.ttc";

constexpr float kOwnSize = 24;
constexpr float kLineHeight = 1.2f;
/// The gap left for a character that no face has.
constexpr float kUnknownAdvance = 0.5f;
/// Any narrower, and outlined words would run together.
constexpr float kNarrowestBlank = 0.25f;

/// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr int kMeasuringSize = 1000;

// Glyphs are drawn at a few sizes only, in pixels, so that labels share them.
constexpr float kSmallestSize = 12;
constexpr float kLargestSize = 256;
constexpr float kSizesPerDoubling = 3;
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kWidestOutline = 0.25f;

int toDrawnSize(float pixelsPerEm)
{
    const float doublings = std::log2(std::clamp(pixelsPerEm, kSmallestSize, kLargestSize));
    return static_cast<int>(std::lround(std::exp2(std::ceil(doublings * kSizesPerDoubling) / kSizesPerDoubling)));
}

/// The inked part of a 32-bit surface, on which the pen stood at `pen`, counted from the top left.
Coverage cutOutInk(const SDL_Surface& surface, Vec2 pen)
{
    const auto alphaAt = [&](int x, int y) {
        const auto* pixels = static_cast<const uint32_t*>(surface.pixels);
        return static_cast<uint8_t>(pixels[y * (surface.pitch / 4) + x] >> surface.format->Ashift);
    };
    std::vector<SDL_Point> inked;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) != 0)
                inked.push_back({x, y});
        }
    }
    SDL_Rect ink;
    if (inked.empty() || !SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &ink))
        return {};

    Coverage coverage{ink.w, ink.h, {static_cast<float>(ink.x) - pen.x, pen.y - static_cast<float>(ink.y + ink.h)}};
    for (int i = 0; i < ink.w * ink.h; ++i)
        coverage.alphas.push_back(alphaAt(ink.x + i % ink.w, ink.y + i / ink.w));
    return coverage;
}
} // namespace

/// A font file, opened when it is first needed.
class ScalableFont::Face {
public:
    explicit Face(std::string_view file) : m_file(file) {}

    bool has(char32_t character) { return open() && TTF_GlyphIsProvided32(m_font, character); }

    // These two are for a character that it has.

    float getAdvance(char32_t character)
    {
        return static_cast<float>(measure(character, kMeasuringSize).advance) / kMeasuringSize;
    }

    Coverage draw(char32_t character, int size)
    {
        const Metrics metrics = measure(character, size);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(m_font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface)
            return {};
        // The surface grows to take in whatever lies left of the pen or above the ascent.
        const auto baseline = static_cast<float>(std::max(TTF_FontAscent(m_font), metrics.top));
        return cutOutInk(*surface, {static_cast<float>(std::max(-metrics.left, 0)),
                                    baseline - m_capHeight * static_cast<float>(size) / 2});
    }

private:
    struct Metrics {
        int left = 0;
        int top = 0;
        int advance = 0;
    };

    bool open()
    {
        if (m_font)
            return true;
        const std::string path = files().find(m_file);
        if (!path.empty() && (TTF_WasInit() || TTF_Init() == 0))
            m_font = TTF_OpenFont(path.c_str(), m_size);
        if (!m_font) {
            if (!std::exchange(m_reported, true))
                diagnostics::reportBadResource(m_file, "the font cannot be opened");
            return false;
        }
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
        m_capHeight = static_cast<float>(measure('H', kMeasuringSize).top) / kMeasuringSize;
        return true;
    }

    Metrics measure(char32_t character, int size)
    {
        if (std::exchange(m_size, size) != size)
            TTF_SetFontSize(m_font, size);
        Metrics metrics;
        TTF_GlyphMetrics32(m_font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    std::string_view m_file;
    TTF_Font* m_font = nullptr;
    int m_size = kMeasuringSize;
    float m_capHeight = 0;
    bool m_reported = false;
};

ScalableFont::ScalableFont(std::string_view file) : m_face(new Face(file)) {}

ScalableFont& ScalableFont::display()
{
    static auto* const font = new ScalableFont(kDisplayFile);
    return *font;
}

ScalableFont& ScalableFont::text()
{
    static auto* const font = new ScalableFont(kTextFile);
    return *font;
}

float ScalableFont::getOwnSize() const { return kOwnSize; }

float ScalableFont::getLineHeight() const { return kLineHeight; }

float ScalableFont::getAdvance(char32_t character)
{
    if (const auto known = m_advances.find(character); known != m_advances.end())
        return known->second;
    Face* face = findFace(character);
    if (!face)
        return kUnknownAdvance;
    return m_advances[character] = std::max(face->getAdvance(character), character == ' ' ? kNarrowestBlank : 0);
}

Glyph ScalableFont::getOutline(char32_t character, float pixelsPerEm, float width)
{
    const int size = toDrawnSize(pixelsPerEm);
    const float radius = std::clamp(width, 0.0f, kWidestOutline) * static_cast<float>(size);
    const GlyphAtlas::Key key{this, character, size, saturate<int>(std::round(radius * kOutlineStepsPerPixel))};
    auto& atlas = immortal<GlyphAtlas>();
    if (const Glyph* known = atlas.find(key))
        return *known;

    Face* face = findFace(character);
    Coverage coverage = face ? face->draw(character, size) : Coverage{};
    if (key.outlineSteps > 0 && !coverage.alphas.empty())
        coverage = coverage.grown(static_cast<float>(key.outlineSteps) / kOutlineStepsPerPixel);
    return atlas.add(key, coverage);
}

ScalableFont::Face* ScalableFont::findFace(char32_t character) const
{
    static auto* const chinese = new Face(kChineseFile);
    if (m_face->has(character))
        return m_face;
    return chinese->has(character) ? chinese : nullptr;
}

} // namespace engine
