#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

/// The folders in which the host reads and writes, as absolute paths.
class Folders {
public:
    /// An empty `home` gives a throw-away one, which is removed with this object.
    Folders(const std::filesystem::path& home, const std::filesystem::path& resources);
    Folders(const Folders&) = delete;
    ~Folders();

    /// Makes those that are missing. Only their owner may enter them.
    std::error_code create() const;

    const std::filesystem::path& home() const { return m_home; }
    const std::filesystem::path& resources() const { return m_resources; }
    std::filesystem::path downloads() const { return m_home / "downloads"; }
    std::filesystem::path documents() const { return m_home / "documents"; }

    /// What a server would hold for download.
    std::filesystem::path remote() const { return m_resources / "remote"; }

private:
    std::filesystem::path m_home;
    std::filesystem::path m_resources;
    bool m_isThrowAway;
};

/// The path that a name from the game or a server has below `folder`. Nothing when it would lie anywhere else.
std::optional<std::filesystem::path> pathInside(const std::filesystem::path& folder, std::string_view name);

bool isFile(const std::optional<std::filesystem::path>& path);

} // namespace desktop
