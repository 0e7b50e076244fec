/*
 * Turns a draw list into GL calls. The constructor sets up what stays bound between frames: one
 * index buffer, one corner buffer and the vertex layout. `play` then brings the textures to the
 * card, sends all corners at once, and takes each batch through `clip`, `paint` and `draw`.
 * `m_firstAddressedQuad` mirrors where the vertex layout points, from one frame to the next.
 */
#include "engine/render/gl/Renderer.h"

#include <GLES2/gl2.h>

namespace engine::gl {

namespace {

using Vertex = DrawList::Vertex;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<uint16_t, 6> kCornersOfTriangles{0, 1, 2, 0, 2, 3};
constexpr GLuint kAllStencilBits = 0xff;

// GL takes an offset into the bound buffer in the place of a pointer.
// NOLINTNEXTLINE(performance-no-int-to-ptr): that is what the API asks for.
const void* bufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// The buffer stays bound, which is how later calls reach it, so its name is not kept.
void bindNewBuffer(GLenum target)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

/// Makes index 0 mean the first corner of that quad.
void addressQuadsFrom(uint32_t quad)
{
    const auto point = [&](Attribute attribute, int count, GLenum type, bool asFraction, size_t offset) {
        glVertexAttribPointer(attribute, count, type, asFraction, sizeof(Vertex),
                              bufferOffset(quad * sizeof(DrawList::Quad) + offset));
    };
    // Colour bytes are scaled so that 255 becomes 1.0. The two style bytes arrive as whole
    // numbers, since the shader compares the slot with 0.5, 1.5 and 2.5.
    point(kPosition, 2, GL_FLOAT, false, offsetof(Vertex, position));
    point(kTexturePoint, 2, GL_FLOAT, false, offsetof(Vertex, texturePoint));
    point(kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    point(kStyle, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, textureSlot));
}

template <auto function>
void withPixelBox(const Rect& box)
{
    const auto left = static_cast<GLint>(std::lround(box.left()));
    const auto bottom = static_cast<GLint>(std::lround(box.bottom()));
    function(left, bottom, static_cast<GLint>(std::lround(box.right())) - left,
             static_cast<GLint>(std::lround(box.top())) - bottom);
}

// `glClear` obeys the scissor and the stencil mask. Both are left changed, and `clip` sets them
// again.
void clearStencil(GLuint bits)
{
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

} // namespace

Renderer::Renderer()
{
    std::vector<uint16_t> indices;
    for (uint32_t quad = 0; quad < DrawList::kQuadsPerBatch; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7. The last index, `kQuadsPerBatch` * 4 - 1, must fit in 16
        // bits.
        for (const uint16_t corner : kCornersOfTriangles)
            indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    bindNewBuffer(GL_ARRAY_BUFFER);
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute)
        glEnableVertexAttribArray(attribute);
    // The layout takes the buffer bound at this moment, so the corner buffer must be bound first.
    addressQuadsFrom(0);

    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Renderer::play(const DrawList& list, const Rect& viewport)
{
    // Comes first, as `bind` and `isOpaque` below look up the copies that it makes.
    m_textures.prepare(list);

    withPixelBox<glViewport>(viewport);
    // The last batch of the frame before may have left a scissor or a closed colour mask, and
    // either would hold back the clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClear(GL_COLOR_BUFFER_BIT);

    // All corners go over at once, into fresh storage, so that nothing waits for the frame before.
    glBufferData(GL_ARRAY_BUFFER, list.getQuads().size_bytes(), list.getQuads().data(), GL_STREAM_DRAW);

    const Size window = list.getWindowSize();
    // A window 400 wide in a viewport 800 wide doubles each x, then the viewport's origin is
    // added.
    const Transform toPixels{
        {viewport.size.width / window.width, 0}, {0, viewport.size.height / window.height}, viewport.origin};
    const DrawList::Batch* previous = nullptr;
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (!previous || previous->clip != batch.clip || batch.clearedBits != 0)
            clip(batch, toPixels);
        paint(batch, list);
        draw(batch);
        previous = &batch;
    }
}

void Renderer::clip(const DrawList::Batch& batch, const Transform& toPixels)
{
    const DrawList::Clip& clip = batch.clip;
    // With no outer mask to keep, clearing all bits is the same and far cheaper.
    if (batch.clearedBits != 0)
        clearStencil(batch.clearedBits & 1 ? kAllStencilBits : batch.clearedBits);

    // Must follow the clearing, which turns the scissor off.
    glEnable(GL_SCISSOR_TEST);
    withPixelBox<glScissor>(toPixels.apply(clip.scissor));

    // The stencil is written only while its test is on, so a batch that just writes needs it too.
    // The reference serves both: with tested and wanted bits 1 and written bit 2 it is 3, the test
    // compares bit 1 alone, and the mask lets only bit 2 be replaced.
    enable(GL_STENCIL_TEST, clip.testedBits != 0 || clip.writtenBit != 0);
    glStencilFunc(GL_EQUAL, clip.wantedBits | clip.writtenBit, clip.testedBits);
    glStencilMask(clip.writtenBit);
    // A batch that writes a mask leaves no colour.
    const bool leavesColor = clip.writtenBit == 0;
    glColorMask(leavesColor, leavesColor, leavesColor, leavesColor);
}

bool Renderer::isOpaque(const DrawList::Batch& batch) const
{
    // Asks about the copy on the card, so a texture still on its way is judged by the clear dot
    // drawn in its place, and a null one by the white dot.
    return batch.blend == Blend{} && !batch.translucent &&
           std::ranges::all_of(batch.textures, [&](const Texture* texture) { return m_textures.isOpaque(texture); });
}

void Renderer::paint(const DrawList::Batch& batch, const DrawList& list)
{
    // A lone null texture needs no sampling, as the shader starts from white. Among others, null
    // is bound as the white dot.
    const int textureCount = batch.textureCount == 1 && !batch.textures[0] ? 0 : batch.textureCount;
    const float alphaThreshold = batch.clip.alphaThreshold;
    m_programs.use({textureCount, batch.gray, alphaThreshold > 0}, list.getWindowSize(), alphaThreshold);
    for (int slot = 0; slot < textureCount; ++slot)
        m_textures.bind(slot, batch.textures[slot]);

    enable(GL_BLEND, !isOpaque(batch));
    glBlendFunc(batch.blend.source, batch.blend.destination);
}

void Renderer::draw(const DrawList::Batch& batch)
{
    // Indices have 16 bits, so they reach only so many quads from the first that is addressed.
    if (batch.firstQuad < m_firstAddressedQuad ||
        batch.firstQuad + batch.quadCount > m_firstAddressedQuad + DrawList::kQuadsPerBatch) {
        // This also moves the layout back when a new frame starts again at quad 0.
        m_firstAddressedQuad = batch.firstQuad;
        addressQuadsFrom(m_firstAddressedQuad);
    }
    // A quad takes 6 indices of 2 bytes, so a batch 2 quads after the first addressed one starts
    // at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kCornersOfTriangles.size()), GL_UNSIGNED_SHORT,
                   bufferOffset((batch.firstQuad - m_firstAddressedQuad) * sizeof(kCornersOfTriangles)));
}

} // namespace engine::gl
