#pragma once

#include "engine/base/Text.h"
#include "engine/render/SpriteSheet.h"

#include <list>

namespace engine {

/// Pictures by name. A sheet's frames are made when they are asked for, so dropping them frees their texture but
/// loses nothing: the names stay known until the sheet itself is removed. No removal harms a sprite that has a frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Where sheets share a name, the one added last wins; adding a sheet again is cheap, and makes it the last.
    /// False, and a report, when the sheet or its texture cannot be read.
    bool addSheet(std::string_view file);
    void removeSheet(std::string_view file);

    /// A frame of no sheet, which is forgotten for good when it is removed.
    void addFrame(std::string_view name, SpriteFrame* frame);
    void removeFrame(std::string_view name);
    void removeUnused();

    /// Null when no frame has that name. Asking is quiet.
    SpriteFrame* find(std::string_view name);

    /// The frame of that name or else all of the image file of that name. Null, and a report, when there is neither.
    SpriteFrame* getPicture(std::string_view name);

    /// Whether there is a frame or a file of that name.
    bool hasPicture(std::string_view name);

private:
    struct Sheet : SpriteSheet {
        std::string file;
    };

    struct Entry {
        const Sheet* sheet = nullptr;
        const SpriteSheet::Frame* ofSheet = nullptr;
        Ref<SpriteFrame> frame;
    };

    std::list<Sheet> m_sheets; ///< In the order in which they were last added.
    TextMap<Entry> m_entries;
};

inline SpriteFrameCache& spriteFrames() { return SpriteFrameCache::instance(); }

} // namespace engine
