#include "engine/render/gl/TextureStore.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <limits>

namespace engine::gl {

namespace {

constexpr int kLevels = 2;

template <class Function>
void forEachTexture(const DrawList& list, Function function)
{
    for (const DrawList::Batch& batch : list.getBatches()) {
        for (const Texture* texture : batch.textures) {
            if (texture)
                function(*texture);
        }
    }
}

Image makeDot(Pixel color)
{
    Image dot({.width = 1, .height = 1});
    dot.at(0, 0) = color;
    return dot;
}

/// Whether textures can have a copy at half size, which keeps shrunken pictures from turning jagged. Still smaller ones
/// would mix neighbours on a sheet, and only OpenGL ES 3 can be told to stop at one.
bool canStopAtHalfSize()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && !std::string_view(version).starts_with("OpenGL ES 2");
}

const Image& levelOf(const TexturePixels& pixels, int level) { return level == 0 ? pixels.full : pixels.half; }

/// Binds the copy's texture, made if need be, and sets how it is sampled.
void bindForUpload(unsigned& name, bool halfSize)
{
    constexpr GLenum kTextureMaxLevel = 0x813d;

    if (name == 0)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Told before the pixels come that there will be a half size, a driver makes room for both at once, instead of
    // moving the whole picture to a larger place when the copy comes.
    if (halfSize)
        glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, halfSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

TextureStore::TextureStore()
{
    Texture::setMakingHalfSizes(canStopAtHalfSize());
    upload(m_white, makeDot({255, 255, 255, kOpaque}));
    upload(m_clear, makeDot({}));
}

void TextureStore::prepare(const DrawList& list)
{
    std::erase_if(m_copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.original)
            m_dropped.push_back({copy.name, copy.pixels});
        return !copy.original;
    });
    freeDropped();

    // A new screen brings many textures at once; they are decoded side by side. Out of a curtain's shelter they are
    // all needed in this frame.
    const bool paced = textures().areUploadsPaced();
    forEachTexture(list, [&](const Texture& texture) {
        if (!m_copies.contains(&texture))
            texture.startDecoding(!paced);
    });
    if (!paced) {
        forEachTexture(list, [&](const Texture& texture) { renew(texture); });
        return textures().noteFrameDrawn(0);
    }

    const bool rests = !m_restedLastFrame && director().getUpdateSecondsOfFrame() > kBusyUpdateSeconds;
    m_restedLastFrame = rests;
    long budget = rests ? 0 : kPixelsPerFrame;
    int waiting = 0;
    forEachTexture(list, [&](const Texture& texture) { waiting += renewPaced(texture, budget); });
    // What the new screen has loaded but shows only later, a popup or a panel below the edge, would otherwise stop a
    // frame in play to come to the card.
    textures().forEach([&](const Texture& texture) {
        const auto found = m_copies.find(&texture);
        if (found != m_copies.end() ? found->second.bands != nullptr : texture.isDecoding())
            waiting += renewPaced(texture, budget);
    });
    textures().noteFrameDrawn(waiting);
}

void TextureStore::freeDropped()
{
    long freed = 0;
    auto dropped = m_dropped.begin();
    for (; dropped != m_dropped.end() && freed < kPixelsFreedPerFrame; ++dropped) {
        glDeleteTextures(1, &dropped->name);
        freed += dropped->pixels;
    }
    m_dropped.erase(m_dropped.begin(), dropped);
}

const TextureStore::Copy& TextureStore::copyOf(const Texture* texture) const
{
    if (!texture)
        return m_white;
    const auto found = m_copies.find(texture);
    return found != m_copies.end() && !found->second.bands ? found->second : m_clear;
}

