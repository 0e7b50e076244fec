#pragma once

#include "engine/base/Dictionary.h"

#include <filesystem>

namespace engine {

/// Small values that belong to the device and not to the save, such as the sound switch.
class Settings {
public:
    static Settings& instance();

    /// Reads the settings from this file, and writes them there from now on. Without a file they last for the run.
    void open(std::filesystem::path file);

    /// `fallback` when the key was never set.
    Value get(std::string_view key, const Value& fallback = {}) const;
    void set(std::string_view key, Value value);

    /// Writes any changes. The director also does so when the game goes to the background.
    void flush();

private:
    std::filesystem::path m_file;
    Ref<Dictionary> m_values = makeRef<Dictionary>();
    bool m_changed = false;
};

inline Settings& settings() { return Settings::instance(); }

} // namespace engine
