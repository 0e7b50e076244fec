/*
 * Compiles `<ani>` elements into animation files by sampling. AniCompiler first lists all parts
 * and animations, then goes through the animations one by one: each part gets one pose per frame,
 * its motions change those poses, its parent's poses are worked in, and the result goes to the
 * AniWriter as curves, steps and constants. The list of parts and the writer are shared by all
 * animations of a file, so a part has the same id in each of them.
 */
#include "tools/pack/animations/Animations.h"

#include "tools/pack/animations/AniWriter.h"
#include "tools/pack/animations/Motion.h"
#include "tools/pack/art/Pictures.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {

namespace {
// Serves both to sample the poses and as the rate written to the file, so that the two agree.
constexpr double kFramesPerSecond = 30;
constexpr double kLongestSeconds = 120;
// Applied only when positions are written; poses stay in points until then.
constexpr double kUnitsPerPoint = 2;
constexpr double kBlendOne = 1;

// How far a straight line between two keys may stray from the motion.
constexpr double kPositionTolerance = 0.2;
constexpr double kScaleTolerance = 0.002;
constexpr double kAngleTolerance = 0.1;
// For opacity and colour, whose channels are written on a scale up to 255.
constexpr double kChannelTolerance = 2;

bool isPart(const Element& element) { return element.name == "sprite" || element.name == "group"; }

bool lists(const Element& element, std::string_view attribute, const std::string& name)
{
    return std::ranges::count(split(element.get(attribute, "")), name) > 0;
}

// A part or motion without "in" belongs to every animation.
bool isIn(const Element& element, const std::string& animation)
{
    return !element.has("in") || lists(element, "in", animation);
}

/// Turns one `<ani>` into a file: poses every part at every frame, and leaves it to the writer to find the keys.
class AniCompiler {
public:
    // Keeps references, so the job and the element must outlive the compiler.
    AniCompiler(Job& job, const Element& ani) : m_job(job), m_ani(ani) {}

    std::string compile()
    {
        m_ani.allowOnly({"name", "sheet"});
        for (const Element& child : m_ani.children) {
            if (isPart(child))
                addPart(child, kNoParent);
            else if (child.name == "animation")
                m_animations.push_back(&child);
            else
                fail(child.where, "<ani> holds <sprite>, <group> and <animation>, not <{}>", child.name);
        }
        // Names can be checked only once all children are read, because a part may name an
        // animation that stands below it.
        checkAnimationNames(m_ani);
        for (const Element* animation : m_animations)
            addAnimation(*animation);
        return m_writer.text();
    }

private:
    static constexpr int kNoParent = -1;

    // `parent` is an index into m_parts, or kNoParent, while `id` is the writer's number for the
    // node. For a group that comes first and holds one sprite, the group has index 0 and id 1, and
    // the sprite has parent 0 and id 2.
    struct Part {
        const Element* element;
        int parent;
        int id;
    };

    // Adds the part before its children, so a parent always has the lower index; addAnimation()
    // relies on that when it looks up the parent's poses. Children that are not parts are left for
    // pose(), which reads them as motions.
    void addPart(const Element& element, int parent)
    {
        element.allowOnly(
            {"id", "picture", "sheet", "at", "anchor", "scale", "rotate", "opacity", "tint", "blend", "in"});
        const int index = static_cast<int>(m_parts.size());
        const int parentId = parent == kNoParent ? AniWriter::kRoot : m_parts[parent].id;
        m_parts.push_back({&element, parent, m_writer.addSprite(parentId, element.get("id", ""))});
        for (const Element& child : element.children) {
            if (isPart(child))
                addPart(child, index);
        }
    }

    // Goes down through all descendants, so a wrong name in the "in" of a nested part or of a
    // motion fails too.
    void checkAnimationNames(const Element& element) const
    {
        for (const std::string& name : split(element.get("in", ""))) {
            if (std::ranges::none_of(m_animations, [&](const Element* other) { return other->get("name") == name; }))
                fail(element.where, "there is no animation \"{}\"", name);
        }
        for (const Element& child : element.children)
            checkAnimationNames(child);
    }

    void checkTargets(const Element& motion) const
    {
        for (const std::string& id : split(motion.get("on"))) {
            if (std::ranges::none_of(m_parts, [&](const Part& part) { return part.element->get("id", "") == id; }))
                fail(motion.where, "there is no part \"{}\"", id);
        }
    }

