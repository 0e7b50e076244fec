#include "engine/render/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/resources/Files.h"

namespace engine {

TextureCache& TextureCache::instance() { return immortal<TextureCache>(); }

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = files().find(file);
    if (const auto found = m_byPath.find(path); found != m_byPath.end())
        return found->second;
    const auto format = readImageFormat(file);
    if (!format)
        return nullptr;
    return m_byPath[path] = makeRef<Texture>(path, *format);
}

void TextureCache::remove(std::string_view file) { m_byPath.erase(files().find(file)); }

void TextureCache::removeUnused()
{
    std::erase_if(m_byPath, [](const auto& entry) { return entry.second->hasOneHolder(); });
}

} // namespace engine
