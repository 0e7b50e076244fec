#pragma once

#include "engine/base/Encoding.h"

/// The MD5 of one text; `QVMD5` takes its data in pieces.
class MD5 {
public:
    explicit MD5(std::string_view text) : m_digest(engine::encoding::md5(text)) {}

    /// In lower case.
    std::string hexdigest() const { return m_digest; }

private:
    std::string m_digest;
};
