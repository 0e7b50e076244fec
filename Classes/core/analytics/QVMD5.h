#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The MD5 of data that arrives in pieces. The engine computes it, so the pieces are kept until `Init`.
class QVMD5 {
public:
    using Bytes = std::array<uint8_t, 16>;

    void Init() { m_data.clear(); }
    void UpDate(std::string_view data) { m_data += data; }

    /// Of the data so far; more may follow.
    Bytes Digest() const;

    /// Writes the digest into the text, in lower-case hexadecimal, and answers that.
    const std::string& SetMD5Code(std::span<const uint8_t> digest);

    // Each starts anew. The text lives in the object, and is empty for a missing file or an empty buffer.
    const std::string& GetStringMD5Values(std::string_view text);
    const std::string& GetFileMD5Values(std::string_view path);
    const std::string& GetFileMD5Values_buffer(std::string_view data);

private:
    const std::string& noDigest();

    std::string m_data;
    std::string m_text;
};
