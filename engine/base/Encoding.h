#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, compression and transport encodings. Bytes travel in `std::string`.
namespace engine::encoding {

/// In lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// A zlib stream; `level` runs from 1 (fast) to 9 (small).
std::string deflate(std::string_view bytes, int level);

/// Reads a zlib or gzip stream. Nothing when it is broken, cut short, or would grow beyond `maxSize` bytes.
std::optional<std::string> inflate(std::string_view bytes, size_t maxSize);

/// Percent-encodes everything but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

} // namespace engine::encoding
