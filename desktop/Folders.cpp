/*
 * Settles where the profile and the resources are, makes the profile's folders and keeps names
 * within a folder. Without a given home, a temporary one is made and removed with the object.
 */
#include "desktop/Folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace desktop {

namespace {

fs::path resolved(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path real = fs::weakly_canonical(absolute, error);
    const fs::path& best = error ? absolute : real;
    // A path that ends in a slash has no filename, and its parent is the same folder without the
    // slash: /a/b/ becomes /a/b.
    return best.has_filename() ? best : best.parent_path();
}

fs::path makeTemporaryFolder()
{
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "plowreel-XXXXXX";
    return mkdtemp(pattern.data()) ? resolved(pattern) : fs::path();
}

} // namespace

Folders::Folders(const fs::path& home, const fs::path& resources)
    : m_home(home.empty() ? makeTemporaryFolder() : resolved(home)),
      m_resources(resolved(resources)),
      m_isThrowAway(home.empty())
{
}

Folders::~Folders()
{
    std::error_code ignored;
    if (m_isThrowAway && !m_home.empty())
        fs::remove_all(m_home, ignored);
}

std::error_code Folders::create() const
{
    std::error_code error;
    for (const fs::path& folder : {home(), downloads(), documents()}) {
        // True only for a folder made just now, so an existing one keeps its permissions.
        if (fs::create_directories(folder, error))
            fs::permissions(folder, fs::perms::owner_all, error);
        if (error)
            break;
    }
    return error;
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name)
{
    if (name.find('\0') != name.npos)
        return std::nullopt;
    const fs::path path = (folder / name).lexically_normal();
    const fs::path below = path.lexically_relative(folder);
    // In /p, "a/../b" becomes /p/b and passes, while "../x" is refused, as is the folder itself.
    if (below.empty() || below == "." || *below.begin() == "..")
        return std::nullopt;
    return path;
}

bool isFile(const std::optional<fs::path>& path)
{
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

} // namespace desktop
