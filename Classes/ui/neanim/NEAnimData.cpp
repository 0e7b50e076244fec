/*
 * Holds one animation's keyframes as tracks, one for each node and property, and works out a
 * track's value at a playhead position. setKeys and addDefaultKeys fill the tracks through keysOf,
 * which keeps each node's tracks in the order in which they are applied. For reading, getKeyframe
 * finds the key at or before a frame, and getFrameData blends from such a key towards the next,
 * taking both through getRefFrame so that the node's skin can replace their values.
 */
#include "ui/neanim/NEAnimData.h"

#include "engine/base/Text.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/neanim/NEEaseInterpolate.h"

namespace neanim {

namespace {
constexpr float kBlendOne = 1;
constexpr float kBlendOneMinusSourceAlpha = 771;

constexpr auto kDefaultFrames = [] {
    std::array<NEFrame, kPropertyCount> frames;
    const auto set = [&](int code, NEEaseType type, std::array<float, 4> values) {
        frames[code] = {.changeType = type, .values = values, .isDefault = true};
    };
    // Gives each code a fallback of kNoId, so the more specific calls have to come after this
    // loop.
    for (int code = 0; code < kPropertyCount; ++code)
        set(code, kStep, {kNoId});
    for (const int code : {kPosition, kSkew, kRotation})
        set(code, kLinear, {0, 0});
    for (const int code : std::initializer_list<int>{kVisible, 23, 24, kLoop, kPreferredSize, kCapInsets})
        set(code, kStep, {0});
    for (const int code : std::initializer_list<int>{kSound, kCallback, 20})
        set(code, kTrigger, {kNoId});
    set(kScale, kLinear, {1, 1});
    set(kColor, kLinear, {255, 255, 255});
    set(kOpacity, kLinear, {255});
    set(kAnchor, kLinear, {0.5f, 0.5f});
    set(kFontSize, kStep, {12});
    set(kFramesPerSecond, kStep, {30});
    set(kFrameCount, kStep, {60});
    set(kPlayNested, kTrigger, {0, kNoId, -1, 0});
    set(kZOrder, kStep, {1});
    set(kBlendSource, kStep, {kBlendOne});
    set(kBlendDestination, kStep, {kBlendOneMinusSourceAlpha});
    return frames;
}();

/// The image and the font come first, because setting them changes the node's size.
int placeInApplyOrder(NEPropertyType code) { return code == kImage ? -2 : code == kFontFile ? -1 : code; }
} // namespace

int NEAnimData::getInt(const NEFrame& frame, size_t which) { return engine::saturate<int>(frame.values[which]); }

// The step through int matters: converting a float beyond a byte's range straight to a byte is
// undefined, while int to byte wraps.
uint8_t NEAnimData::getByte(const NEFrame& frame, size_t which) { return static_cast<uint8_t>(getInt(frame, which)); }

engine::Color NEAnimData::getColor(const NEFrame& frame)
{
    return {getByte(frame, 0), getByte(frame, 1), getByte(frame, 2)};
}

const NEFrame& NEAnimData::getDefaultFrame(NEPropertyType code) { return kDefaultFrames[code]; }

// With keys at 0, 10 and 20, frame 15 finds the key at 20 as the first later one and steps back to
// key 1; frame 10 gives 1 as well. A frame before key `low` gives `low`.
int NEAnimData::getKeyframe(const Keys& keys, int low, int high, int frame)
{
    const auto after =
        std::ranges::upper_bound(keys.begin() + low, keys.begin() + high + 1, frame, {}, &NEFrame::index);
    return std::max(static_cast<int>(after - keys.begin()) - 1, low);
}

int NEAnimData::getKeyframeIndexFromArray(const Keys& keys, int frame)
{
    return getKeyframe(keys, 0, static_cast<int>(keys.size()) - 1, frame);
}

// Index and ref stay those of the keyframe, so a skin changes the value and the easing but not the
// timing.
NEFrame NEAnimData::getRefFrame(const NEFrame& keyframe, const NEAnimNode& node)
{
    const NEFrame* variable = keyframe.ref == kNoId ? nullptr : node.findSkinFrame(keyframe.ref);
    if (!variable)
        return keyframe;
    return {keyframe.index, keyframe.ref, variable->changeType, variable->changeClass, variable->values};
}

NEAnimData::Sample NEAnimData::getFrameData(const Keys& keys, size_t k, float position, const NEAnimNode& node)
{
    const auto isReached = [&](size_t key) { return position >= static_cast<float>(keys[key].index); };
    const NEFrame to = getRefFrame(keys[k + 1], node);
    if (isReached(k + 1)) {
        // With keys at 0, 10 and 20 and position 25, k = 0 gives the key at 10 with `more` set,
        // and k = 1 the key at 20 with `finished` set. Testing `finished` first keeps isReached
        // from reading past the last key.
        const bool finished = k + 2 == keys.size();
        return {.frame = to, .moved = true, .more = !finished && isReached(k + 2), .finished = finished};
    }

    NEFrame mixed = getRefFrame(keys[k], node);
    const float start = static_cast<float>(mixed.index);
    // The next key is not reached yet, so position > start implies to.index > start and the
    // divisor is not zero. Position 12 between keys 10 and 20 gives 0.2.
    const float u = position > start ? (position - start) / (static_cast<float>(to.index) - start) : 0;
    // The easing is that of the key being left, not of the one ahead.
    const float share = NEEaseInterpolate::getValue(mixed.changeType, mixed.changeClass, u);
    for (size_t i = 0; i < mixed.values.size(); ++i)
        mixed.values[i] += (to.values[i] - mixed.values[i]) * share;
    return {.frame = mixed};
}

const NEFrame& NEAnimData::getFrame(int nodeId, NEPropertyType code, size_t k) const
{
    for (const Track& track : getTracks(nodeId)) {
        if (track.code == code && k < track.keys.size())
            return track.keys[k];
    }
    return getDefaultFrame(code);
}

std::span<const NEAnimData::Track> NEAnimData::getTracks(int nodeId) const
{
    const auto found = m_tracks.find(nodeId);
    return found == m_tracks.end() ? std::span<const Track>() : found->second;
}

void NEAnimData::setKeys(int nodeId, NEPropertyType code, Keys keys)
{
    // Codes serve as indexes into kDefaultFrames, so one out of range is dropped; dropping an
    // empty list keeps tracks from being empty.
    if (code >= 0 && code < kPropertyCount && !keys.empty())
        keysOf(nodeId, code) = std::move(keys);
}

void NEAnimData::addDefaultKeys(int nodeId)
{
    // Has to run after setKeys, which replaces a whole list. A track that starts at frame 10 gets
    // the default in front of its keys, and a missing track is made with the default alone.
    for (const NEPropertyType code : getPropertyOfType(nodeId == 0 ? kRootNode : kChildNode)) {
        Keys& keys = keysOf(nodeId, code);
        if (keys.empty() || keys.front().index != 0)
            keys.insert(keys.begin(), getDefaultFrame(code));
    }
}

NEAnimData::Keys& NEAnimData::keysOf(int nodeId, NEPropertyType code)
{
    std::vector<Track>& tracks = m_tracks[nodeId];
    auto track = std::ranges::lower_bound(tracks, placeInApplyOrder(code), {},
                                          [](const Track& other) { return placeInApplyOrder(other.code); });
    // A new track goes in at its sorted place and stays empty until the caller fills it. The
    // insertion can move the node's other tracks, so references to them do not outlast it.
    if (track == tracks.end() || track->code != code)
        track = tracks.insert(track, {code});
    return track->keys;
}

} // namespace neanim
