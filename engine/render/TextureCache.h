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
    /// Null unless loaded; quiet.
    Texture* find(std::string_view file) const;

    void remove(std::string_view file);
    bool contains(std::string_view file) const;
    void removeUnused();

    template <class Function>
    void forEach(Function function) const
    {
        for (const auto& [path, texture] : m_byPath)
            function(*texture);
    }

    /// While on, each new texture starts decoding at once, so that it is ready by the time it is drawn. It is off
    /// until there is a window, as a game that is not drawn needs no pixels.
    void setDecodingAhead(bool ahead);
    bool isDecodingAhead() const { return m_decodingAhead; }

    /// Drops the pixels decoded ahead for textures not drawn yet; they are decoded again when they are.
    void dropDecodedAhead();

    /// While on, a renderer puts the pixels of new textures from files on the card a few rows at a time, a bounded
    /// number a frame, once they are decoded; a texture is drawn clear until all of it is in. Those decoding ahead
    /// that no frame draws yet go too, so that a popup that opens after the curtain finds its sheet there. For a
    /// screen coming in behind a curtain.
    void setUploadsPaced(bool paced) { m_uploadsPaced = paced; }
    bool areUploadsPaced() const { return m_uploadsPaced; }

    /// A renderer tells, after each frame, how many of its textures were still waiting for the card.
    void noteFrameDrawn(int waitingUploads)
    {
        ++m_framesDrawn;
        m_waitingUploads = waitingUploads;
    }
    unsigned getFramesDrawn() const { return m_framesDrawn; }
    int getWaitingUploads() const { return m_waitingUploads; }

private:
    bool m_decodingAhead = false;
    bool m_uploadsPaced = false;
    unsigned m_framesDrawn = 0;
    int m_waitingUploads = 0;
    TextMap<Ref<Texture>> m_byPath;
};

inline TextureCache& textures() { return TextureCache::instance(); }

} // namespace engine
