#include "engine/render/gl/TextureStore.h"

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

/// Gives the bound texture a copy at half size, which keeps shrunken pictures from turning jagged. Still smaller ones
/// would mix neighbours on a sheet, and only OpenGL ES 3 can be told to stop at one.
void addHalfSize()
{
    constexpr GLenum kTextureMaxLevel = 0x813d;

    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).starts_with("OpenGL ES 2"))
        return;
    glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

TextureStore::TextureStore() { upload(m_white, makeDot({255, 255, 255, kOpaque})); }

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
    forEachTexture(list, [&](const Texture& texture) { renew(texture); });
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

    upload(copy, texture.takeDecodedImage().value_or(makeDot({})));
    // An opaque picture is a backdrop: large, and never shown small.
    if (!copy.opaque)
        addHalfSize();
}

void TextureStore::upload(Copy& copy, const Image& image)
{
    if (copy.name == 0)
        glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    copy.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
}

void TextureStore::bind(int slot, const Texture* texture) const
{
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, copyOf(texture).name);
}

} // namespace engine::gl
