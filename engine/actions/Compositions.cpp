#include "engine/actions/Actions.h"

#include <ranges>

namespace engine::action {

namespace {
using Actions = std::vector<Ref<Action>>;

constexpr int kForever = -1;

Actions hold(const std::vector<Action*>& actions)
{
    Actions held;
    std::ranges::copy_if(actions, std::back_inserter(held), [](Action* action) { return action != nullptr; });
    return held;
}

/// Steers its inner actions by time, so that one of them may last for ever.
class Composition : public Action {
public:
    void update(float progress) final { seek(static_cast<double>(progress) * getDuration()); }

protected:
    using Action::Action;

    /// Runs `inner` up to `elapsed` of its own time; answers whether that ended it.
    bool run(Action& inner, double elapsed, bool forceEnd) const
    {
        if (!inner.isStarted())
            inner.start(getTarget());
        const bool over = forceEnd || inner.isOverAt(elapsed);
        inner.seek(over ? inner.getDuration() : elapsed);
        if (over)
            inner.stop();
        return over;
    }
};

class Sequence final : public Composition {
public:
    explicit Sequence(Actions steps) : Composition(totalDuration(steps)), m_steps(std::move(steps)) {}

    void seek(double elapsed) override
    {
        while (m_current < m_steps.size()) {
            Action& step = *m_steps[m_current];
            const bool stoppedMeanwhile = !isStarted();
            if ((stoppedMeanwhile && step.getDuration() > 0) || !run(step, elapsed - m_currentStart, isOverAt(elapsed)))
                return;
            m_currentStart += step.getDuration();
            ++m_current;
        }
    }

    Action* reverse() const override
    {
        std::vector<Action*> undoing;
        for (const auto& step : std::views::reverse(m_steps))
            undoing.push_back(step->reverse());
        return std::ranges::count(undoing, nullptr) == 0 ? sequence(undoing) : nullptr;
    }

private:
    static float totalDuration(const Actions& steps)
    {
        double total = 0;
        for (const Action* step : steps)
            total += step->getDuration();
        return static_cast<float>(total);
    }

    void onStart() override
    {
        m_current = 0;
        m_currentStart = 0;
    }

    void onStop() override
    {
        if (m_current < m_steps.size())
            m_steps[m_current]->stop();
    }

    Actions m_steps;
    size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn final : public Composition {
public:
    explicit Spawn(Actions parts) : Composition(longestDuration(parts)), m_parts(std::move(parts)) {}

    void seek(double elapsed) override
    {
        for (Action* part : m_parts) {
            if (part->isStarted())
                run(*part, elapsed, false);
        }
    }

private:
    static float longestDuration(const Actions& parts)
    {
        float longest = 0;
        for (const Action* part : parts)
            longest = std::max(longest, part->getDuration());
        return longest;
    }

    void onStart() override
    {
        for (Action* part : m_parts)
            part->start(getTarget());
    }

    void onStop() override
    {
        for (Action* part : m_parts)
            part->stop();
    }

    Actions m_parts;
};

class Repeat final : public Composition {
public:
    Repeat(Action* inner, int times)
        : Composition(times == kForever ? INFINITY : inner->getDuration() * static_cast<float>(times)),
          m_inner(inner),
          m_times(times)
    {
    }

    void seek(double elapsed) override
    {
        const double round = m_inner->getDuration();
        while (m_done != m_times && isStarted() && run(*m_inner, elapsed - m_done * round, isOverAt(elapsed))) {
            ++m_done;
            // An instant step that repeats for ever gets one turn a frame.
            if (round == 0 && m_times == kForever)
                return;
        }
    }

private:
    void onStart() override { m_done = 0; }
    void onStop() override { m_inner->stop(); }

    Ref<Action> m_inner;
    int m_times;
    int m_done = 0;
};
} // namespace

Action* sequence(const std::vector<Action*>& steps) { return create<Sequence>(hold(steps)); }

Action* spawn(const std::vector<Action*>& parts) { return create<Spawn>(hold(parts)); }

Action* repeat(Action* action, int times) { return action ? create<Repeat>(action, std::max(times, 0)) : nullptr; }

Action* repeatForever(Action* action) { return action ? create<Repeat>(action, kForever) : nullptr; }

Action* after(float seconds, Callback callback) { return sequence(delay(seconds), call(std::move(callback))); }

} // namespace engine::action
