#include "tools/pack/Compilers.h"

namespace pack {

std::span<const Packer::Compiler> allCompilers()
{
    static const std::vector<Packer::Compiler> compilers = {
        // Pictures and fonts

        // Sounds

        // Tables

        // Scenes

        // Animations

        // Particles and maps
    };
    return compilers;
}

} // namespace pack
