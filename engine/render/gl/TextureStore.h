#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine::gl {

/// The textures' copies on the graphics card.
class TextureStore {
public:
    TextureStore();

    /// Frees the copies of destroyed textures, and makes or renews those that the list needs.
    void prepare(const DrawList& list);

    // For the textures of the prepared list; null is plain white, and one still waiting for the card is clear.
    void bind(int slot, const Texture* texture) const;
    bool isOpaque(const Texture* texture) const { return copyOf(texture).opaque; }

private:
    struct Copy {
        Weak<const Texture> original;
        unsigned name = 0;
        unsigned revision = 0;
        bool opaque = false;
    };

    static void upload(Copy& copy, const Image& image, bool halfSize = false);
    void renew(const Texture& texture);
    const Copy& copyOf(const Texture* texture) const;

    std::unordered_map<const Texture*, Copy> m_copies;
    Copy m_white;
    Copy m_clear;
};

} // namespace engine::gl
