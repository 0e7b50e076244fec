/*
 * Advances the actions, updates and timers of nodes that have work, by way of one shared list of
 * busy activities. Calls that give an activity work end in enlist, which adds it at most once;
 * leaving the list is left to updateAll, which drops whoever is no longer busy. Ended actions
 * become null entries and are swept out after the loop over them, so indexes hold while actions
 * start and stop one another.
 */
#include "engine/scene/Activity.h"

#include "engine/actions/Action.h"
#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
/// A destroyed activity leaves a null behind.
std::vector<Activity*>& busyList() { return immortal<std::vector<Activity*>>(); }
} // namespace

void Activity::updateAll(float seconds)
{
    std::vector<Activity*>& list = busyList();
    const uint64_t tick = scheduler().tick();
    const size_t due = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && i < due)
            list[i]->update(seconds, tick);
        // Compacts the list in place, as kept never exceeds i. With A busy, B idle and C busy, C
        // moves from slot 2 to slot 1 and its m_place follows, so that its destructor clears the
        // right slot.
        Activity* activity = std::exchange(list[i], nullptr);
        if (!activity)
            continue;
        activity->m_place = activity->isBusy() ? kept++ : kUnlisted;
        if (activity->m_place != kUnlisted)
            list[activity->m_place] = activity;
    }
    list.resize(kept);
}

Activity::Activity(Node& node) : m_node(node), m_running(node.isRunning()) {}

Activity::~Activity()
{
    if (m_place != kUnlisted)
        busyList()[m_place] = nullptr;
}

void Activity::run(Action* action)
{
    m_actions.push_back({action, scheduler().tick()});
    enlist();
    action->start(&m_node);
}

void Activity::stop(Action* action)
{
    // The action must not be null, or it would match the ended entries; Node::stopAction sees to
    // that.
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].action == action)
            end(i);
    }
}

void Activity::stopAll()
{
    // The count is taken first, so actions begun by a stop handler land beyond it and survive.
    for (size_t i = 0, count = m_actions.size(); i < count; ++i) {
        if (m_actions[i].action)
            end(i);
    }
}

void Activity::end(size_t index)
{
    // The action may be the one whose step has brought us here.
    Action* action = m_actions[index].action;
    keepUntilFrameEnd(action);
    // Nulled before stop runs, so a handler that stops the same action again finds nothing.
    m_actions[index].action = nullptr;
    m_hasEndedActions = true;
    action->stop();
}

Action* Activity::findAction(int tag) const
{
    for (const RunningAction& running : m_actions) {
        if (running.action && running.action->getTag() == tag)
            return running.action;
    }
    return nullptr;
}

int Activity::actionCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_actions, [](const auto& entry) { return entry.action != nullptr; }));
}

void Activity::schedule(TimerKey key, Timing timing, TimerFunction function)
{
    m_timers.schedule(&m_node, key, timing, std::move(function));
    enlist();
}

void Activity::setUpdating(bool updating)
{
    m_updating = updating;
    enlist();
}

void Activity::setRunning(bool running)
{
    m_running = running;
    enlist();
}

void Activity::setPaused(bool paused)
{
    m_paused = paused;
    enlist();
}

void Activity::enlist()
{
    if (m_place == kUnlisted && isBusy()) {
        m_place = busyList().size();
        busyList().push_back(this);
    }
}

void Activity::update(float seconds, uint64_t tick)
{
    // The node cannot be destroyed under us: one that leaves the scene is kept until the frame ends.
    updateActions(seconds, tick);
    if (m_updating && isAwake())
        m_node.update(seconds);
    if (!m_timers.empty() && isAwake())
        m_timers.update(seconds);
}

void Activity::updateActions(float seconds, uint64_t tick)
{
    for (size_t i = 0; i < m_actions.size() && isAwake(); ++i) {
        Action* action = m_actions[i].action;
        if (!action || m_actions[i].startedInTick == tick)
            continue;
        // Copied out, because seek may start another action and make m_actions reallocate.
        const double elapsed = m_actions[i].elapsed += seconds;
        action->seek(elapsed);
        // The entry is looked at again because seek may itself have ended this action.
        if (action->isOverAt(elapsed) && m_actions[i].action)
            end(i);
    }
    if (std::exchange(m_hasEndedActions, false))
        std::erase_if(m_actions, [](const RunningAction& running) { return !running.action; });
}

} // namespace engine
