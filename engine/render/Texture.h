#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

#include <memory>

namespace engine {

/// A picture's pixels as they go to the graphics card, worked out away from the thread that draws.
struct TexturePixels {
    Image full = Image();
    /// Empty for an opaque picture: a backdrop, large and never shown small.
    Image half = Image();
    bool opaque = false;
};

/// A picture that quads are cut from. One from a file (see `TextureCache`) knows only its format: its pixels are
/// decoded when a renderer first draws it, and live on the graphics card until the texture is destroyed.
class Texture : public Object {
public:
    Texture(std::string path, const ImageFormat& format);

    /// A texture whose pixels stay in memory, and can be changed.
    explicit Texture(Image image);
    ~Texture() override;

    int getPixelWidth() const { return m_format.width; }
    int getPixelHeight() const { return m_format.height; }
    Size getPixelSize() const { return {static_cast<float>(m_format.width), static_cast<float>(m_format.height)}; }
    float getDensity() const { return m_format.density; }

    /// In points.
    Size getSize() const { return getPixelSize() / m_format.density; }

    /// Empty for a texture made in memory.
    const std::string& getPath() const { return m_path; }

    /// Empty for a texture from a file.
    const Image& getImage() const { return m_image; }

    /// Ask anew for each round of changes: that is how a renderer learns of them. The size must stay as it is.
    Image& editImage()
    {
        ++m_revision;
        return m_image;
    }
    unsigned getRevision() const { return m_revision; }

    // For a texture from a file.

    /// Decodes the pixels on another thread, where they are many enough to be worth it, and makes their half size
    /// there unless `setMakingHalfSizes` was turned off. Pictures decoded ahead wait their turn, so that only a few
    /// megapixels of them are held at once; those `needed` in this frame go at once, as does one already asked for.
    void startDecoding(bool needed = false) const;
    void dropDecoding() const;
    /// Whether pixels were asked for and not yet taken.
    bool isDecoding() const { return m_decoding != nullptr; }
    /// Whether taking the pixels would not wait on another thread.
    bool isDecoded() const;

    /// Waits for them if need be, and does not keep them. Nothing, and a report, when the file turns out damaged.
    std::optional<TexturePixels> takeDecodedPixels() const;

    /// For a renderer that cannot sample a half size.
    static void setMakingHalfSizes(bool making);

private:
    struct Decoding;

    mutable std::unique_ptr<Decoding> m_decoding;
    std::string m_path;
    ImageFormat m_format;
    Image m_image;
    unsigned m_revision = 0;
};

} // namespace engine
