#pragma once

#include "engine/base/Text.h"

#include <filesystem>
#include <optional>

namespace engine {

/// Finds resources by name: in each search path in turn, then in the package root. An absolute path passes through.
class Files {
public:
    static Files& instance();

    void setPackageRoot(const std::filesystem::path& root);
    const std::filesystem::path& packageRoot() const { return m_root; }

    /// Where the game may keep working copies; the current folder until the host names one.
    void setWritableFolder(std::filesystem::path folder) { m_writableFolder = std::move(folder); }
    const std::filesystem::path& writableFolder() const { return m_writableFolder; }

    /// A relative search path lies below the package root.
    void setSearchPaths(const std::vector<std::string>& paths);

    /// Found names are remembered; forget them when a file appears that should win over one already found.
    void purgeCachedLookups() { m_found.clear(); }

    /// The full path, or the empty text. Asking is quiet.
    std::string find(std::string_view name) const;
    bool exists(std::string_view name) const { return !find(name).empty(); }

    /// The file's bytes, or no more than its first `limit`. A file that cannot be read is reported.
    std::optional<std::string> read(std::string_view name, size_t limit = std::string::npos) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_writableFolder;
    std::vector<std::filesystem::path> m_searchPaths;
    mutable TextMap<std::string> m_found;
};

inline Files& files() { return Files::instance(); }

/// A file by its path, quietly.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t limit = std::string::npos);

/// Replaces the file in one step, so that a crash leaves the old bytes or the new. Only its owner may read it.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
