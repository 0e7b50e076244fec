#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <vector>

/// The actions, for `Node::runAction`. Durations come first, in seconds. An action runs on one node at a time.
///
///     using namespace engine::action;
///     panel->runAction(sequence(easeElasticOut(scaleTo(1, 1), 1), call([this] { appearOver(); })));
namespace engine::action {

// Changes over time. A "to" ends exactly on its goal; a "by" adds its steps to whatever else moves the node.

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);

/// A cubic curve from the node's position; for `bezierBy` the three points are relative to it.
Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float x, float y);

/// Turns the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* skewTo(float duration, Vec2 degrees);

/// All three start from the node's present opacity.
Action* fadeTo(float duration, uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
Action* blink(float duration, int blinks);

/// Hands `apply` a number that goes from `from` to `to`.
Action* tween(float duration, float from, float to, std::function<void(float)> apply);

Action* delay(float duration);

// Instant steps

Action* call(Callback callback);

/// Holds the target until the step has run or the action is stopped.
template <class T, class Method, class... Args>
Action* call(T* target, Method method, Args... args)
{
    return call(Callback(target, std::move(method), std::move(args)...));
}

Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

// Compositions; null steps are left out.

/// Instant steps that are due all run, even when one of them has removed the node.
Action* sequence(const std::vector<Action*>& steps);
template <class... More>
Action* sequence(Action* first, More... more)
{
    return sequence({first, more...});
}

/// All at once, for as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
template <class... More>
Action* spawn(Action* first, More... more)
{
    return spawn({first, more...});
}

Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

/// `callback` after `seconds`.
Action* after(float seconds, Callback callback);

// Eases

Action* ease(Action* inner, Curve curve);

/// Along a power of the time; `rate` 1 is even.
Action* easeIn(Action* inner, float rate);
Action* easeOut(Action* inner, float rate);
Action* easeInOut(Action* inner, float rate);
Action* easeSineIn(Action* inner);
Action* easeSineOut(Action* inner);
Action* easeSineInOut(Action* inner);
Action* easeExponentialIn(Action* inner);
Action* easeExponentialOut(Action* inner);
Action* easeExponentialInOut(Action* inner);
Action* easeBackIn(Action* inner);
Action* easeBackOut(Action* inner);
Action* easeBackInOut(Action* inner);
Action* easeBounceIn(Action* inner);
Action* easeBounceOut(Action* inner);

/// These swing around the goal, once in each `period` of the whole time.
Action* easeElasticIn(Action* inner, float period = 0.3f);
Action* easeElasticOut(Action* inner, float period = 0.3f);
Action* easeElasticInOut(Action* inner, float period = 0.3f);

} // namespace engine::action
