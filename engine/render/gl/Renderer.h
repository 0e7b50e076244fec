#pragma once

#include "engine/render/gl/Programs.h"
#include "engine/render/gl/TextureStore.h"

namespace engine::gl {

/// Plays draw lists with OpenGL ES 2. It has the current context to itself, and what it makes there ends with it.
class Renderer {
public:
    Renderer();

    /// Shows the list's window in `viewport`, in pixels from the bottom left, and blackens the rest of the frame.
    void play(const DrawList& list, const Rect& viewport);

private:
    void clip(const DrawList::Batch& batch, const Transform& toPixels);
    void paint(const DrawList::Batch& batch, const DrawList& list);
    void draw(const DrawList::Batch& batch);
    bool isOpaque(const DrawList::Batch& batch) const;

    Programs m_programs;
    TextureStore m_textures;
    uint32_t m_firstAddressedQuad = 0;
};

} // namespace engine::gl
