#pragma once

namespace neanim {

/// Makes the animation nodes of scene files, from their "file", "anim" and "skin".
class NEAnimNodeLoader {
public:
    /// Makes the kind "animation" known to the scene reader.
    static void install();
};

} // namespace neanim
