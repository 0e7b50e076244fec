/*
 * Runs a loop on the calling thread and on helpers taken from one shared count of free threads, so
 * nested loops draw on the same budget. Threads claim indices from an atomic counter. Each failure
 * waits in the slot of its own index until the helpers have joined.
 */
#include "tools/pack/jobs/Workers.h"

#include <thread>

namespace pack {

Workers::Workers(int threads) : m_free((threads > 0 ? threads : int(std::thread::hardware_concurrency())) - 1) {}

void Workers::forEach(size_t count, const std::function<void(size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto workOnNext = [&] {
        const size_t index = next++;
        if (index >= count)
            return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // Asked before each call, so a thread freed elsewhere can join midway. For 3 calls, at
        // most 2 helpers start.
        while (next + helpers.size() + 1 < count && takeThread()) {
            helpers.emplace_back([&] {
                while (workOnNext()) {
                }
                ++m_free;
            });
        }
    } while (workOnNext());

    // While this thread only waits, a loop inside one of the last calls may use its place.
    ++m_free;
    helpers.clear();
    // The count may fall below 0 for a while if a nested loop took the place; takeThread refuses
    // until it is positive again.
    --m_free;

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

bool Workers::takeThread()
{
    for (int free = m_free; free > 0;) {
        if (m_free.compare_exchange_weak(free, free - 1))
            return true;
    }
    return false;
}

} // namespace pack
