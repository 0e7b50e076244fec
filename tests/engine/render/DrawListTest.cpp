/*
 * Fills draw lists by hand and reads back how many quads each batch holds, without drawing
 * anything. The first case shows what starts a new batch, the second that quads which cannot be
 * seen leave no trace in the batches.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Size kWindow{100, 100};
constexpr Corners kInSight = cornersOf({{10, 10}, {10, 10}});

const Texture* newTexture() { return create<Texture>(Image({1, 1})); }

std::vector<uint32_t> batchSizesOf(const DrawList& list)
{
    std::vector<uint32_t> sizes;
    for (const DrawList::Batch& batch : list.getBatches())
        sizes.push_back(batch.quadCount);
    return sizes;
}

} // namespace

TEST(DrawList, QuadsShareABatchUntilTexturesRunOutOrTheBlendChanges)
{
    const Texture *a = newTexture(), *b = newTexture(), *c = newTexture(), *d = newTexture();
    const std::vector<Paint> paints{{a},
                                    {b},
                                    {.texture = a, .blend = kAdditive},
                                    {},
                                    {.texture = c, .gray = true},
                                    {d},
                                    {d},
                                    {.texture = d, .blend = {Blend::kSourceAlpha, Blend::kOne}}};
    DrawList list(kWindow);
    const auto listAll = [&] {
        list.reset(kWindow);
        for (const Paint& paint : paints)
            list.addQuad(paint, kInSight);
        return batchSizesOf(list);
    };

    // The first five share a batch although one is additive, one gray and one has no texture. The
    // fourth texture, d, no longer fits and starts the next batch, and the last quad's blend
    // starts a third.
    EXPECT_THAT(listAll(), ElementsAre(5, 2, 1));
    list.setTexturesPerBatch(1);
    // With room for one texture, the quad without any also needs a batch of its own.
    EXPECT_THAT(listAll(), ElementsAre(1, 1, 1, 1, 1, 2, 1));
}

TEST(DrawList, WhatCannotBeSeenIsDroppedAndSplitsNoBatch)
{
    DrawList list(kWindow);
    // With this limit a single kept quad of the other texture would split the batch of plain ones.
    list.setTexturesPerBatch(1);
    const Texture* other = newTexture();

    list.addQuad({}, cornersOf({{-5, -5}, {10, 10}}));
    // The boxes to the left and below end exactly at the window's edge, and those to the right and
    // above begin there. Touching does not count as seen.
    for (const Vec2 outside : {Vec2{-10, 0}, {100, 0}, {0, -10}, {0, 100}, {NAN, NAN}})
        list.addQuad({other}, cornersOf({outside, {10, 10}}));
    list.addQuad({.texture = other, .opacity = 0}, kInSight);
    list.pushScissor({{50, 50}, {10, 10}});
    list.addQuad({other}, kInSight);
    list.popClip();
    // None of its corners lies in the window, yet it covers all of it and must be kept.
    list.addQuad({}, cornersOf({{-50, -50}, {200, 200}}));

    EXPECT_THAT(batchSizesOf(list), ElementsAre(2));
}