void TextureStore::renew(const Texture& texture)
{
    Copy& copy = m_copies[&texture];
    if (texture.getPath().empty()) {
        if (copy.original && copy.revision == texture.getRevision())
            return;
        copy.original = &texture;
        copy.revision = texture.getRevision();
        return upload(copy, texture.getImage());
    }

    // Out of a curtain's shelter, a picture is drawn whole from the first frame that shows it.
    if (copy.bands) {
        sendBands(copy, std::numeric_limits<long>::max());
        return;
    }
    if (copy.original)
        return;
    copy.original = &texture;
    if (std::optional<TexturePixels> pixels = texture.takeDecodedPixels())
        store(copy, std::move(*pixels), false);
    else
        upload(copy, makeDot({}));
}

bool TextureStore::renewPaced(const Texture& texture, long& budget)
{
    if (texture.getPath().empty()) {
        renew(texture);
        return false;
    }
    auto found = m_copies.find(&texture);
    if (found == m_copies.end()) {
        // Making room costs the driver more than filling it, so it counts against the frame's share too; a texture
        // larger than what is left waits for a frame of its own.
        const long room = static_cast<long>(texture.getPixelWidth()) * texture.getPixelHeight();
        if (budget <= 0 || (room > budget && budget < kPixelsPerFrame) || !texture.isDecoded())
            return true;
        budget -= room;
        found = m_copies.try_emplace(&texture).first;
        Copy& copy = found->second;
        copy.original = &texture;
        std::optional<TexturePixels> pixels = texture.takeDecodedPixels();
        if (!pixels) {
            upload(copy, makeDot({}));
            return false;
        }
        store(copy, std::move(*pixels), true);
    }
    Copy& copy = found->second;
    if (!copy.bands)
        return false;
    budget -= sendBands(copy, budget);
    return copy.bands != nullptr;
}

void TextureStore::upload(Copy& copy, const Image& image)
{
    copy.opaque = engine::isOpaque(image);
    // A changed picture of the same size goes into the storage it has: making room again costs a driver as much as
    // the copy.
    if (copy.name != 0 && copy.width == image.width && copy.height == image.height) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        return;
    }
    copy.width = image.width;
    copy.height = image.height;
    copy.pixels = static_cast<long>(image.width) * image.height;
    bindForUpload(copy.name, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

void TextureStore::store(Copy& copy, TexturePixels pixels, bool inBands)
{
    static const bool canHalve = canStopAtHalfSize();
    if (!canHalve)
        pixels.half = Image();
    const int levels = pixels.half.pixels.empty() ? 1 : kLevels;

    copy.opaque = pixels.opaque;
    copy.width = pixels.full.width;
    copy.height = pixels.full.height;
    copy.pixels = static_cast<long>(pixels.full.pixels.size() + pixels.half.pixels.size());
    bindForUpload(copy.name, levels > 1);
    for (int level = 0; level < levels; ++level) {
        const Image& image = levelOf(pixels, level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     inBands ? nullptr : image.pixels.data());
    }
    if (inBands)
        copy.bands = std::make_unique<Bands>(Bands{.pixels = std::move(pixels)});
}

long TextureStore::sendBands(Copy& copy, long budget)
{
    Bands& bands = *copy.bands;
    const auto skipWhatIsSent = [&] {
        while (bands.level < kLevels && bands.row >= levelOf(bands.pixels, bands.level).height) {
            ++bands.level;
            bands.row = 0;
        }
    };

    glBindTexture(GL_TEXTURE_2D, copy.name);
    long sent = 0;
    skipWhatIsSent();
    while (bands.level < kLevels && sent < budget) {
        const Image& image = levelOf(bands.pixels, bands.level);
        // Whole rows lie one after the other in memory, as the card takes them.
        const long rows = std::clamp((budget - sent) / image.width, 1L, long{image.height - bands.row});
        glTexSubImage2D(GL_TEXTURE_2D, bands.level, 0, bands.row, image.width, static_cast<int>(rows), GL_RGBA,
                        GL_UNSIGNED_BYTE, &image.at(0, bands.row));
        bands.row += static_cast<int>(rows);
        sent += rows * image.width;
        skipWhatIsSent();
    }
    if (bands.level == kLevels)
        copy.bands.reset();
    return sent;
}

void TextureStore::bind(int slot, const Texture* texture) const
{
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copyOf(texture).name);
}

} // namespace engine::gl
