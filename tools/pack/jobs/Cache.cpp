#include "tools/pack/jobs/Cache.h"

#include "tools/pack/base/Bytes.h"

namespace pack {
namespace fs = std::filesystem;
namespace {
constexpr std::chrono::days kKeptFor(14);
constexpr std::string_view kEnding = ".cached";
} // namespace

std::string Cache::get(std::string_view recipe, const std::function<std::string()>& make) const
{
    if (m_folder.empty())
        return make();

    // An entry starts with its own hash, so that a damaged one is made again instead of being shipped.
    const std::string key = hashOf(recipe);
    const fs::path file = (m_folder / key) += kEnding;
    if (const auto entry = readFile(file); entry && entry->size() >= key.size()) {
        if (std::string bytes = entry->substr(key.size()); entry->starts_with(hashOf(bytes))) {
            std::error_code ignored;
            fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
            return bytes;
        }
    }
    std::string bytes = make();
    try {
        writeFile(file, hashOf(bytes) + bytes);
    } catch (const std::exception&) {
        // A cache that cannot be written costs only time.
    }
    return bytes;
}

void Cache::prune() const
{
    const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ignored)) {
        if (entry.path().extension() == kEnding && entry.last_write_time(ignored) < oldest)
            fs::remove(entry, ignored);
    }
}

} // namespace pack
