#pragma once

#include "engine/base/Timers.h"

#include <mutex>

namespace engine {

/// Sixty sixtieths of a second add up to a hair less than one second; a wait that short of its end is over.
constexpr float kTimeTolerance = 1e-4f;

/// The global timers, for objects that are in no scene. They outlive scene changes, and do not hold their owner: one
/// that can be destroyed cancels them first. Nodes have timers of their own.
class Scheduler {
public:
    static Scheduler& instance();

    /// `scheduler().schedule(this, &OrderClock::tick, 0.1f)`; the method takes the elapsed seconds or nothing.
    template <class T, class Method>
    void schedule(T* owner, Method method, Timing timing)
    {
        m_timers.schedule(owner, method, timing, toTimerFunction(method, owner));
    }
    template <class F>
    void schedule(const void* owner, const char* name, Timing timing, F function)
    {
        m_timers.schedule(owner, name, timing, toTimerFunction(std::move(function)));
    }

    void unschedule(const void* owner, TimerKey key) { m_timers.cancel(owner, key); }
    void unscheduleAll(const void* owner) { m_timers.cancelAll(owner); }
    bool isScheduled(const void* owner, TimerKey key) const { return m_timers.isScheduled(owner, key); }

    /// Runs `work` on the game thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> work);

    /// Counts the updates so far.
    uint64_t tick() const { return m_tick; }

    // The director's part.
    void runPostedWork();
    void update(float seconds);

private:
    Timers m_timers;
    uint64_t m_tick = 0;
    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
};

inline Scheduler& scheduler() { return Scheduler::instance(); }

} // namespace engine
