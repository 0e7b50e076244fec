/*
 * Computes MD5 digests over text gathered in memory and keeps the result as hexadecimal text in
 * the object. The returned reference points at that one text, so the next call that sets it
 * overwrites what an earlier caller still refers to.
 */
#include "core/analytics/QVMD5.h"

#include "engine/base/Encoding.h"
#include "engine/resources/Files.h"

#include <charconv>

QVMD5::Bytes QVMD5::Digest() const
{
    const std::string digits = engine::encoding::md5(m_data);
    Bytes digest{};
    // Digits 2i and 2i+1 make byte i, so a text starting "0fa0" gives 15, then 160.
    for (size_t i = 0; i < digest.size(); ++i)
        std::from_chars(&digits[2 * i], &digits[2 * i + 2], digest[i], 16);
    return digest;
}

const std::string& QVMD5::SetMD5Code(std::span<const uint8_t> digest)
{
    return m_text = fmt::format("{:02x}", fmt::join(digest, ""));
}

const std::string& QVMD5::GetStringMD5Values(std::string_view text)
{
    Init();
    UpDate(text);
    return SetMD5Code(Digest());
}

const std::string& QVMD5::GetFileMD5Values(std::string_view path)
{
    const std::optional<std::string> data = engine::readFile(path);
    return data ? GetStringMD5Values(*data) : noDigest();
}

const std::string& QVMD5::GetFileMD5Values_buffer(std::string_view data)
{
    return data.empty() ? noDigest() : GetStringMD5Values(data);
}

const std::string& QVMD5::noDigest()
{
    // Also drops pieces gathered earlier, so a failed read leaves no old data behind.
    Init();
    return SetMD5Code({});
}
