#include "engine/render/Texture.h"

#include "engine/base/Diagnostics.h"
#include "engine/resources/Files.h"

#include <atomic>
#include <future>

namespace engine {

namespace {

std::atomic<bool> makingHalfSizes = true;

std::optional<TexturePixels> decodeFile(const std::string& path, bool withHalfSize)
{
    const auto bytes = readFile(path);
    std::optional<Image> image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image)
        return std::nullopt;
    TexturePixels pixels{.full = std::move(*image)};
    pixels.opaque = isOpaque(pixels.full);
    if (withHalfSize && !pixels.opaque && std::max(pixels.full.width, pixels.full.height) > 1)
        pixels.half = halveImage(pixels.full);
    return pixels;
}

} // namespace

struct Texture::Decoding {
    std::future<std::optional<TexturePixels>> pixels;
};

void Texture::setMakingHalfSizes(bool making) { makingHalfSizes = making; }

Texture::Texture(std::string path, const ImageFormat& format) : m_path(std::move(path)), m_format(format) {}

Texture::Texture(Image image) : m_format(image), m_image(std::move(image)) {}

Texture::~Texture() = default;

void Texture::startDecoding() const
{
    constexpr int kFewPixels = 128 * 128;

    if (m_decoding || m_path.empty())
        return;
    const auto launch = m_format.width * m_format.height > kFewPixels ? std::launch::async : std::launch::deferred;
    m_decoding = std::make_unique<Decoding>(std::async(launch, decodeFile, m_path, makingHalfSizes.load()));
}

void Texture::dropDecoding() const { m_decoding.reset(); }

bool Texture::isDecoded() const
{
    using namespace std::chrono_literals;
    // A deferred decoding reports itself as such, and runs on the spot: few pixels.
    return m_decoding && m_decoding->pixels.wait_for(0s) != std::future_status::timeout;
}

std::optional<TexturePixels> Texture::takeDecodedPixels() const
{
    std::optional<TexturePixels> pixels =
        m_decoding ? std::exchange(m_decoding, nullptr)->pixels.get() : decodeFile(m_path, makingHalfSizes);
    if (!pixels)
        diagnostics::reportBadResource(m_path, "its pixels are damaged or gone");
    return pixels;
}

} // namespace engine
