#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }

    /// Makes the file, and the folders above it; answers its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

/// The folder that holds this build's `bin`, `lib` and `resources`.
std::filesystem::path buildFolder();
