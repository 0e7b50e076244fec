#pragma once

#include "engine/base/Object.h"
#include "engine/base/Timers.h"

namespace engine {

class Action;
class Node;

/// What one node does as time passes: its actions, its update and its timers, in that order. Only nodes that are in
/// the running scene and have something to do are visited, so a still scene costs nothing.
class Activity {
public:
    /// Advances every busy node. Work that begins meanwhile waits for the next tick.
    static void updateAll(float seconds);

    explicit Activity(Node& node);
    Activity(const Activity&) = delete;
    ~Activity();

    void run(Action* action);
    void stop(Action* action);
    void stopAll();
    Action* findAction(int tag) const;
    int actionCount() const;

    void schedule(TimerKey key, Timing timing, TimerFunction function);
    Timers& timers() { return m_timers; }

    void setUpdating(bool updating);
    void setRunning(bool running);
    void setPaused(bool paused);

private:
    struct RunningAction {
        Ref<Action> action; ///< Null once it has ended.
        uint64_t startedInTick;
        double elapsed = 0;
    };

    static constexpr size_t kUnlisted = -1;

    bool isBusy() const { return isAwake() && (m_updating || !m_actions.empty() || !m_timers.empty()); }
    bool isAwake() const { return m_running && !m_paused; }
    void enlist();
    void update(float seconds, uint64_t tick);
    void updateActions(float seconds, uint64_t tick);
    void end(size_t index);

    Node& m_node;
    std::vector<RunningAction> m_actions;
    Timers m_timers;
    size_t m_place = kUnlisted;
    bool m_running;
    bool m_paused = false;
    bool m_updating = false;
    bool m_hasEndedActions = false;
};

} // namespace engine
