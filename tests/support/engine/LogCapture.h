#pragma once

#include "engine/base/Log.h"

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture()
    {
        engine::log::setListener([this](engine::log::Level, std::string_view line) { (m_text += line) += '\n'; });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::log::setListener(nullptr); }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
