#include "engine/render/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/resources/FileNotes.h"
#include "engine/resources/Files.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
/// Read ahead, a texture starts decoding. One that the work then did not ask for, and that no one else holds, stops:
/// behind a curtain its pixels would go to the card, and the curtain would wait for them.
const FileReader kTextureReader{
    .readAhead = [](std::string_view file) { textures().load(file); },
    .letGo =
        [](std::string_view file) {
            if (const Texture* texture = textures().find(file); texture && texture->hasOneHolder())
                texture->dropDecoding();
        },
};
} // namespace

TextureCache& TextureCache::instance() { return immortal<TextureCache>(); }

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = files().find(file);
    if (const auto found = m_byPath.find(path); found != m_byPath.end()) {
        FileNotes::note(kTextureReader, file);
        return found->second;
    }
    const auto format = readImageFormat(file);
    if (!format)
        return nullptr;
    Texture* texture = m_byPath[path] = makeRef<Texture>(path, *format);
    if (m_decodingAhead)
        texture->startDecoding();
    FileNotes::note(kTextureReader, file);
    return texture;
}

Texture* TextureCache::find(std::string_view file) const
{
    const auto found = m_byPath.find(files().find(file));
    return found == m_byPath.end() ? nullptr : found->second.get();
}

void TextureCache::setDecodingAhead(bool ahead)
{
    m_decodingAhead = ahead;
    if (ahead) {
#if defined(__GLIBC__)
        // Pictures are decoded on threads of their own, each with its own heap, and freed once on the card. Left to
        // itself the allocator soon keeps blocks this large in those heaps, which then never shrink: the process
        // would keep the pixels of every screen it has shown. Blocks mapped on their own go back when freed.
        constexpr int kOwnMappingFrom = 1 << 20;
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
        return;
    }
    for (const auto& [path, texture] : m_byPath)
        texture->dropDecoding();
}

void TextureCache::dropDecodedAhead()
{
    for (const auto& [path, texture] : m_byPath)
        texture->dropDecoding();
}

void TextureCache::remove(std::string_view file) { m_byPath.erase(files().find(file)); }

bool TextureCache::contains(std::string_view file) const { return find(file) != nullptr; }

void TextureCache::removeUnused()
{
    std::erase_if(m_byPath, [](const auto& entry) { return entry.second->hasOneHolder(); });
}

} // namespace engine
