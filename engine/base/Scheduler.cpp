#include "engine/base/Scheduler.h"

#include "engine/base/Immortal.h"

namespace engine {

Scheduler& Scheduler::instance() { return immortal<Scheduler>(); }

void Scheduler::post(std::function<void()> work)
{
    const std::scoped_lock lock(m_postMutex);
    m_posted.push_back(std::move(work));
}

void Scheduler::runPostedWork()
{
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_postMutex);
        due.swap(m_posted);
    }
    for (const auto& work : due)
        work();
}

void Scheduler::update(float seconds)
{
    ++m_tick;
    m_timers.update(seconds);
}

} // namespace engine
