/*
 * Adds square glyphs to an atlas and checks which page each lands on and how large that page is.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Texture.h"

using namespace engine;

namespace {
Coverage square(int side) { return {side, side, {}, std::vector<uint8_t>(static_cast<size_t>(side) * side, 255)}; }
} // namespace

TEST(GlyphAtlas, BeginsWithAHalfPageThenWholeOnes)
{
    GlyphAtlas atlas;
    int drawn = 0;
    // The running number makes each key different, so the same letter takes new room each time
    // instead of being found again.
    const auto add = [&](char32_t character, int side) {
        return atlas.add({nullptr, character, side, drawn++}, square(side));
    };

    const Glyph first = add(U'a', 100);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->getPixelWidth(), 1024);
    EXPECT_EQ(first.texture->getPixelHeight(), 512);

    // Four shelves of ten fill it; the next glyph begins a whole page, and those so far stay where they were.
    std::vector<Glyph> glyphs;
    // 39 more after the first make 40, which is exactly what the half page holds.
    for (int more = 1; more < 4 * 10; ++more)
        glyphs.push_back(add(U'b', 100));
    EXPECT_EQ(glyphs.back().texture, first.texture);
    const Glyph next = add(U'c', 100);
    EXPECT_EQ(next.texture->getPixelHeight(), 1024);
    EXPECT_NE(next.texture, first.texture);
    EXPECT_EQ(glyphs.back().texture->getPixelHeight(), 512);
    EXPECT_EQ(next.pixels.origin.y, 0);
}

TEST(GlyphAtlas, AGlyphTallerThanHalfAPageStillFindsRoom)
{
    GlyphAtlas atlas;
    // 700 rows do not fit a page of 512, so the glyph must get a whole page of 1024 at once,
    // though it is the first. One of 1100 fits neither, and gets a glyph without a texture.
    const Glyph tall = atlas.add({nullptr, U'A', 700, 0}, square(700));
    ASSERT_TRUE(tall.texture);
    EXPECT_EQ(tall.texture->getPixelHeight(), 1024);
    EXPECT_FALSE(atlas.add({nullptr, U'B', 1100, 0}, square(1100)).texture) << "larger than any page";
}
