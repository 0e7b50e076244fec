#include "engine/render/DrawList.h"

namespace engine {

void DrawList::reset(Size window)
{
    m_quads.clear();
    m_batches.clear();
    m_clips.assign(1, {.scissor = {{}, window}});
    m_staleBits = 0;
    m_clipChanged = true;
}

inline bool DrawList::isInSight(const Corners& corners) const
{
    const auto& [a, b, c, d] = corners;
    const Rect& box = getVisibleBox();
    return std::max(std::max(a.x, b.x), std::max(c.x, d.x)) > box.left() &&
           std::min(std::min(a.x, b.x), std::min(c.x, d.x)) < box.right() &&
           std::max(std::max(a.y, b.y), std::max(c.y, d.y)) > box.bottom() &&
           std::min(std::min(a.y, b.y), std::min(c.y, d.y)) < box.top();
}

/// Counts one more quad into the last batch or a new one, and answers the texture's slot there.
inline uint8_t DrawList::joinBatch(const Texture* texture, Blend blend)
{
    const bool sameClip = !std::exchange(m_clipChanged, false) ||
                          (!m_batches.empty() && m_staleBits == 0 && m_batches.back().clip == m_clips.back());
    if (sameClip && m_batches.back().blend == blend && m_batches.back().quadCount < kQuadsPerBatch) {
        Batch& batch = m_batches.back();
        uint8_t slot = 0;
        while (slot < batch.textureCount && batch.textures[slot] != texture)
            ++slot;
        if (slot < m_texturesPerBatch) {
            if (slot == batch.textureCount)
                batch.textures[batch.textureCount++] = texture;
            ++batch.quadCount;
            return slot;
        }
    }
    m_batches.push_back({.clip = m_clips.back(),
                         .blend = blend,
                         .clearedBits = std::exchange(m_staleBits, 0),
                         .textureCount = 1,
                         .textures = {texture},
                         .firstQuad = static_cast<uint32_t>(m_quads.size()),
                         .quadCount = 1});
    return 0;
}

void DrawList::addQuad(const Paint& paint, const Corners& corners, const Corners& texturePoints)
{
    const bool isMask = isShapingMask();
    if ((paint.opacity == 0 && !isMask) || !isInSight(corners))
        return;

    const Color tint = paint.opacity == kOpaque ? paint.color : modulate(paint.color, Color::gray(paint.opacity));
    Pixel color{tint.r, tint.g, tint.b, paint.opacity};
    Blend blend = paint.blend;
    if (blend == kAdditive && !isMask) {
        // Light that hides nothing is ordinary paint with no alpha, so glows need no batch of their own.
        color.a = 0;
        blend = {};
    }

    const uint8_t slot = joinBatch(paint.texture, blend);
    m_batches.back().gray |= paint.gray;
    m_batches.back().translucent |= color.a != kOpaque;
    const auto vertex = [&](int i) { return Vertex{corners[i], texturePoints[i], color, slot, paint.gray}; };
    m_quads.push_back({vertex(0), vertex(1), vertex(2), vertex(3)});
}

void DrawList::addTriangle(const Paint& paint, const std::array<Vec2, 3>& corners,
                           const std::array<Vec2, 3>& texturePoints)
{
    addQuad(paint, {corners[0], corners[1], corners[2], corners[2]},
            {texturePoints[0], texturePoints[1], texturePoints[2], texturePoints[2]});
}

void DrawList::pushScissor(const Rect& box)
{
    Clip clip = m_clips.back();
    clip.scissor = clip.scissor.intersection(box);
    m_clips.push_back(clip);
    m_clipChanged = true;
}

void DrawList::pushMask(float alphaThreshold)
{
    Clip clip = m_clips.back();
    clip.writtenBit = static_cast<uint8_t>(clip.testedBits + 1);
    clip.alphaThreshold = alphaThreshold;
    m_clips.push_back(clip);
    m_staleBits |= clip.writtenBit;
    m_clipChanged = true;
}

void DrawList::applyMask(bool inverted)
{
    Clip& clip = m_clips.back();
    const uint8_t bit = std::exchange(clip.writtenBit, 0);
    clip.testedBits |= bit;
    clip.wantedBits |= inverted ? 0 : bit;
    clip.alphaThreshold = 0;
    m_clipChanged = true;
}

void DrawList::popClip()
{
    m_clips.pop_back();
    m_clipChanged = true;
}

} // namespace engine
