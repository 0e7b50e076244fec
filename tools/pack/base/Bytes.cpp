/*
 * Reads, writes, hashes and compresses whole byte strings; reading and unpacking answer nothing on
 * failure, while writing and packing throw.
 */
#include "tools/pack/base/Bytes.h"

#include <openssl/sha.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>

namespace pack {

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!file || error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's folder so that the rename stays within one file system, and
    // carries the thread's id so that threads writing the same path do not share it.
    const std::filesystem::path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the check below also sees a late failure such as
    // a full disk.
    file.close();
    if (!file) {
        std::filesystem::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    std::filesystem::rename(draft, path);
}

std::string hashOf(std::string_view bytes)
{
    constexpr size_t kBytesKept = 16;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // The first 16 bytes of the digest make 32 digits, whatever the length of the input.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kBytesKept, ""));
}

std::string deflated(std::string_view bytes, int level)
{
    // Goes into `compress2` as the room for the worst case and comes out as the length used.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK)
        throw std::runtime_error("cannot deflate");
    stream.resize(size);
    return stream;
}

std::optional<std::string> inflated(std::string_view stream, size_t size)
{
    std::string bytes(size, '\0');
    uLongf filled = size;
    const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &filled,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    // A stream that holds more fails for lack of room; one that holds less is caught by the count.
    if (result != Z_OK || filled != size)
        return std::nullopt;
    return bytes;
}

void appendUint32(std::string& bytes, uint32_t number)
{
    // Lowest byte first: 0x01020304 is appended as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift);
}

} // namespace pack
