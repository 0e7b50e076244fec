#include "engine/render/gl/TextureStore.h"

#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

namespace engine::gl {

namespace {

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

} // namespace

TextureStore::TextureStore()
{
    upload(m_white, makeDot({255, 255, 255, kOpaque}));
    upload(m_clear, makeDot({}));
}

void TextureStore::prepare(const DrawList& list)
{
    std::erase_if(m_copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.original)
            glDeleteTextures(1, &copy.name);
        return !copy.original;
    });

    // A new screen brings many textures at once; they are decoded side by side.
    forEachTexture(list, [&](const Texture& texture) {
        if (!m_copies.contains(&texture))
            texture.startDecoding();
    });
    if (!textures().areUploadsPaced()) {
        forEachTexture(list, [&](const Texture& texture) { renew(texture); });
        return textures().noteFrameDrawn(0);
    }

    // Enough for a large sheet or a few small ones, which the slowest renderer puts on the card well within a frame.
    constexpr long kPixelsPerFrame = 1024L * 1024;
    long pixels = 0;
    int waiting = 0;
    forEachTexture(list, [&](const Texture& texture) {
        if (m_copies.contains(&texture) || texture.getPath().empty())
            return renew(texture);
        if (pixels >= kPixelsPerFrame || !texture.isDecoded()) {
            ++waiting;
            return;
        }
        pixels += static_cast<long>(texture.getPixelWidth()) * texture.getPixelHeight();
        renew(texture);
    });
    textures().noteFrameDrawn(waiting);
}

const TextureStore::Copy& TextureStore::copyOf(const Texture* texture) const
{
    if (!texture)
        return m_white;
    const auto found = m_copies.find(texture);
    return found != m_copies.end() ? found->second : m_clear;
}

void TextureStore::renew(const Texture& texture)
{
    Copy& copy = m_copies[&texture];
    if (copy.original && copy.revision == texture.getRevision())
        return;
    copy.original = &texture;
    copy.revision = texture.getRevision();
    if (texture.getPath().empty())
        return upload(copy, texture.getImage());

    upload(copy, texture.takeDecodedImage().value_or(makeDot({})), true);
}

void TextureStore::upload(Copy& copy, const Image& image, bool halfSize)
{
    constexpr GLenum kTextureMaxLevel = 0x813d;

    copy.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
    // An opaque picture is a backdrop: large, and never shown small.
    static const bool canHalve = canStopAtHalfSize();
    halfSize = halfSize && !copy.opaque && canHalve;

    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Told before the pixels come that there will be a half size, a driver makes room for both at once, instead of
    // moving the whole picture to a larger place when the copy is made.
    if (halfSize)
        glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, halfSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    if (halfSize)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::bind(int slot, const Texture* texture) const
{
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copyOf(texture).name);
}

} // namespace engine::gl
