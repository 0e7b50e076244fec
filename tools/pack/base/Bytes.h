#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folders and swaps the file in whole, so that no reader ever sees half of it. Throws when it cannot.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// A fingerprint of the bytes, in hexadecimal.
std::string hashOf(std::string_view bytes);

/// One zlib stream. Level 1 is the fastest and 9 the smallest.
std::string deflated(std::string_view bytes, int level = 6);

/// Nothing unless the stream holds exactly `size` bytes.
std::optional<std::string> inflated(std::string_view stream, size_t size);

/// Appends the number in little-endian order.
void appendUint32(std::string& bytes, uint32_t number);

} // namespace pack