    void addAnimation(const Element& animation)
    {
        animation.allowOnly({"name", "seconds", "loop"});
        const double seconds = animation.number("seconds", 1);
        if (seconds <= 0 || seconds > kLongestSeconds)
            fail(animation.where, "an animation lasts more than 0 and at most {} seconds", kLongestSeconds);
        // Half a second gives 15 as the last frame, hence 16 frames with frame 0. The minimum of 1
        // matters for very short animations: 0.01 seconds would round to 0, and pose() divides by
        // this number.
        const int lastFrame = std::max(static_cast<int>(std::lround(seconds * kFramesPerSecond)), 1);

        const auto setOnRoot = [&](AniWriter::Property property, double value) {
            m_writer.addConstant(AniWriter::kRoot, property, {value});
        };
        setOnRoot(AniWriter::kName, m_writer.stringId(animation.get("name")));
        setOnRoot(AniWriter::kFramesPerSecond, kFramesPerSecond);
        setOnRoot(AniWriter::kFrameCount, lastFrame + 1);
        setOnRoot(AniWriter::kLoop, animation.flag("loop"));

        // A multimap, because several callbacks may fall on the same frame; it also hands them to
        // the writer in the order of their frames.
        std::multimap<int, std::string> callbacks;
        for (const Element& child : animation.children) {
            if (child.name == "callback")
                callbacks.emplace(std::lround(child.number("at") * kFramesPerSecond), child.get("name"));
            else
                checkTargets(child);
        }
        m_writer.addCallbacks(callbacks);

        std::vector<std::vector<Pose>> poses;
        // Poses are kept for every part, even one that is never visible, so that their indices
        // match those in m_parts. The parent's poses have already taken in those of its own
        // parent, so opacity passes down any depth: 0.5 within 0.5 within 0.5 gives 0.125.
        for (const Part& part : m_parts) {
            poses.push_back(pose(*part.element, animation, seconds, lastFrame));
            if (part.parent != kNoParent)
                inherit(poses.back(), poses[part.parent], *m_parts[part.parent].element);
            // A part that is visible in no frame gets no tracks, and its pictures do not add to
            // the files that the animation loads. Opacity does not count here: a part faded to 0
            // is still visible.
            if (std::ranges::any_of(poses.back(), &Pose::visible))
                writeTracks(part, poses.back());
        }
        m_writer.finishAnimation();
    }

    // The pose before any motion. A group starts with an empty picture, which inherit() takes to
    // mean that there is no size to place children by.
    static Pose restingPose(const Element& part, const std::string& animationName)
    {
        Pose pose{.rotation = part.number("rotate", 0),
                  .opacity = part.number("opacity", 1),
                  .tint = part.colour("tint", {255, 255, 255}),
                  .visible = isIn(part, animationName),
                  .picture = part.name == "sprite" ? part.get("picture") : ""};
        std::tie(pose.x, pose.y) = readPair(part, "at", 0, 0);
        std::tie(pose.scaleX, pose.scaleY) = readPair(part, "scale", 1, 1);
        return pose;
    }

    static std::vector<Pose> pose(const Element& part, const Element& animation, double seconds, int lastFrame)
    {
        const std::string& name = animation.get("name");
        std::vector<Pose> poses(lastFrame + 1, restingPose(part, name));
        const auto apply = [&](const Element& element) {
            const Motion motion = readMotion(element, seconds);
            // The frames are spread evenly over the exact length, so the last one falls on
            // `seconds` even when that is no whole number of frames: 0.51 seconds gives 15 steps,
            // and frame 15 is sampled at 0.51, not at 0.5.
            for (int frame = 0; frame <= lastFrame; ++frame)
                motion(poses[frame], seconds * frame / lastFrame);
        };
        // The part's own motions come first and work on the resting pose; those of the animation
        // then work on the result. The part itself must be in the animation as well, or a `<show>`
        // of its own would make it visible where it does not belong.
        for (const Element& own : part.children) {
            if (!isPart(own) && isIn(part, name) && isIn(own, name))
                apply(own);
        }
        // These do not ask whether the part is in the animation, so a `<show>` directed at it can
        // bring it in. If several parts have the same id, the motion applies to each of them.
        for (const Element& directed : animation.children) {
            if (lists(directed, "on", part.get("id", "")))
                apply(directed);
        }
        return poses;
    }

    /// In a source, a part is placed from its parent's anchor and fades with it. In the game it is placed from the
    /// parent's corner, and fades alone.
    void inherit(std::vector<Pose>& poses, const std::vector<Pose>& parentPoses, const Element& parent) const
    {
        const auto [anchorX, anchorY] = readPair(parent, "anchor", 0.5, 0.5);
        for (size_t frame = 0; frame < poses.size(); ++frame) {
            const Pose& above = parentPoses[frame];
            poses[frame].opacity *= above.opacity;
            poses[frame].visible &= above.visible;
            // Worked out for each frame, since a motion can change the parent's picture. With an
            // anchor of 0.5 and a picture 100 wide, a child at x = 10 ends up at 60.
            if (!above.picture.empty()) {
                poses[frame].x += anchorX * picture(parent, above).width;
                poses[frame].y += anchorY * picture(parent, above).height;
            }
        }
    }

