#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// Puts an ".ani" file together, and keeps its tables of strings and images.
class AniWriter {
public:
    /// The format's numbers for what a track animates.
    enum Property {
        kPosition = 0,
        kScale = 1,
        kSkew = 2,
        kRotation = 3,
        kColour = 4,
        kOpacity = 5,
        kAnchor = 6,
        kVisible = 7,
        kImage = 8,
        kCallback = 10,
        kName = 16,
        kFramesPerSecond = 18,
        kFrameCount = 19,
        kBlendDestination = 26,
        kLoop = 27,
    };

    using Values = std::vector<double>;

    static constexpr int kRoot = 0;

    /// Answers the new sprite's id.
    int addSprite(int parent, const std::string& name);

    int stringId(const std::string& text);

    /// The id of a picture of that sheet, or of a file of its own; the animation being written then loads it.
    int imageId(const std::string& picture, const std::string& sheet);

    void addConstant(int node, Property property, const Values& values);

    /// A value for each frame, of which only those are kept that straight lines between the others would miss by more
    /// than `tolerance`.
    void addCurve(int node, Property property, const std::vector<Values>& frames, double tolerance);

    /// A value for each frame, which holds until it changes.
    void addSteps(int node, Property property, const std::vector<double>& frames);

    void addCallbacks(const std::multimap<int, std::string>& namesByFrame);

    /// Closes the animation made of the tracks added since the last one.
    void finishAnimation();

    std::string text() const;

private:
    std::string& trackOf(int node, Property property) { return m_tracks[node][property]; }

    std::vector<std::string> m_strings;
    std::set<int> m_images; ///< An image's id is that of its name.
    int m_spriteCount = 0;
    std::string m_nodes;
    std::string m_animations;
    std::set<std::string> m_textures;
    std::map<int, std::map<Property, std::string>> m_tracks;
};

} // namespace pack
