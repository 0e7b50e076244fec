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
    Texture* texture = m_byPath[path] = makeRef<Texture>(path, *format);
    if (m_decodingAhead)
        texture->startDecoding();
    return texture;
}

void TextureCache::setDecodingAhead(bool ahead)
{
    m_decodingAhead = ahead;
    if (ahead)
        return;
    for (const auto& [path, texture] : m_byPath)
        texture->dropDecoding();
}

void TextureCache::remove(std::string_view file) { m_byPath.erase(files().find(file)); }

bool TextureCache::contains(std::string_view file) const { return m_byPath.contains(files().find(file)); }

void TextureCache::removeUnused()
{
    std::erase_if(m_byPath, [](const auto& entry) { return entry.second->hasOneHolder(); });
}

} // namespace engine
