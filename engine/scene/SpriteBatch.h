#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

/// The parent of many sprites of one texture, which it keeps loaded while they come and go. It has no drawing of its
/// own to do, as the draw list gathers neighbouring sprites anyway; so any node may be its child.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(std::string_view textureFile) { return engine::create<SpriteBatch>(textureFile); }

    explicit SpriteBatch(std::string_view textureFile) : m_texture(textures().load(textureFile)) {}

    /// Null when the file could not be read.
    Texture* getTexture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

} // namespace engine