    const PictureInfo& picture(const Element& part, const Pose& pose) const
    {
        // The file's sheet is a preference, so that a part can also come from the kit; a part's own is a demand.
        if (!part.has("sheet") && m_ani.has("sheet")) {
            if (const PictureInfo* preferred = findPicture(m_job, pose.picture, m_ani.get("sheet")))
                return *preferred;
        }
        return requirePicture(m_job, pose.picture, part.where, part.get("sheet", ""));
    }

    void writeTracks(const Part& part, const std::vector<Pose>& poses)
    {
        using Values = AniWriter::Values;
        // Takes one value from each pose. The default Pose is there only to find the value's type.
        const auto each = [&](auto valueOf) {
            std::vector<decltype(valueOf(Pose()))> frames;
            std::ranges::transform(poses, std::back_inserter(frames), valueOf);
            return frames;
        };
        const auto curve = [&](AniWriter::Property property, double tolerance, auto valuesOf) {
            // Skew is the one property that the game does not reset between animations.
            const std::vector<Values> frames = each(valuesOf);
            // A property that has its default value in every frame gets no track. The comparison
            // is exact, so a single frame that differs is enough to write the curve.
            if (property == AniWriter::kSkew || std::ranges::count(frames, valuesOf(Pose())) < std::ssize(frames))
                m_writer.addCurve(part.id, property, frames, tolerance);
        };
        curve(AniWriter::kPosition, kPositionTolerance, [](const Pose& p) {
            return Values{p.x * kUnitsPerPoint, p.y * kUnitsPerPoint};
        });
        curve(AniWriter::kScale, kScaleTolerance, [](const Pose& p) { return Values{p.scaleX, p.scaleY}; });
        curve(AniWriter::kRotation, kAngleTolerance, [](const Pose& p) { return Values{p.rotation, p.rotation}; });
        curve(AniWriter::kSkew, kAngleTolerance, [](const Pose& p) { return Values{p.skew, 0}; });
        // Opacity is limited only here, so that factors above and below 1 can still balance each
        // other in the poses. 0.5 becomes 128, as 127.5 is rounded up.
        curve(AniWriter::kOpacity, kChannelTolerance,
              [](const Pose& p) { return Values{std::round(255 * std::clamp(p.opacity, 0.0, 1.0))}; });
        curve(AniWriter::kColour, kChannelTolerance, [](const Pose& p) {
            return Values{1.0 * p.tint.red, 1.0 * p.tint.green, 1.0 * p.tint.blue};
        });
        m_writer.addSteps(part.id, AniWriter::kVisible, each([](const Pose& p) { return p.visible ? 1.0 : 0.0; }));

        const Element& element = *part.element;
        // What follows needs a picture, which a group does not have.
        if (element.name == "group")
            return;
        // Asking for the id also notes the texture file for this animation. The writer folds equal
        // neighbours together: ids 4, 4, 7 give keys at frames 0 and 2.
        m_writer.addSteps(part.id, AniWriter::kImage, each([&](const Pose& p) -> double {
                              return m_writer.imageId(p.picture, picture(element, p).sheet);
                          }));
        // The default must be the same as in inherit(), or children would be placed from another
        // point than the one their parent is anchored at.
        const auto [anchorX, anchorY] = readPair(element, "anchor", 0.5, 0.5);
        m_writer.addConstant(part.id, AniWriter::kAnchor, {anchorX, anchorY});
        if (element.get("blend", "") == "add")
            m_writer.addConstant(part.id, AniWriter::kBlendDestination, {kBlendOne});
    }

    Job& m_job;
    const Element& m_ani;
    std::vector<Part> m_parts;
    std::vector<const Element*> m_animations;
    AniWriter m_writer;
};
} // namespace

void addAnimationJobs(Packer& packer)
{
    for (const std::string& path : packer.content().sources("animations")) {
        // The path is copied into the job, because the loop variable is gone by the time a job may
        // run. One job writes all files of its source, each with a fresh compiler, so ids start
        // anew in each file.
        packer.add(path, [path](Job& job) {
            for (const Element& ani : job.source(path).children) {
                if (ani.name != "ani")
                    fail(ani.where, "expected <ani>, not <{}>", ani.name);
                job.write(fmt::format("ani/{}.ani", ani.get("name")), AniCompiler(job, ani).compile());
            }
        });
    }
}

} // namespace pack
