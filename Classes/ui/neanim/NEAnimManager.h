#pragma once

#include "engine/base/Text.h"
#include "engine/render/SpriteSheet.h"
#include "ui/neanim/NEAnimFileData.h"

namespace neanim {

class NEAnimSoundDelegate {
public:
    virtual void playSound(std::string_view name) = 0;

protected:
    ~NEAnimSoundDelegate() = default;
};

class NEAnimStringDelegate {
public:
    virtual std::string getLocalizedString(std::string_view text) = 0;

protected:
    ~NEAnimStringDelegate() = default;
};

/// What all animation nodes share: the parsed files, and the sheets and images that their animations name. Those enter
/// the engine's frame cache as "sheet.plist|frame.png", and a single image under its bare file name.
class NEAnimManager {
public:
    using NamedFrames = std::vector<std::pair<std::string, engine::Ref<engine::SpriteFrame>>>;

    static NEAnimManager* sharedManager();
    static void destroyManager();

    /// Points for each unit of the positions and font sizes in a file.
    static void setScaleFactor(float factor) { s_scaleFactor = factor; }
    static float getScaleFactor() { return s_scaleFactor; }

    // Files

    /// Never null. Files are told apart by their bare name, whatever their folder.
    NEAnimFileData* getSharedDataForFile(std::string_view file);
    bool hasDataForFile(std::string_view file) const { return fileCache.contains(file.substr(file.rfind('/') + 1)); }
    void reloadDataWithFile(std::string_view file);
    void removeUnusedData();
    void setAutoRemoveSharedAnimData(bool remove) { autoRemoveSharedAnimData = remove; }

    // Sheets and images

    static bool isPlistFile(std::string_view name) { return name.ends_with(".plist"); }
    std::string getTextureFileFromPlistFile(std::string_view name);
    std::vector<std::string> getFrameNamesFromPlistFile(std::string_view sheet);
    NamedFrames getFramesFromPlistFile(std::string_view sheet, engine::Texture* texture);

    void preloadTextureForAnimFile(std::string_view file, std::string_view animation);
    bool loadSpriteframesFromFile(std::string_view name);
    void useSpriteframesFromFile(std::string_view name);
    void unusedSpriteframesFromFile(std::string_view name);

    /// Whether a texture goes as soon as its last use ends, instead of at the next change of scene.
    void setAutoRemoveTexture(bool remove) { autoRemoveTexture = remove; }

    /// Also forgets the counts of textures still in use, so that their next use reloads any frames purged meanwhile.
    void removeUnusedTextures();
    void cleanMemory();

    // Hooks for sound and text keys

    void setSoundDelegate(NEAnimSoundDelegate* delegate) { soundDelegate = delegate; }
    void playSound(std::string_view name) const;
    void setStringDelegate(NEAnimStringDelegate* delegate) { stringDelegate = delegate; }
    std::string getLocalizedString(std::string_view text) const;

private:
    /// Null, and reported, for a sheet that cannot be read.
    const engine::SpriteSheet* findSheet(std::string_view name);
    /// The texture, and the other pages of a sheet whose first page it is.
    void removePages(const std::string& textureFile);

    static inline float s_scaleFactor = 1;

    engine::TextMap<int> useCounts; ///< By texture file.
    bool autoRemoveTexture = false;
    engine::TextMap<engine::Ref<NEAnimFileData>> fileCache;
    bool autoRemoveSharedAnimData = false;
    engine::TextMap<engine::SpriteSheet> sheetTextures;
    NEAnimSoundDelegate* soundDelegate = nullptr;
    NEAnimStringDelegate* stringDelegate = nullptr;
};

} // namespace neanim
