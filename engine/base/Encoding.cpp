/*
 * Wraps OpenSSL and zlib for digests, Base64 and compression, and escapes text for URLs by hand.
 * Each wrapper sizes a string for the library to write into, then cuts it to the length really
 * produced. Decoders return nothing on bad input; digests come back as lowercase hex.
 */
#include "engine/base/Encoding.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <array>

namespace engine::encoding {

namespace {
using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string toHex(const Digest& digest, unsigned size)
{
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}
} // namespace

std::string md5(std::string_view bytes)
{
    Digest digest{};
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return toHex(digest, size);
}

std::string hmacSha256(std::string_view key, std::string_view bytes)
{
    Digest digest{};
    unsigned size = 0;
    // An empty view may hold a null pointer, so the call is given a real one with length 0.
    HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()), bytesOf(bytes), bytes.size(),
         digest.data(), &size);
    return toHex(digest, size);
}

std::string toBase64(std::string_view bytes)
{
    // Four characters for each started group of three bytes, plus the terminator that
    // EVP_EncodeBlock writes. Five bytes need 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    std::string bytes(compact.size(), '\0');
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(compact), static_cast<int>(compact.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QUI=" gives 3, of which 2 are data. Its
    // failure value of -1 is below any padding, so the next test catches that too.
    const int padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

std::string deflate(std::string_view bytes, int level)
{
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    const bool done = compress2(bytesOf(packed), &size, bytesOf(bytes), bytes.size(), level) == Z_OK;
    // Even empty input packs to a few bytes, so an empty result means failure.
    packed.resize(done ? size : 0);
    return packed;
}

std::optional<std::string> inflate(std::string_view bytes, size_t maxSize)
{
    // Adding 32 makes zlib recognise either header by itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    constexpr size_t kFirstSize = 4096;

    z_stream stream{};
    stream.next_in = bytesOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK)
        return std::nullopt;

    std::string unpacked;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= maxSize) {
        // The buffer grows fourfold, from at least 16,384 bytes, up to one byte past the limit.
        // That byte tells a full result from an oversized one: with a maxSize of 100, a 101st byte
        // means refusal.
        unpacked.resize(std::min(std::max({kFirstSize, bytes.size(), unpacked.size()}) * 4, maxSize + 1));
        // Resizing may move the buffer, so the write position is worked out afresh from total_out.
        stream.next_out = bytesOf(unpacked) + stream.total_out;
        stream.avail_out = static_cast<uInt>(unpacked.size() - stream.total_out);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    unpacked.resize(stream.total_out);
    inflateEnd(&stream);
    // Input that breaks off never reaches Z_STREAM_END, so its partial output is not returned.
    if (status != Z_STREAM_END || unpacked.size() > maxSize)
        return std::nullopt;
    return unpacked;
}

std::string escapeUrl(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isLetterOrDigit || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace engine::encoding
