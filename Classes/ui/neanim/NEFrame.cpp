/*
 * Lists the properties for each kind of node, with any kind but the root treated as a child; the
 * arrays are static, so the returned spans stay valid after the call.
 */
#include "ui/neanim/NEFrame.h"

namespace neanim {

std::span<const NEPropertyType> getPropertyOfType(NENodeKind kind)
{
    static constexpr std::array kOfRoot{kSound,        kCallback,        kAnimationName, kFrameCount,
                                        kRootReserved, kFramesPerSecond, kLoop};
    static constexpr std::array kOfChild{kPosition, kScale, kRotation, kAnchor,      kVisible,         kColor,
                                         kOpacity,  kImage, kZOrder,   kBlendSource, kBlendDestination};
    if (kind == kRootNode)
        return kOfRoot;
    return kOfChild;
}

} // namespace neanim
