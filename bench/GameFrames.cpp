/*
 * Times frames of the game and judges them against a budget. run() plays one frame while its GL
 * calls are recorded, then replays the drawing alone and subtracts that time from the whole. It
 * adds one value to each of the four lists, so an index means the same frame in all of them, which
 * report() relies on.
 */
#include "bench/GameFrames.h"

#include "engine/render/gl/recording/Recording.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <chrono>

namespace recording = engine::gl::recording;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of the calling thread, which the load of the machine moves far less than the wall clock.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double GameFrames::run(desktop::Session& session, GlWindow& window, const std::function<void()>& event)
{
    recording::start();
    const double threadStart = threadMilliseconds();
    const Clock::time_point start = Clock::now();
    if (event)
        event();
    engine::director().step();
    session.endFrame();
    // Taken before drawFrame(), so that neither the draw list nor the driver is in it.
    update.push_back(millisecondsSince(start));
    updateThread.push_back(threadMilliseconds() - threadStart);
    window.drawFrame();
    // drawFrame() waits for the driver, so the whole includes the drawing and the replay can be
    // subtracted from it.
    const double whole = millisecondsSince(start);
    recording::stop();

    const Clock::time_point drawingStart = Clock::now();
    recording::replayDrawing();
    // Without this wait the clock would stop when the calls are handed over, not when they are
    // done.
    GlWindow::finish();
    drawing.push_back(millisecondsSince(drawingStart));
    // A frame of 20 ms whose replay takes 6 counts as 14. The two are timed apart, so a replay may
    // come out longer than its frame, hence the floor of zero.
    game.push_back(std::max(0.0, whole - drawing.back()));
    return game.back();
}

void GameFrames::report(benchmark::State& state, std::string_view more) const
{
    // The maximum of an empty list is undefined, so this has to come first.
    if (game.empty())
        return state.SkipWithError("no frame ran");
    const double slowest = std::ranges::max(game);
    const auto overBudget = std::ranges::count_if(game, [](double ms) { return ms > kBudgetMs; });
    state.counters["frames"] = static_cast<double>(game.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["over_16ms"] = static_cast<double>(overBudget);
    state.counters["slowest_drawing_ms"] = std::ranges::max(drawing);
    state.counters["slowest_update_ms"] = std::ranges::max(update);
    state.counters["slowest_update_thread_ms"] = std::ranges::max(updateThread);
    // What is left once the update is taken out as well: listing the frame and putting pictures on the card.
    double slowestLessUpdate = 0;
    // Subtracted frame by frame: games of 10 and 12 ms with updates of 2 and 9 give 8, while the
    // two maxima would give only 3.
    for (size_t frame = 0; frame < game.size(); ++frame)
        slowestLessUpdate = std::max(slowestLessUpdate, game[frame] - update[frame]);
    state.counters["slowest_less_update_ms"] = slowestLessUpdate;
    if (slowest > kBudgetMs)
        state.SkipWithError(fmt::format("over budget: a frame took {:.1f} ms, at most 16; {} of {} frames over; "
                                        "less its update too, {:.1f} ms at most{}",
                                        slowest, overBudget, game.size(), slowestLessUpdate, more)
                                .c_str());
}
