#include "engine/actions/Action.h"

#include "engine/base/Scheduler.h"

namespace engine {

Action::Action(float duration) : m_duration(duration > 0 ? duration : 0) {}

void Action::start(Node* target)
{
    m_target = target;
    m_started = true;
    onStart();
}

void Action::stop()
{
    if (std::exchange(m_started, false))
        onStop();
}

bool Action::isOverAt(double elapsed) const { return elapsed + kTimeTolerance >= m_duration; }

void Action::seek(double elapsed)
{
    update(isOverAt(elapsed) ? 1 : std::max(static_cast<float>(elapsed) / m_duration, 0.0f));
}

EaseAction::EaseAction(Action* inner, Curve curve)
    : Action(inner->getDuration()), m_inner(inner), m_curve(std::move(curve))
{
}

Action* EaseAction::reverse() const
{
    Action* inner = m_inner->reverse();
    return inner ? create<EaseAction>(inner, [curve = m_curve](float t) { return 1 - curve(1 - t); }) : nullptr;
}

void EaseAction::update(float progress) { m_inner->update(progress == 1 ? 1 : m_curve(progress)); }

} // namespace engine
