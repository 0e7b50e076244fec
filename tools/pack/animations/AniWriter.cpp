/*
 * Builds the text of one animation file out of keys. Sprites, strings and images belong to the
 * whole file and keep their ids, while tracks and texture files gather for one animation until
 * finishAnimation() writes them out and empties both. A track is a string of finished keys, so
 * keys have to be added in the order of their frames. text() joins the tables, the node tree and
 * the closed animations, and leaves out tracks that no finishAnimation() has closed.
 */
#include "tools/pack/animations/AniWriter.h"

#include "tools/pack/base/Text.h"

namespace pack {

namespace {
enum Change { kStep = 0, kLinear = 1, kTrigger = 4 };

using Values = AniWriter::Values;

std::string key(size_t frame, Change change, const Values& values)
{
    std::vector<std::string> numbers;
    std::ranges::transform(values, std::back_inserter(numbers), formatNumber);
    return fmt::format(R"(<Key index="{}" changeType="{}" data="{}"/>)", frame, static_cast<int>(change),
                       fmt::join(numbers, "|"));
}

// Compares only the frames strictly between the two ends with the line that joins them, each
// number of a value by itself.
bool isStraight(const std::vector<Values>& frames, size_t first, size_t last, double tolerance)
{
    for (size_t frame = first + 1; frame < last; ++frame) {
        const double share = static_cast<double>(frame - first) / static_cast<double>(last - first);
        for (size_t i = 0; i < frames[frame].size(); ++i) {
            if (std::abs(std::lerp(frames[first][i], frames[last][i], share) - frames[frame][i]) > tolerance)
                return false;
        }
    }
    return true;
}
} // namespace

int AniWriter::addSprite(int parent, const std::string& name)
{
    // The count goes up before it is used, so the first sprite gets id 1 and 0 stays the root's.
    m_nodes +=
        fmt::format("<Node From=\"{}\" To=\"{}\" Type=\"1\" Name=\"{}\"/>\n", parent, ++m_spriteCount, escapeXml(name));
    return m_spriteCount;
}

int AniWriter::stringId(const std::string& text)
{
    // A text that is not found gives the distance to the end, which is the index it has once
    // appended: with two strings stored, the next gets id 2.
    const auto id = std::ranges::find(m_strings, text) - m_strings.begin();
    if (id == std::ssize(m_strings))
        m_strings.push_back(text);
    return static_cast<int>(id);
}

int AniWriter::imageId(const std::string& picture, const std::string& sheet)
{
    m_textures.insert(sheet.empty() ? picture : sheet);
    // For an image already in the set, insert() answers the existing entry, so asking again for
    // the same one changes nothing.
    return *m_images.insert(stringId(sheet.empty() ? picture : sheet + "|" + picture)).first;
}

void AniWriter::addConstant(int node, Property property, const Values& values)
{
    trackOf(node, property) = key(0, kStep, values);
}

void AniWriter::addCurve(int node, Property property, const std::vector<Values>& frames, double tolerance)
{
    // There must be at least one frame, for front() and for the size minus one below.
    std::string& track = trackOf(node, property);
    track = key(0, kLinear, frames.front());
    // A value that has come to rest needs no further key, and the game then stops sampling it.
    size_t end = frames.size() - 1;
    while (end > 0 && frames[end - 1] == frames.back())
        --end;
    // A frame becomes a key when a line from the last key to the frame after it would miss
    // something between. For 0, 1, 2, 2, 2 the loop above sets `end` to 2; frame 1 lies on the
    // line from 0 to 2 and is dropped, so keys remain at 0 and 2.
    for (size_t kept = 0, frame = 1; frame <= end; ++frame) {
        if (frame == end || !isStraight(frames, kept, frame + 1, tolerance))
            track += key(kept = frame, kLinear, frames[frame]);
    }
}

void AniWriter::addSteps(int node, Property property, const std::vector<double>& frames)
{
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        if (frame == 0 || frames[frame] != frames[frame - 1])
            trackOf(node, property) += key(frame, kStep, {frames[frame]});
    }
}

void AniWriter::addCallbacks(const std::multimap<int, std::string>& namesByFrame)
{
    for (const auto& [frame, name] : namesByFrame)
        trackOf(kRoot, kCallback) += key(frame, kTrigger, {static_cast<double>(stringId(name))});
}

void AniWriter::finishAnimation()
{
    m_animations += "<Animation>\n<TextureFiles>";
    // The exchange leaves the member empty for the next animation while the loop runs over the old
    // contents.
    for (const std::string& file : std::exchange(m_textures, {}))
        m_animations += fmt::format(R"(<File FileName="{}"/>)", escapeXml(file));
    m_animations += "</TextureFiles>\n<Keyframes>\n";
    for (const auto& [node, tracks] : std::exchange(m_tracks, {})) {
        m_animations += fmt::format("<Node NodeID=\"{}\">\n", node);
        for (const auto& [property, keys] : tracks)
            m_animations += fmt::format("<Property Type=\"{}\">{}</Property>\n", static_cast<int>(property), keys);
        m_animations += "</Node>\n";
    }
    m_animations += "</Keyframes>\n</Animation>\n";
}

std::string AniWriter::text() const
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnimationFile>\n<StringCache>\n";
    for (size_t id = 0; id < m_strings.size(); ++id)
        text += fmt::format("<Entry SID=\"{}\" String=\"{}\"/>\n", id, escapeXml(m_strings[id]));
    text += "</StringCache>\n<xidLinks>\n";
    for (const int id : m_images)
        text += fmt::format("<Link XID=\"{0}\" SID=\"{0}\"/>\n", id);
    text += "</xidLinks>\n<NodeStructure>\n<Node From=\"-1\" To=\"0\" Type=\"0\"/>\n" + m_nodes + "</NodeStructure>\n";
    return text + "<Animations>\n" + m_animations + "</Animations>\n</AnimationFile>\n";
}

} // namespace pack
