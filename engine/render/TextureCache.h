#pragma once

#include "engine/base/Text.h"
#include "engine/render/Texture.h"

namespace engine {

/// One texture for each image file. Removing a texture never harms those who hold it.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null for a file that is absent or no picture; that is reported, and not remembered.
    Texture* load(std::string_view file);

    void remove(std::string_view file);
    bool contains(std::string_view file) const;
    void removeUnused();

    /// While on, each new texture starts decoding at once, so that it is ready by the time it is drawn. It is off
    /// until there is a window, as a game that is not drawn needs no pixels.
    void setDecodingAhead(bool ahead);

private:
    bool m_decodingAhead = false;
    TextMap<Ref<Texture>> m_byPath;
};

inline TextureCache& textures() { return TextureCache::instance(); }

} // namespace engine
