#include "engine/base/Timers.h"

#include "engine/base/Scheduler.h"

namespace engine {

void Timers::schedule(const void* owner, TimerKey key, Timing timing, TimerFunction function)
{
    if (Timer* timer = find(owner, key))
        timer->timing.interval = timing.interval;
    else
        m_timers.push_back(std::make_unique<Timer>(owner, key, timing, std::move(function), scheduler().tick()));
}

void Timers::cancel(const void* owner, TimerKey key)
{
    if (Timer* timer = find(owner, key))
        timer->cancelled = true;
    sweep();
}

void Timers::cancelAll(const void* owner)
{
    for (const auto& timer : m_timers)
        timer->cancelled |= timer->owner == owner;
    sweep();
}

void Timers::update(float seconds)
{
    const uint64_t tick = scheduler().tick();
    m_updating = true;
    // By index: a timer that runs may add others at the end of the list, which would leave an iterator dangling.
    for (size_t i = 0; i < m_timers.size(); ++i) { // NOLINT(modernize-loop-convert)
        Timer& timer = *m_timers[i];
        if (timer.cancelled || timer.scheduledInTick == tick)
            continue;
        timer.elapsed += seconds;
        Timing& timing = timer.timing;
        if (timer.elapsed + kTimeTolerance < (timing.delay > 0 ? timing.delay : timing.interval))
            continue;

        // The last call finds its timer gone, and so may schedule it afresh.
        timer.cancelled = timing.repeat == 0;
        timing.repeat -= timing.repeat > 0 ? 1 : 0;
        timing.delay = 0;
        timer.function(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
    m_updating = false;
    sweep();
}

Timers::Timer* Timers::find(const void* owner, TimerKey key) const
{
    for (const auto& timer : m_timers) {
        if (!timer->cancelled && timer->owner == owner && timer->key == key)
            return timer.get();
    }
    return nullptr;
}

void Timers::sweep()
{
    // What a timer captured dies with it, and its destructor may come back here: take each out before it goes.
    for (size_t i = 0; !m_updating && i < m_timers.size();) {
        if (m_timers[i]->cancelled) {
            const std::unique_ptr<Timer> leaving = std::move(m_timers[i]);
            m_timers.erase(m_timers.begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

} // namespace engine
