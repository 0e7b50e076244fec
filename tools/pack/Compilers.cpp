/*
 * Gathers the functions that add the packer's jobs in one list; a new kind of content joins by an
 * entry here.
 */
#include "tools/pack/Compilers.h"

#include "tools/pack/animations/Animations.h"
#include "tools/pack/art/ArtCompiler.h"
#include "tools/pack/maps/MapCompiler.h"
#include "tools/pack/particles/ParticleCompiler.h"
#include "tools/pack/scenes/SceneCompiler.h"
#include "tools/pack/sounds/SoundCompiler.h"
#include "tools/pack/tables/TableCompiler.h"

namespace pack {

std::span<const Packer::Compiler> allCompilers()
{
    // Static because the span only points at the elements, which must outlive the call.
    static const std::vector<Packer::Compiler> compilers = {
        // Pictures and fonts
        addArtJobs,

        // Sounds
        addSoundJobs,

        // Tables
        addTableJobs,

        // Scenes
        addSceneJobs,

        // Animations
        addAnimationJobs,

        // Particles and maps
        addParticleJobs,
        addMapJobs,
    };
    return compilers;
}

} // namespace pack
