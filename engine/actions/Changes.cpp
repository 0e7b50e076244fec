#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::action {

namespace {
/// An action made of two functions: `begin(node)` notes where the change starts, and `apply(node, noted, progress)`
/// carries it out.
template <class Begin, class Apply>
class Change final : public Action {
public:
    Change(float duration, Begin begin, Apply apply, std::function<Action*()> undo)
        : Action(duration), m_begin(std::move(begin)), m_apply(std::move(apply)), m_undo(std::move(undo))
    {
    }

    void update(float progress) override { m_apply(*getTarget(), m_noted, progress); }
    Action* reverse() const override { return m_undo ? m_undo() : nullptr; }

private:
    void onStart() override { m_noted = m_begin(*getTarget()); }

    [[no_unique_address]] Begin m_begin;
    Apply m_apply;
    std::invoke_result_t<Begin, Node&> m_noted{};
    std::function<Action*()> m_undo;
};

template <class Begin, class Apply>
Action* change(float duration, Begin begin, Apply apply, std::function<Action*()> undo = {})
{
    return create<Change<Begin, Apply>>(duration, std::move(begin), std::move(apply), std::move(undo));
}

/// A change that need not note anything: `apply(node, progress)`.
template <class Apply>
Action* plainChange(float duration, Apply apply, std::function<Action*()> undo = {})
{
    return change(
        duration, [](Node&) { return false; }, [apply](Node& node, bool, float t) { apply(node, t); }, std::move(undo));
}

template <class T>
T mix(T from, T to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

uint8_t mixChannel(uint8_t from, uint8_t to, float t)
{
    return static_cast<uint8_t>(std::clamp(mix<float>(from, to, t), 0.0f, 255.0f));
}

constexpr auto kPosition = [](Node& node) { return node.getPosition(); };
constexpr auto kScale = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };

/// Moves the node along `path(progress)`, an offset from its start, on top of whatever else moves it.
template <class Path>
Action* moveAlong(float duration, Path path, std::function<Action*()> undo)
{
    struct Trail {
        Vec2 start;
        Vec2 last;
    };
    const auto begin = [](Node& node) { return Trail{node.getPosition(), node.getPosition()}; };
    const auto apply = [path](Node& node, Trail& trail, float t) {
        trail.start += node.getPosition() - trail.last;
        trail.last = trail.start + path(t);
        node.setPosition(trail.last);
    };
    return change(duration, begin, apply, std::move(undo));
}

Vec2 hop(float height, int jumps, float t)
{
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 pointOnCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

class Blink final : public Action {
public:
    Blink(float duration, int blinks) : Action(duration), m_blinks(static_cast<float>(blinks)) {}

    void update(float progress) override { getTarget()->setVisible(std::fmod(progress * m_blinks, 1.0f) > 0.5f); }

private:
    void onStart() override { m_wasVisible = getTarget()->isVisible(); }
    void onStop() override { getTarget()->setVisible(m_wasVisible); }

    float m_blinks;
    bool m_wasVisible = true;
};
} // namespace

Action* moveTo(float duration, Vec2 position)
{
    return change(duration, kPosition,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float duration, Vec2 offset)
{
    return moveAlong(
        duration, [=](float t) { return offset * t; }, [=] { return moveBy(duration, -offset); });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return change(duration, kPosition, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    const auto path = [=](float t) { return offset * t + hop(height, jumps, t); };
    return moveAlong(duration, path, [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return change(duration, kPosition, [=](Node& node, Vec2 from, float t) {
        node.setPosition(pointOnCurve(from, control1, control2, end, t));
    });
}

Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    const auto path = [=](float t) { return pointOnCurve({}, control1, control2, end, t); };
    return moveAlong(duration, path, [=] { return bezierBy(duration, control2 - end, control1 - end, -end); });
}

Action* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

Action* scaleTo(float duration, float x, float y)
{
    return change(duration, kScale,
                  [=](Node& node, Vec2 from, float t) { node.setScale(mix(from.x, x, t), mix(from.y, y, t)); });
}

Action* scaleBy(float duration, float factor) { return scaleBy(duration, factor, factor); }

Action* scaleBy(float duration, float x, float y)
{
    const auto apply = [=](Node& node, Vec2 from, float t) {
        node.setScale(from.x * mix(1.0f, x, t), from.y * mix(1.0f, y, t));
    };
    return change(duration, kScale, apply, [=] { return scaleBy(duration, 1 / x, 1 / y); });
}

Action* rotateTo(float duration, float degrees)
{
    const auto nearestStart = [=](Node& node) {
        return degrees + std::remainder(node.getRotation() - degrees, 360.0f);
    };
    return change(duration, nearestStart,
                  [=](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

Action* rotateBy(float duration, float degrees)
{
    const auto begin = [](Node& node) { return node.getRotation(); };
    const auto apply = [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); };
    return change(duration, begin, apply, [=] { return rotateBy(duration, -degrees); });
}

Action* skewTo(float duration, Vec2 degrees)
{
    const auto begin = [](Node& node) { return node.getSkew(); };
    return change(duration, begin, [=](Node& node, Vec2 from, float t) { node.setSkew(mix(from, degrees, t)); });
}

Action* fadeTo(float duration, uint8_t opacity)
{
    const auto begin = [](Node& node) { return node.getOpacity(); };
    return change(duration, begin,
                  [=](Node& node, uint8_t from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

Action* fadeIn(float duration) { return fadeTo(duration, kOpaque); }

Action* fadeOut(float duration) { return fadeTo(duration, 0); }

Action* tintTo(float duration, Color color)
{
    const auto begin = [](Node& node) { return node.getColor(); };
    return change(duration, begin, [=](Node& node, Color from, float t) {
        node.setColor({mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
    });
}

Action* blink(float duration, int blinks) { return create<Blink>(duration, blinks); }

Action* tween(float duration, float from, float to, std::function<void(float)> apply)
{
    return plainChange(duration, [=, apply = std::move(apply)](Node&, float t) { apply(mix(from, to, t)); });
}

Action* delay(float duration)
{
    return plainChange(
        duration, [](Node&, float) {}, [=] { return delay(duration); });
}

Action* call(Callback callback)
{
    return plainChange(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action* show()
{
    return plainChange(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide()
{
    return plainChange(0, [](Node& node, float) { node.setVisible(false); });
}

Action* place(Vec2 position) { return moveTo(0, position); }

Action* removeSelf()
{
    return plainChange(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::action
