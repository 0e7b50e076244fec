#include "tools/pack/Compilers.h"

#include "tools/pack/art/ArtCompiler.h"

namespace pack {

std::span<const Packer::Compiler> allCompilers()
{
    static const std::vector<Packer::Compiler> compilers = {
        // Pictures and fonts
        addArtJobs,

        // Sounds

        // Tables

        // Scenes

        // Animations

        // Particles and maps
    };
    return compilers;
}

} // namespace pack
