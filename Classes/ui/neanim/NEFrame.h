#pragma once

#include <array>
#include <span>

namespace neanim {

/// What a list of keyframes animates. The numbers are those of the file; the ones without a name here are read but
/// never applied.
enum NEPropertyType : int {
    kEveryProperty = -10,
    kPosition = 0,
    kScale = 1,
    kSkew = 2,
    kRotation = 3,
    kColor = 4,
    kOpacity = 5,
    kAnchor = 6,
    kVisible = 7,
    kImage = 8,
    kSound = 9,
    kCallback = 10,
    kText = 11,
    kNestedFile = 13,
    kFontSize = 15,
    kAnimationName = 16,
    kRootReserved = 17,
    kFramesPerSecond = 18,
    kFrameCount = 19,
    kPlayNested = 21,
    kZOrder = 22,
    kBlendSource = 25,
    kBlendDestination = 26,
    kLoop = 27,
    kFontFile = 28,
    kPreferredSize = 29,
    kCapInsets = 30,
    kSkin = 31,
};

constexpr int kPropertyCount = 32;

/// Stands for no string, image, variable or node.
constexpr int kNoId = -1;

/// How a value gets from one keyframe to the next. Any other number steps, as `kStep` does.
enum NEEaseType : int { kStep = 0, kLinear = 1, kSlowFast = 2, kFastSlow = 3, kTrigger = 4 };

enum NEEaseClass : int { kSine = 1, kQuadratic, kCubic, kQuartic, kQuintic, kExponential, kCircular };

/// One keyframe.
struct NEFrame {
    int index = 0;
    int ref = kNoId; ///< The skin variable that stands in for the rest, if the skin has it.
    NEEaseType changeType = kStep;
    NEEaseClass changeClass{};
    std::array<float, 4> values{};
    bool isDefault = false;
};

enum NENodeKind : int { kRootNode = 0, kChildNode = 1 };

/// The properties that every animation sets on a node of that kind, whether or not the file has keys for them.
std::span<const NEPropertyType> getPropertyOfType(NENodeKind kind);

} // namespace neanim
