#include "tools/pack/Compilers.h"

#include "tools/pack/animations/Animations.h"
#include "tools/pack/art/ArtCompiler.h"
#include "tools/pack/scenes/SceneCompiler.h"
#include "tools/pack/tables/TableCompiler.h"

namespace pack {

std::span<const Packer::Compiler> allCompilers()
{
    static const std::vector<Packer::Compiler> compilers = {
        // Pictures and fonts
        addArtJobs,

        // Sounds

        // Tables
        addTableJobs,

        // Scenes
        addSceneJobs,

        // Animations
        addAnimationJobs,

        // Particles and maps
    };
    return compilers;
}

} // namespace pack
