#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a sheet's property list says, in any of its four formats.
struct SpriteSheet {
    struct Frame {
        std::string name;
        FrameLayout layout;
    };

    /// Nothing, and a report, when the file is absent or bad. The texture is not looked at.
    static std::optional<SpriteSheet> read(std::string_view file);

    /// The one that the list names, in the list's folder; failing that, the list's own name with ".png".
    std::string textureFile;
    std::vector<Frame> frames;
};

} // namespace engine
