#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// When a timer fires. The first call comes after `delay` or, without one, after `interval`; an interval of 0 means
/// every update. Nothing is ever called from inside the call that schedules it.
struct Timing {
    static constexpr int kForever = -1;

    constexpr Timing(float every = 0, int repeats = kForever, float after = 0)
        : interval(every), repeat(repeats), delay(after)
    {
    }

    static constexpr Timing once(float after) { return {0, 0, after}; }

    float interval;
    int repeat; ///< Calls after the first one.
    float delay;
};

/// Tells one owner's timers apart: the method that the timer calls, or a name.
class TimerKey {
public:
    TimerKey(const char* name) : m_name(name) {}

    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
    {
        static_assert(sizeof method <= sizeof m_method);
        std::memcpy(m_method.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string_view m_name; ///< A literal.
    std::array<uintptr_t, 2> m_method{};
};

/// A timer's work; it is given the time since it last fired.
using TimerFunction = std::function<void(float elapsed)>;

/// Makes a timer's work of a function, or of a method and its object, whether or not it takes the elapsed time.
template <class F, class... Target>
TimerFunction toTimerFunction(F function, Target*... target)
{
    return [=]([[maybe_unused]] float elapsed) mutable {
        if constexpr (std::is_invocable_v<F, Target*..., float>)
            std::invoke(function, target..., elapsed);
        else
            std::invoke(function, target...);
    };
}

/// A set of timers. Each may cancel or schedule any of them, itself included, while it fires.
class Timers {
public:
    /// Scheduling a timer again only changes its interval.
    void schedule(const void* owner, TimerKey key, Timing timing, TimerFunction function);
    void cancel(const void* owner, TimerKey key);
    void cancelAll(const void* owner);
    bool isScheduled(const void* owner, TimerKey key) const { return find(owner, key) != nullptr; }
    bool empty() const { return m_timers.empty(); }

    /// Advances the timers that were scheduled before this tick of the scheduler.
    void update(float seconds);

private:
    struct Timer {
        const void* owner;
        TimerKey key;
        Timing timing;
        TimerFunction function;
        uint64_t scheduledInTick;
        double elapsed = 0;
        bool cancelled = false;
    };

    Timer* find(const void* owner, TimerKey key) const;
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_updating = false;
};

} // namespace engine
