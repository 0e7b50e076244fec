/*
 * Turns resource names into full paths, reads files whole or in part, and replaces them through a
 * draft. `read` goes through `find`, which remembers its hits in `m_found`; a change of the root
 * or the search paths empties that map, as its paths were built from them.
 */
#include "engine/resources/Files.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool isFile(const fs::path& path)
{
    // With an error code, a missing or unreachable path gives false and does not throw.
    std::error_code error;
    return fs::is_regular_file(path, error);
}
} // namespace

Files& Files::instance() { return immortal<Files>(); }

void Files::setPackageRoot(const fs::path& root)
{
    std::error_code error;
    m_root = fs::absolute(root, error);
    purgeCachedLookups();
}

void Files::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.assign(paths.begin(), paths.end());
    // An empty entry would mean the package root itself, which `find` tries last, and would put it
    // ahead of later folders.
    std::erase(m_searchPaths, fs::path());
    purgeCachedLookups();
}

std::string Files::find(std::string_view name) const
{
    if (const auto known = m_found.find(name); known != m_found.end())
        return known->second;

    // Hits alone are remembered. A name that was not found is looked for again on the next call,
    // so a file that appears later is seen without a purge.
    const auto remember = [&](const fs::path& path) { return m_found[std::string(name)] = path.lexically_normal(); };
    // Appending an absolute path replaces all that stands before it.
    for (const fs::path& folder : m_searchPaths) {
        if (const fs::path path = m_root / folder / name; isFile(path))
            return remember(path);
    }
    const fs::path path = m_root / name;
    return isFile(path) ? remember(path) : "";
}

std::optional<std::string> Files::read(std::string_view name, size_t limit) const
{
    const std::string path = find(name);
    // An empty path from `find` fails in `readFile` at the size, so both failures arrive here as
    // no bytes.
    std::optional<std::string> bytes = readFile(path, limit);
    if (!bytes)
        diagnostics::reportBadResource(name, path.empty() ? "no such file" : "cannot be read");
    return bytes;
}

std::optional<std::string> readFile(const fs::path& path, size_t limit)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    // With a limit of 16, a file of 10 bytes gives 10 and one of 100 gives 16. Reading fewer than
    // asked sets the stream's fail state and gives nothing.
    std::string bytes(std::min<uintmax_t>(size, limit), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes)
{
    // The draft lies beside the target, hence on the same file system, as `rename` needs to swap
    // them in one step.
    const fs::path draft = path.string() + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // unfinished contents. A short write counts as a failure.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    // `close` stands first so that the file is closed even when the write failed.
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace engine
