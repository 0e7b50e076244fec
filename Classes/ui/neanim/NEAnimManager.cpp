/*
 * Keeps parsed animation files and sprite sheets for all animation nodes, and counts the uses of
 * each texture. getSharedDataForFile parses a file on its first request, and findSheet does the
 * same for sheets. useSpriteframesFromFile loads a texture with its frames when needed and adds a
 * use; unusedSpriteframesFromFile takes one away and may unload. What stays loaded without a use
 * goes in removeUnusedTextures. Sounds and texts pass to delegates, if set.
 */
#include "ui/neanim/NEAnimManager.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileNotes.h"

#include <ranges>

using namespace engine;

namespace neanim {

namespace {
NEAnimManager* instance = nullptr;

// Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept; "ui/a.ani"
// becomes "a.ani".
std::string_view bareName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string frameName(std::string_view sheet, std::string_view key)
{
    return fmt::format("{}|{}", bareName(sheet), key);
}

/// A file read ahead and not shown goes at the next purge, as any file that no node shows.
const FileReader kAnimFileReader{
    [](std::string_view file) { NEAnimManager::sharedManager()->getSharedDataForFile(file); }};
} // namespace

NEAnimManager* NEAnimManager::sharedManager()
{
    if (!instance)
        instance = new NEAnimManager;
    return instance;
}

void NEAnimManager::destroyManager()
{
    // The pointer is cleared before the object is deleted, and the next sharedManager call makes a
    // new manager. The scale factor is static and outlives the object, so it is reset by hand.
    delete std::exchange(instance, nullptr);
    s_scaleFactor = 1;
}

NEAnimFileData* NEAnimManager::getSharedDataForFile(std::string_view file)
{
    // Noted before the cache is searched, so a file is noted on a hit as well.
    FileNotes::note(kAnimFileReader, file);
    if (const auto cached = fileCache.find(bareName(file)); cached != fileCache.end())
        return cached->second;
    // A file that could not be read is cached too, as data without animations, and is not read
    // again until it is purged or reloaded.
    return fileCache[std::string(bareName(file))] = NEAnimFileData::createFromFile(file);
}

void NEAnimManager::reloadDataWithFile(std::string_view file)
{
    if (const auto cached = fileCache.find(bareName(file)); cached != fileCache.end()) {
        // A file that is not cached is left alone. The local reference keeps the old data alive
        // after its cache entry has been overwritten, until its nodes have moved to the new data.
        const Ref<NEAnimFileData> old = std::exchange(cached->second, NEAnimFileData::createFromFile(file));
        old->changeToAnimData(cached->second);
    }
}

void NEAnimManager::removeUnusedData()
{
    // The count is of registered nodes, not of references, so data that someone merely holds still
    // leaves the cache.
    std::erase_if(fileCache, [](const auto& entry) { return entry.second->getRefCount() < 1; });
}

const SpriteSheet* NEAnimManager::findSheet(std::string_view name)
{
    if (const auto known = sheetTextures.find(name); known != sheetTextures.end())
        return &known->second;
    // A failed read is not stored, so the next request tries again. A name that is not a plist
    // gives null without any read.
    std::optional<SpriteSheet> sheet = isPlistFile(name) ? SpriteSheet::read(name) : std::nullopt;
    return sheet ? &(sheetTextures[std::string(name)] = std::move(*sheet)) : nullptr;
}

// The result is also the key of useCounts, so loading, using and releasing must all name the same
// sheet or image. An unreadable "ui/a.plist" falls back to "ui/a.png".
std::string NEAnimManager::getTextureFileFromPlistFile(std::string_view name)
{
    const SpriteSheet* sheet = findSheet(name);
    return sheet ? sheet->textureFiles.front() : std::filesystem::path(name).replace_extension(".png").string();
}

std::vector<std::string> NEAnimManager::getFrameNamesFromPlistFile(std::string_view sheet)
{
    std::vector<std::string> names;
    if (const SpriteSheet* found = findSheet(sheet)) {
        // Builds the names just as getFramesFromPlistFile does, so that frames are removed under
        // the names they were added with.
        for (const SpriteSheet::Frame& frame : found->frames)
            names.push_back(frameName(sheet, frame.name));
    }
    return names;
}

NEAnimManager::NamedFrames NEAnimManager::getFramesFromPlistFile(std::string_view sheet, Texture* texture)
{
    NamedFrames frames;
    if (const SpriteSheet* found = findSheet(sheet)) {
        // Frames whose page has no texture are left out, and the others are still returned.
        for (const auto& [key, layout, page] : found->frames) {
            // A large sheet's other pages come with its first.
            if (Texture* onPage = page == 0 ? texture : textures().load(found->textureFiles[page]))
                frames.emplace_back(frameName(sheet, key), makeRef<SpriteFrame>(onPage, layout));
        }
    }
    return frames;
}

void NEAnimManager::preloadTextureForAnimFile(std::string_view file, std::string_view animation)
{
    if (const NEAnimData* data = getSharedDataForFile(file)->getAnimData(animation)) {
        for (const std::string& name : data->textureFiles)
            loadSpriteframesFromFile(name);
    }
}

bool NEAnimManager::loadSpriteframesFromFile(std::string_view name)
{
    const std::string textureFile = getTextureFileFromPlistFile(name);
    Texture* texture = textures().load(textureFile);
    if (!texture)
        return false;
    useCounts[textureFile] = 0;
    if (!isPlistFile(name))
        spriteFrames().addFrame(bareName(name), create<SpriteFrame>(texture));
    // A single image yields no frames here, so this loop does nothing for it.
    for (const auto& [key, frame] : getFramesFromPlistFile(name, texture))
        spriteFrames().addFrame(key, frame);
    return true;
}

void NEAnimManager::useSpriteframesFromFile(std::string_view name)
{
    const std::string textureFile = getTextureFileFromPlistFile(name);
    // A first use loads the texture, which enters it at 0, and then counts 1. A failed load leaves
    // no entry, so the next use tries again.
    if (useCounts.contains(textureFile) || loadSpriteframesFromFile(name))
        ++useCounts[textureFile];
}

void NEAnimManager::unusedSpriteframesFromFile(std::string_view name)
{
    const auto count = useCounts.find(getTextureFileFromPlistFile(name));
    // The decrement is part of the condition, so uses are counted down even when automatic removal
    // is off. With two uses, the first release leaves 1 and returns; the second reaches 0 and goes
    // on only if textures are removed automatically.
    if (count == useCounts.end() || --count->second > 0 || !autoRemoveTexture)
        return;
    if (!isPlistFile(name))
        spriteFrames().removeFrame(bareName(name));
    for (const std::string& frame : getFrameNamesFromPlistFile(name))
        spriteFrames().removeFrame(frame);
    // Comes before the erase, because the name passed is the key inside that entry.
    removePages(count->first);
    useCounts.erase(count);
}

void NEAnimManager::removePages(const std::string& textureFile)
{
    for (const auto& [name, sheet] : sheetTextures) {
        if (sheet.textureFiles.front() == textureFile) {
            // The first page is `textureFile` itself, which is removed after the loop, as it is
            // for a single image too.
            for (const std::string& page : sheet.textureFiles | std::views::drop(1))
                textures().remove(page);
        }
    }
    textures().remove(textureFile);
}

void NEAnimManager::removeUnusedTextures()
{
    // The table is emptied as a whole. For a texture still in use, a release that comes before its
    // next use finds no entry and does nothing.
    for (const auto& [textureFile, count] : std::exchange(useCounts, {})) {
        if (count < 1) {
            spriteFrames().removeFrame(textureFile);
            removePages(textureFile);
        }
    }
}

void NEAnimManager::cleanMemory()
{
    removeUnusedData();
    removeUnusedTextures();
}

void NEAnimManager::playSound(std::string_view name) const
{
    // The delegate is a plain pointer that the manager does not own, so it must be reset before
    // its target goes. Without one, sounds are skipped.
    if (soundDelegate)
        soundDelegate->playSound(name);
}

std::string NEAnimManager::getLocalizedString(std::string_view text) const
{
    return stringDelegate ? stringDelegate->getLocalizedString(text) : std::string(text);
}

} // namespace neanim
