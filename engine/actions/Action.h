#pragma once

#include "engine/base/Object.h"

#include <functional>

namespace engine {

class Node;

/// A change to one node, spread over time. Actions.h makes the usual ones; a new kind overrides `update`.
class Action : public Object {
public:
    /// 0 for an instant step, infinite for one that repeats for ever.
    float getDuration() const { return m_duration; }
    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    /// The action that undoes this one; null where there is none, as for any that aims at an absolute value.
    virtual Action* reverse() const { return nullptr; }

    // For whoever runs the action: a node, or an action around it.

    void start(Node* target);
    void stop();
    bool isStarted() const { return m_started; }
    bool isOverAt(double elapsed) const;

    /// Brings the action to this many seconds after its start.
    virtual void seek(double elapsed);

    /// Brings it to this share of its way. The last call gives exactly 1; an ease may leave the range before that.
    virtual void update(float progress) = 0;

protected:
    explicit Action(float duration);

    virtual void onStart() {}

    /// Called once for each start, whether the action ran to its end or not.
    virtual void onStop() {}

private:
    Node* m_target = nullptr;
    float m_duration;
    int m_tag = -1;
    bool m_started = false;
};

/// Maps the share of the time that has passed to the share of the way.
using Curve = std::function<float(float)>;

/// Runs another action along a curve.
class EaseAction : public Action {
public:
    EaseAction(Action* inner, Curve curve);

    Action* getInner() const { return m_inner; }
    Action* reverse() const override;
    void update(float progress) override;

protected:
    void onStart() override { m_inner->start(getTarget()); }
    void onStop() override { m_inner->stop(); }

private:
    Ref<Action> m_inner;
    Curve m_curve;
};

} // namespace engine
