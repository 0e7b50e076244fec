#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a sheet's property list says, in any of its four formats.
struct SpriteSheet {
    struct Frame {
        std::string name;
        FrameLayout layout;
        /// Which of `textureFiles` it is on.
        int page = 0;
    };

    /// Nothing, and a report, when the file is absent or bad. The texture is not looked at.
    static std::optional<SpriteSheet> read(std::string_view file);

    /// The pages' textures, in the list's folder: those that the list names, or else the one it names; failing that,
    /// the list's own name with ".png". A large sheet lies on several, each small enough to come to the card in a
    /// frame.
    std::vector<std::string> textureFiles;
    std::vector<Frame> frames;
};

} // namespace engine
