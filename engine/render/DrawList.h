#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <array>
#include <span>

namespace engine {

class Texture;

/// How a quad mixes with what is behind it, by OpenGL's numbers for the two factors. Colours are premultiplied.
struct Blend {
    static constexpr uint16_t kOne = 1;
    static constexpr uint16_t kSourceAlpha = 770;
    static constexpr uint16_t kOneMinusSourceAlpha = 771;

    uint16_t source = kOne;
    uint16_t destination = kOneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend kAdditive{Blend::kOne, Blend::kOne};

/// What a quad is filled with.
struct Paint {
    const Texture* texture = nullptr; ///< Null for the plain colour.
    Color color;
    uint8_t opacity = kOpaque;
    Blend blend;
    bool gray = false;
};

/// Four corners in order around a convex shape; a rectangle's start at the bottom left and go anticlockwise.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersOf(const Rect& rect, const Transform& transform = {})
{
    const Vec2 origin = transform.apply(rect.origin);
    const Vec2 across = transform.xAxis * rect.size.width;
    const Vec2 up = transform.yAxis * rect.size.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

/// One frame's drawing, in points of the window, for a renderer to play. Quads out of sight are dropped; the others
/// are gathered into as few batches as their order allows. A list that is used again allocates nothing. It does not
/// hold its textures, so it is played before the game runs on.
class DrawList {
public:
    static constexpr int kTexturesPerBatch = 4;
    static constexpr uint32_t kQuadsPerBatch = 16384;

    struct Vertex {
        Vec2 position;
        Vec2 texturePoint; ///< From (0, 0) at the texture's top left to (1, 1).
        Pixel color;
        uint8_t textureSlot;
        uint8_t gray;
    };
    using Quad = std::array<Vertex, 4>;

    /// Where drawing is let through. Each mask in force has one bit of the stencil buffer.
    struct Clip {
        Rect scissor;
        uint8_t testedBits = 0;
        uint8_t wantedBits = 0;
        uint8_t writtenBit = 0; ///< Not zero while the quads are a mask's shape, and leave no colour.
        float alphaThreshold = 0;

        bool operator==(const Clip&) const = default;
    };

    /// One draw call.
    struct Batch {
        Clip clip;
        Blend blend;
        uint8_t clearedBits = 0;  ///< Of the stencil buffer, before the quads are drawn.
        bool gray = false;        ///< Whether any quad is.
        bool translucent = false; ///< Whether any quad is, whatever its texture.
        int textureCount = 0;
        std::array<const Texture*, kTexturesPerBatch> textures{};
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
    };

    explicit DrawList(Size window) { reset(window); }

    /// Empties the list for another frame.
    void reset(Size window);

    /// At most `kTexturesPerBatch`, as at first.
    void setTexturesPerBatch(int count) { m_texturesPerBatch = count; }

    void addQuad(const Paint& paint, const Corners& corners, const Corners& texturePoints = {});
    void addTriangle(const Paint& paint, const std::array<Vec2, 3>& corners,
                     const std::array<Vec2, 3>& texturePoints = {});

    /// Until the matching `popClip`, only what lies in `box` is drawn. Clips nest.
    void pushScissor(const Rect& box);

    /// The quads from here to `applyMask` are not drawn but shape a mask, wherever their alpha is at least
    /// `alphaThreshold`. From there to the matching `popClip`, only what lies in the mask is drawn, or only what lies
    /// outside an inverted one. Masks nest eight deep.
    void pushMask(float alphaThreshold);
    void applyMask(bool inverted);

    void popClip();

    /// Between `pushMask` and `applyMask`, where even a clear quad counts.
    bool isShapingMask() const { return m_clips.back().writtenBit != 0; }

    /// What can be seen of the window just now; a node with many quads lists only those that touch it.
    const Rect& getVisibleBox() const { return m_clips.back().scissor; }

    Size getWindowSize() const { return m_clips.front().scissor.size; }
    std::span<const Quad> getQuads() const { return m_quads; }
    std::span<const Batch> getBatches() const { return m_batches; }
    int getDrawCallCount() const { return static_cast<int>(m_batches.size()); }

private:
    bool isInSight(const Corners& corners) const;
    uint8_t joinBatch(const Texture* texture, Blend blend);

    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::vector<Clip> m_clips;
    int m_texturesPerBatch = kTexturesPerBatch;
    uint8_t m_staleBits = 0;
    bool m_clipChanged = true; ///< Since the last quad.
};

} // namespace engine
