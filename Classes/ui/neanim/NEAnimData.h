#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "ui/neanim/NEFrame.h"

#include <map>
#include <string>
#include <vector>

namespace neanim {

class NEAnimNode;

/// One named animation of a file: for each node and property, its keyframes.
class NEAnimData : public engine::Object {
public:
    using Keys = std::vector<NEFrame>;

    /// The keyframes of one property of one node, in rising order; never empty.
    struct Track {
        NEPropertyType code;
        Keys keys;
    };

    /// A track's value at some position of the playhead.
    struct Sample {
        NEFrame frame;
        bool moved = false;    ///< The playhead has reached the next key, and `frame` is that key.
        bool more = false;     ///< It has reached the key after that, too.
        bool finished = false; ///< That key is the last.
    };

    static engine::Vec2 getPoint(const NEFrame& frame) { return {frame.values[0], frame.values[1]}; }
    static engine::Size getSize(const NEFrame& frame) { return {frame.values[0], frame.values[1]}; }
    static engine::Rect getRect(const NEFrame& frame) { return {getPoint(frame), {frame.values[2], frame.values[3]}}; }
    static float getFloat(const NEFrame& frame) { return frame.values[0]; }
    static bool getBool(const NEFrame& frame) { return frame.values[0] != 0; }
    static int getInt(const NEFrame& frame, size_t which = 0);
    /// The value as a whole number, wrapped to a byte as colour and opacity take it: 300 is 44, -1 is 255.
    static uint8_t getByte(const NEFrame& frame, size_t which = 0);
    static engine::Color getColor(const NEFrame& frame);

    static const NEFrame& getDefaultFrame(NEPropertyType code);

    /// The last key at or before `frame`, among those from `low` to `high` or among all.
    static int getKeyframe(const Keys& keys, int low, int high, int frame);
    static int getKeyframeIndexFromArray(const Keys& keys, int frame);

    /// The keyframe as `node`'s skin has it.
    static NEFrame getRefFrame(const NEFrame& keyframe, const NEAnimNode& node);

    /// Samples the stretch from key `k`, which must not be the last.
    static Sample getFrameData(const Keys& keys, size_t k, float position, const NEAnimNode& node);

    /// The property's default when there is no such key.
    const NEFrame& getFrame(int nodeId, NEPropertyType code, size_t k = 0) const;

    /// In the order in which they are applied.
    std::span<const Track> getTracks(int nodeId) const;

    void setKeys(int nodeId, NEPropertyType code, Keys keys);

    /// Makes each of the node's usual properties start at frame 0.
    void addDefaultKeys(int nodeId);

    int frameCount = 0;
    int fps = 10;
    float secondsPerFrame = 0.1f;
    bool loop = false;
    std::string name;
    std::vector<std::string> textureFiles;

private:
    Keys& keysOf(int nodeId, NEPropertyType code);

    std::map<int, std::vector<Track>> m_tracks;
};

} // namespace neanim
