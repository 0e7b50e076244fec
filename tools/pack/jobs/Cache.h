#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pack {

/// Costly results kept on disk under the hash of their recipe, so that all presets and checkouts share them.
class Cache {
public:
    /// With no folder nothing is kept.
    explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// The recipe must tell everything that the result depends on.
    std::string get(std::string_view recipe, const std::function<std::string()>& make) const;

    /// Removes what has not been asked for in two weeks.
    void prune() const;

private:
    std::filesystem::path m_folder;
};

} // namespace pack
