#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture that quads are cut from. One from a file (see `TextureCache`) knows only its format: its pixels are
/// decoded when a renderer first draws it, and live on the graphics card until the texture is destroyed.
class Texture : public Object {
public:
    Texture(std::string path, const ImageFormat& format) : m_path(std::move(path)), m_format(format) {}

    /// A texture whose pixels stay in memory, and can be changed.
    explicit Texture(Image image) : m_format(image), m_image(std::move(image)) {}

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

private:
    std::string m_path;
    ImageFormat m_format;
    Image m_image;
    unsigned m_revision = 0;
};

} // namespace engine
