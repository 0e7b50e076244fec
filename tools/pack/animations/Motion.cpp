/*
 * Turns motion elements into functions that change a Pose at a given time. readMotion() looks the
 * element's name up in a table of readers and hands the reader the element and its Span; most
 * readers build on cycle(), for what repeats, or change(), for what goes from one value to
 * another. The attributes are read once, up front, and the returned function holds copies of them,
 * so it does not need the element any more. Offsets and angles are added to the pose while scale
 * and opacity are multiplied, which lets several motions work on one part.
 */
#include "tools/pack/animations/Motion.h"

#include "tools/pack/base/Text.h"

#include <numbers>

namespace pack {

namespace {
constexpr double kPi = std::numbers::pi;

/// Frames are sampled at sums of thirtieths, which may fall just short of the time that a source names.
constexpr double kTimeTolerance = 1e-6;

using Curve = double (*)(double);

// Each curve takes progress from 0 to 1 and gives 0 at 0 and 1 at 1, so a motion starts and ends
// on its given values whatever the ease. In between, "back" goes past 1, for instance to about
// 1.046 at 0.8, and "bounce" touches 1 where t * t is 0.2 and 0.6 before it stays there.
Curve readEase(const Element& element, std::string_view fallback)
{
    static const std::map<std::string, Curve> kEases = {
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"smooth", [](double t) { return (1 - std::cos(t * kPi)) / 2; }},
        {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
        {"bounce", [](double t) { return 1 - std::abs(std::cos(t * t * 2.5 * kPi)) * (1 - t * t) * (1 - t * t); }},
        {"step", [](double t) { return t < 1 ? 0.0 : 1.0; }},
    };
    const auto found = kEases.find(element.get("ease", fallback));
    if (found == kEases.end())
        fail(element.where, "there is no ease \"{}\"", element.get("ease"));
    return found->second;
}

/// The stretch of the animation in which a motion happens.
struct Span {
    // Without "start" and "end" the span is the whole animation. Both may be equal, which makes a
    // change happen at once.
    Span(const Element& element, double seconds)
        : start(element.number("start", 0)), end(element.number("end", seconds))
    {
        if (end < start)
            fail(element.where, "<{}> ends before it starts", element.name);
    }

    bool contains(double time) const { return time >= start - kTimeTolerance && time <= end + kTimeTolerance; }

    /// 0 before the span and 1 after it.
    double progress(double time) const
    {
        // The end is tested first, so a span of no length gives 1 and never divides by zero. The
        // tolerance makes the result exactly 1 at the end, which flip() compares with. From 1 to 3
        // seconds, time 2 gives 0.5.
        return time >= end - kTimeTolerance ? 1 : time <= start ? 0 : (time - start) / (end - start);
    }

