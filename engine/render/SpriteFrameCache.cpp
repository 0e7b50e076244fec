/*
 * Maps names to frames that are built from their sheet's layout on first request. Each entry may
 * point into a sheet in `m_sheets`, hold a finished frame, or both; one with neither is erased.
 * The order of the sheets decides who owns a shared name, so adding and removing sheets both
 * reassign entries.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Files.h"

#include <ranges>

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() { return immortal<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(std::string_view file)
{
    if (const auto known = std::ranges::find(m_sheets, file, &Sheet::file); known != m_sheets.end()) {
        // Moves the list node without copying it, so the entries' pointers into this sheet stay
        // valid.
        m_sheets.splice(m_sheets.end(), m_sheets, known);
    } else {
        std::optional<SpriteSheet> sheet = SpriteSheet::read(file);
        if (!sheet || !std::ranges::all_of(sheet->textureFiles,
                                           [](const std::string& page) { return textures().load(page) != nullptr; }))
            return false;
        m_sheets.push_back({std::move(*sheet), std::string(file)});
    }

    const Sheet& sheet = m_sheets.back();
    for (const SpriteSheet::Frame& frame : sheet.frames) {
        // An entry that is already this sheet's keeps its finished frame; one from elsewhere is
        // replaced, frame included.
        if (Entry& entry = m_entries[frame.name]; entry.sheet != &sheet)
            entry = {&sheet, &frame};
    }
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view file)
{
    const auto removed = std::ranges::find(m_sheets, file, &Sheet::file);
    if (removed == m_sheets.end())
        return;
    // These entries point into the sheet, so they go before it does.
    std::erase_if(m_entries, [&](const auto& entry) { return entry.second.sheet == &*removed; });
    m_sheets.erase(removed);

    // The names that it had taken over go back to the sheets before it.
    for (const auto& sheet : std::views::reverse(m_sheets)) {
        // Newest sheet first, and `try_emplace` leaves taken names alone: if A, B and C share a
        // name, removing C gives it to B.
        for (const SpriteSheet::Frame& frame : sheet.frames)
            m_entries.try_emplace(frame.name, Entry{&sheet, &frame});
    }
}

void SpriteFrameCache::addFrame(std::string_view name, SpriteFrame* frame)
{
    m_entries[std::string(name)] = {.frame = frame};
}

void SpriteFrameCache::removeFrame(std::string_view name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return;
    // A sheet's entry survives without its frame, and `find` can build it again.
    found->second.frame = nullptr;
    if (!found->second.sheet)
        m_entries.erase(found);
}

void SpriteFrameCache::removeUnused()
{
    for (auto& [name, entry] : m_entries) {
        // One holder means only this cache has it. Frames hold their texture, so run this before
        // the texture cache's `removeUnused` if those textures are to go too.
        if (entry.frame && entry.frame->hasOneHolder())
            entry.frame = nullptr;
    }
    std::erase_if(m_entries, [](const auto& entry) { return !entry.second.sheet && !entry.second.frame; });
}

SpriteFrame* SpriteFrameCache::find(std::string_view name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.frame && entry.sheet) {
        // When loading fails the entry stays empty, so the next request tries again.
        if (Texture* texture = textures().load(entry.sheet->textureFiles[entry.ofSheet->page]))
            entry.frame = makeRef<SpriteFrame>(texture, entry.ofSheet->layout);
    }
    return entry.frame;
}

SpriteFrame* SpriteFrameCache::getPicture(std::string_view name)
{
    if (SpriteFrame* frame = find(name))
        return frame;
    if (!files().exists(name)) {
        diagnostics::reportBadResource(name, "there is no such frame or file");
        return nullptr;
    }
    Texture* texture = textures().load(name);
    // This frame is not entered under the name, so another call builds another one.
    return texture ? create<SpriteFrame>(texture) : nullptr;
}

bool SpriteFrameCache::hasPicture(std::string_view name) { return m_entries.contains(name) || files().exists(name); }

} // namespace engine
