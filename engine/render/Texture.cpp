#include "engine/render/Texture.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/resources/Files.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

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

/// Decodings ahead hold at most this many pixels between them until they are taken, so that a new screen's pictures
/// come in a few at a time rather than all at once beside what the card already holds. One decoding always goes.
constexpr long kPixelsDecodedAhead = 4L * 1024 * 1024;

/// A decoding's place in the queue of those that wait for pixels to be taken.
struct Admission {
    long pixels = 0;
    bool admitted = false; ///< Its pixels count against the share.
    bool wanted = false;   ///< Someone waits for them: it goes, whatever the share.
    bool dropped = false;
};

class DecodingShare {
public:
    /// False when the decoding was dropped before its turn came.
    bool enter(Admission& admission)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return admission.dropped || admission.wanted || m_pixels == 0 ||
                   m_pixels + admission.pixels <= kPixelsDecodedAhead;
        });
        if (admission.dropped)
            return false;
        admission.admitted = true;
        m_pixels += admission.pixels;
        return true;
    }

    void want(Admission& admission)
    {
        change([&] { admission.wanted = true; });
    }

    /// When the pixels are taken, or the decoding dropped.
    void leave(Admission& admission)
    {
        change([&] {
            if (admission.admitted)
                m_pixels -= admission.pixels;
            admission.admitted = false;
            admission.dropped = true;
        });
    }

private:
    template <typename Change>
    void change(const Change& changeIt)
    {
        {
            const std::lock_guard lock(m_mutex);
            changeIt();
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    long m_pixels = 0;
};

/// Never destroyed: a decoding let go of may still be running on its thread when the program ends.
DecodingShare& share() { return immortal<DecodingShare>(); }

using Pixels = std::future<std::optional<TexturePixels>>;

/// Ends the decodings let go of on a thread of its own. Their end waits for a decoding under way, and frees the
/// pixels of one that is over: 10 ms and more for a large picture, in the frame that drops a screen's textures.
class Reaper {
public:
    void take(Pixels pixels)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(pixels));
            if (!m_started) {
                std::thread([this] { run(); }).detach();
                m_started = true;
            }
        }
        m_changed.notify_one();
    }

private:
    [[noreturn]] void run()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_waiting.empty(); });
            Pixels pixels = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            pixels = {};
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Pixels> m_waiting;
    bool m_started = false;
};

} // namespace

struct Texture::Decoding {
    std::shared_ptr<Admission> admission;
    std::future<std::optional<TexturePixels>> pixels;

    Decoding(const std::string& path, long pixelCount, std::launch launch)
        : admission(std::make_shared<Admission>(Admission{.pixels = pixelCount}))
    {
        const bool halfSize = makingHalfSizes;
        pixels = std::async(launch, [path, halfSize, ticket = admission]() -> std::optional<TexturePixels> {
            if (!share().enter(*ticket))
                return std::nullopt;
            return decodeFile(path, halfSize);
        });
    }

    /// Waits for the pixels, which then go whatever the share.
    std::optional<TexturePixels> take()
    {
        share().want(*admission);
        return pixels.get();
    }

    // A decoding still waiting for its turn gives it up, so that the future's end, which waits for it, comes soon.
    ~Decoding()
    {
        share().leave(*admission);
        using namespace std::chrono_literals;
        // A deferred one has neither thread nor pixels.
        if (pixels.valid() && pixels.wait_for(0s) != std::future_status::deferred)
            immortal<Reaper>().take(std::move(pixels));
    }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
};

void Texture::setMakingHalfSizes(bool making) { makingHalfSizes = making; }

Texture::Texture(std::string path, const ImageFormat& format) : m_path(std::move(path)), m_format(format) {}

Texture::Texture(Image image) : m_format(image), m_image(std::move(image)) {}

Texture::~Texture() = default;

void Texture::startDecoding(bool needed) const
{
    constexpr int kFewPixels = 128 * 128;

    if (m_decoding && needed)
        share().want(*m_decoding->admission);
    if (m_decoding || m_path.empty())
        return;
    const long pixels = static_cast<long>(m_format.width) * m_format.height;
    m_decoding =
        std::make_unique<Decoding>(m_path, pixels, pixels > kFewPixels ? std::launch::async : std::launch::deferred);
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
        m_decoding ? std::exchange(m_decoding, nullptr)->take() : decodeFile(m_path, makingHalfSizes);
    if (!pixels)
        diagnostics::reportBadResource(m_path, "its pixels are damaged or gone");
    return pixels;
}

} // namespace engine