    double start;
    double end;
};

// Starts at 0, reaches 1 after a quarter turn and -1 after three quarters.
double wave(double turns) { return std::sin(2 * kPi * turns); }

// Goes from 0 to 1 at half a turn and back, and is never negative.
double swell(double turns) { return (1 - std::cos(2 * kPi * turns)) / 2; }

/// A motion that goes round `times` within its span and does nothing outside it: `apply(pose, turns)`.
template <typename Apply>
Motion cycle(const Element& element, Span span, Apply apply)
{
    return [=, times = element.number("times", 1), phase = element.number("phase", 0)](Pose& pose, double time) {
        // Halfway through a span with `times` 2 and `phase` 0.25, the motion is at 1.25 turns.
        // Nothing is applied outside the span, so a motion that is not back at its rest by the end
        // jumps there.
        if (span.contains(time))
            apply(pose, span.progress(time) * times + phase);
    };
}

/// A motion that goes from one value to another within its span, and holds each on its side: `apply(pose, x, y)`.
/// The end that is not given is the `rest` value.
template <typename Apply>
Motion change(const Element& element, Span span, double rest, Apply apply)
{
    // `rest` is the value that changes nothing: 0 for what is added, 1 for what is multiplied. A
    // fade with only to="0" therefore goes from 1 to 0.
    const auto from = readPair(element, "from", rest, rest);
    const auto to = readPair(element, "to", rest, rest);
    return [=, ease = readEase(element, "smooth")](Pose& pose, double time) {
        const double t = ease(span.progress(time));
        // An ease beyond 1 carries on past the target: a move from 0 to 100 with "back" is at
        // about 104.6 when its progress is 0.8.
        apply(pose, std::lerp(from.first, to.first, t), std::lerp(from.second, to.second, t));
    };
}

void shift(Pose& pose, double x, double y)
{
    pose.x += x;
    pose.y += y;
}

void stretch(Pose& pose, double x, double y)
{
    pose.scaleX *= x;
    pose.scaleY *= y;
}

/// "0:0 0.5:100 1:0": values at times, for one property.
Motion keys(const Element& element)
{
    static const std::map<std::string, void (*)(Pose&, double)> kProperties = {
        {"x", [](Pose& pose, double value) { shift(pose, value, 0); }},
        {"y", [](Pose& pose, double value) { shift(pose, 0, value); }},
        {"scale", [](Pose& pose, double value) { stretch(pose, value, value); }},
        {"scale-x", [](Pose& pose, double value) { stretch(pose, value, 1); }},
        {"scale-y", [](Pose& pose, double value) { stretch(pose, 1, value); }},
        {"rotate", [](Pose& pose, double value) { pose.rotation += value; }},
        {"skew", [](Pose& pose, double value) { pose.skew += value; }},
        {"opacity", [](Pose& pose, double value) { pose.opacity *= value; }},
    };
    const auto property = kProperties.find(element.get("of"));
    if (property == kProperties.end())
        fail(element.where, "there is no property \"{}\"", element.get("of"));

    // The map sorts the keys by time, so a source may give them in any order; of two at the same
    // time, the later one counts.
    std::map<double, double> values;
    for (const std::string& key : split(element.text)) {
        const size_t colon = key.find(':');
        const auto time = parseNumber(key.substr(0, colon));
        // Without a colon, npos + 1 would wrap round to 0 and the whole key would be read again as
        // its value.
        const auto value = colon == std::string::npos ? std::nullopt : parseNumber(key.substr(colon + 1));
        if (!time || !value)
            fail(element.where, "\"{}\" is not a key of the form seconds:value", key);
        values[*time] = *value;
    }
    if (values.empty())
        fail(element.where, "<keys> has no keys");

    return [values, apply = property->second, ease = readEase(element, "smooth")](Pose& pose, double time) {
        // `next` is the first key after the time and `last` the one before it. Before the first
        // key both are the same, and after the last one `next` is the end; in both cases the
        // nearest key's value holds. This needs at least one key, as checked above.
        const auto next = values.upper_bound(time + kTimeTolerance);
        const auto last = next == values.begin() ? next : std::prev(next);
        if (next == last || next == values.end())
            return apply(pose, last->second);
        // The ease runs anew between each two keys. For "0:0 0.5:100 1:0" at 0.25 seconds, the
        // share is 0.5, "smooth" leaves it at 0.5, and the value is 50.
        apply(pose, std::lerp(last->second, next->second, ease((time - last->first) / (next->first - last->first))));
    };
}

/// Shows the pictures in turn, and keeps the last.
Motion flip(const Element& element, Span span)
{
    const std::vector<std::string> pictures = split(element.get("pictures"));
    if (pictures.empty())
        fail(element.where, "<flip> has no pictures");
    return [=, times = element.number("times", 1)](Pose& pose, double time) {
        // With three pictures and `times` 2, half the span gives turn 3, which is the first
        // picture again. The tolerance keeps a product just below a whole number from being cut
        // down to the picture before.
        const auto turn = static_cast<size_t>(span.progress(time) * times * std::ssize(pictures) + kTimeTolerance);
        // At the end the turn would wrap round to the first picture, so the last one is chosen
        // outright. Before the start the pose keeps the picture it has.
        if (time >= span.start - kTimeTolerance)
            pose.picture = span.progress(time) == 1 ? pictures.back() : pictures[turn % pictures.size()];
    };
}

using Reader = Motion (*)(const Element&, Span);

// clang-format off
const std::map<std::string, Reader> kReaders = {
    {"bob", [](const Element& e, Span span) {
        return cycle(e, span, [by = readPair(e, "by", 0, 6)](Pose& pose, double turns) {
            shift(pose, by.first * wave(turns), by.second * wave(turns));
        });
    }},
    {"hop", [](const Element& e, Span span) {
        return cycle(e, span, [by = e.number("by", 20)](Pose& pose, double turns) {
            // Half a turn of the wave with its sign dropped makes one arch for each turn: 0 at
            // whole turns and `by` in the middle.
            pose.y += by * std::abs(wave(turns / 2));
        });
    }},
    {"orbit", [](const Element& e, Span span) {
        return cycle(e, span, [by = readPair(e, "by", 10, 10)](Pose& pose, double turns) {
            // The second wave runs a quarter turn ahead, which makes the path an ellipse. At turn
            // 0 the part is off by the whole second number and none of the first.
            shift(pose, by.first * wave(turns), by.second * wave(turns + 0.25));
        });
    }},
    {"drift", [](const Element& e, Span span) {
        return cycle(e, span, [by = readPair(e, "by", 0, 40)](Pose& pose, double turns) {
            // Only the fraction of the turn counts, so the part jumps back at each whole turn. Its
            // opacity is 0 at that point, which hides the jump, and full from about 0.23 to 0.77
            // of the way.
            const double way = turns - std::floor(turns);
            shift(pose, by.first * way, by.second * way);
            pose.opacity *= std::min(1.5 * wave(way / 2), 1.0);
        });
    }},
    {"sway", [](const Element& e, Span span) {
        return cycle(e, span, [by = e.number("by", 6)](Pose& pose, double turns) { pose.rotation += by * wave(turns); });
    }},
    {"spin", [](const Element& e, Span span) {
        return cycle(e, span, [by = e.number("by", 360)](Pose& pose, double turns) { pose.rotation += by * turns; });
    }},
    {"pulse", [](const Element& e, Span span) {
        return cycle(e, span, [by = readPair(e, "by", 0.1, 0.1)](Pose& pose, double turns) {
            stretch(pose, 1 + by.first * swell(turns), 1 + by.second * swell(turns));
        });
    }},
    {"squash", [](const Element& e, Span span) {
        return cycle(e, span, [by = e.number("by", 0.08)](Pose& pose, double turns) {
            // One side grows as the other shrinks: with 0.08, a quarter turn gives 1.08 by 0.92.
            stretch(pose, 1 + by * wave(turns), 1 - by * wave(turns));
        });
    }},
    {"twinkle", [](const Element& e, Span span) {
        return cycle(e, span, [by = e.number("by", 1)](Pose& pose, double turns) {
            // Dimmest at whole turns, where 1 - `by` is left, and unchanged at half turns.
            pose.opacity *= 1 - by * (1 - swell(turns));
        });
    }},
    {"flash", [](const Element& e, Span span) {
        return cycle(e, span, [to = e.colour("to", {255, 220, 120})](Pose& pose, double turns) {
            pose.tint = pose.tint.mixed(to, swell(turns));
        });
    }},
    {"move", [](const Element& e, Span span) { return change(e, span, 0, shift); }},
    {"grow", [](const Element& e, Span span) { return change(e, span, 1, stretch); }},
    {"turn", [](const Element& e, Span span) {
        return change(e, span, 0, [](Pose& pose, double degrees, double) { pose.rotation += degrees; });
    }},
    {"fade", [](const Element& e, Span span) {
        return change(e, span, 1, [](Pose& pose, double share, double) { pose.opacity *= share; });
    }},
    {"wipe", [](const Element& e, Span span) {
        return change(e, span, 1, [](Pose& pose, double share, double) { stretch(pose, share, 1); });
    }},
    {"pop", [](const Element& e, Span span) -> Motion {
        return [span, ease = readEase(e, "back")](Pose& pose, double time) {
            // Until its span starts, the part is scaled to 0.
            stretch(pose, ease(span.progress(time)), ease(span.progress(time)));
        };
    }},
    {"show", [](const Element&, Span span) -> Motion {
        // Sets the flag whatever it was, so it also overrules a motion before it. A `<hide>` can
        // only take visibility away, and several of them add up.
        return [span](Pose& pose, double time) { pose.visible = span.contains(time); };
    }},
    {"hide", [](const Element&, Span span) -> Motion {
        return [span](Pose& pose, double time) { pose.visible &= !span.contains(time); };
    }},
    {"flip", flip},
    {"keys", [](const Element& e, Span) { return keys(e); }},
};
// clang-format on
} // namespace

bool isMotion(const Element& element) { return kReaders.contains(element.name); }

Motion readMotion(const Element& element, double seconds)
{
    // Tested first, so that the lookup below always finds a reader.
    if (!isMotion(element))
        fail(element.where, "there is no motion <{}>", element.name);
    element.allowOnly({"on", "in", "start", "end", "by", "times", "phase", "from", "to", "ease", "of", "pictures"});
    return kReaders.at(element.name)(element, Span(element, seconds));
}

std::pair<double, double> readPair(const Element& element, std::string_view attribute, double x, double y)
{
    const std::vector<double> numbers = element.numbers(attribute);
    if (numbers.size() > 2)
        fail(element.where, "\"{}\" takes one number or two", attribute);
    // Front and back are the same number if there is only one: "3" gives 3 and 3. Without numbers
    // the given x and y are used.
    return numbers.empty() ? std::pair(x, y) : std::pair(numbers.front(), numbers.back());
}

} // namespace pack
