#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <unordered_map>
#include <vector>

namespace engine::gl {

/// The textures' copies on the graphics card.
class TextureStore {
public:
    /// At most this many pixels go to the card in a frame while uploads are paced, and room is made for as many; a
    /// frame makes room for one texture at least, or sends one band of rows. So even the largest sheet spreads over
    /// frames that the slowest renderer draws in time.
    static constexpr long kPixelsPerFrame = 1024L * 1024;
    /// Freeing a large texture takes a software driver a third to half as long as making one, on top of the frame's
    /// share; so a screen left behind goes a few textures a frame, at least one, until this many pixels are freed.
    static constexpr long kPixelsFreedPerFrame = 2L * 1024 * 1024;
    /// A frame whose updates took longer than this (the one that builds the screen behind a curtain) puts no new
    /// pixels on the card, so that its share does not come on top; the next one does, however long it took.
    static constexpr double kBusyUpdateSeconds = 0.004;

    TextureStore();

    /// Frees the copies of destroyed textures, and makes or renews those that the list needs.
    void prepare(const DrawList& list);

    // For the textures of the prepared list; null is plain white, and one still waiting for the card is clear.
    void bind(int slot, const Texture* texture) const;
    bool isOpaque(const Texture* texture) const { return copyOf(texture).opaque; }

private:
    /// Pixels on their way to the card, the full size first, then the half size.
    struct Bands {
        TexturePixels pixels;
        int level = 0;
        int row = 0;
    };

    struct Copy {
        Weak<const Texture> original;
        unsigned name = 0;
        unsigned revision = 0;
        bool opaque = false;
        int width = 0;
        int height = 0;
        long pixels = 0;
        /// Until all rows are there, the copy is drawn clear.
        std::unique_ptr<Bands> bands;
    };

    static void upload(Copy& copy, const Image& image);
    /// Makes room for all levels, and puts them there at once or leaves them to `sendBands`.
    static void store(Copy& copy, TexturePixels pixels, bool inBands);
    /// Puts rows on the card while fewer than `budget` pixels went; answers how many went.
    static long sendBands(Copy& copy, long budget);
    void renew(const Texture& texture);
    /// Answers whether it is still on its way.
    bool renewPaced(const Texture& texture, long& budget);
    const Copy& copyOf(const Texture* texture) const;
    void freeDropped();

    struct Dropped {
        unsigned name = 0;
        long pixels = 0;
    };

    std::unordered_map<const Texture*, Copy> m_copies;
    /// The copies of destroyed textures, still to be freed.
    std::vector<Dropped> m_dropped;
    bool m_restedLastFrame = false;
    Copy m_white;
    Copy m_clear;
};

} // namespace engine::gl
