// What a whole process of the game shows. From starting it to its first frame that takes a touch, on a new profile and
// on one played for long: at most 0.4 s, by the median start. The peak of its resident memory after visiting the
// lobby, a slot machine, the farm and the town: at most 150 MB beyond that of a process with an empty GL window.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr double kBudgetSeconds = 0.4;

fs::path makeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "plowreel-start-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

struct Probe {
    double seconds = 0;
    /// When the first line of its output came, from the start.
    double firstLineSeconds = 0;
    std::string output;
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs plowreel-bench-probe with these arguments. Nothing when it failed.
std::optional<Probe> runProbe(std::vector<std::string> words)
{
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "plowreel-bench-probe";
    words.insert(words.begin(), program.string());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // No sound device: opening one takes what it takes on each machine.
    std::vector<std::string> variables{"SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("SDL_AUDIODRIVER="))
            variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    Probe probe;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; spawned == 0 && (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        const bool hadLine = probe.output.find('\n') != std::string::npos;
        probe.output.append(buffer.data(), static_cast<size_t>(got));
        if (!hadLine && probe.output.find('\n') != std::string::npos)
            probe.firstLineSeconds = secondsSince(start);
    }
    close(ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    probe.seconds = secondsSince(start);
    return probe;
}

struct Start {
    /// From the start of the process to its first frame that takes a touch.
    double seconds = 0;
    /// To the end of the process, which lets go of all it holds.
    double toExit = 0;
};

/// None when the game failed, or ended without saying it took touches.
std::optional<Start> timeStart(const fs::path& home, const std::string& save = {})
{
    std::vector<std::string> words{"start", home.string()};
    if (!save.empty())
        words.push_back(save);
    const std::optional<Probe> probe = runProbe(words);
    if (!probe || !probe->output.starts_with("takes touches\n"))
        return std::nullopt;
    return Start{probe->firstLineSeconds, probe->seconds};
}

void report(benchmark::State& state, std::vector<Start> starts)
{
    std::ranges::sort(starts, {}, &Start::toExit);
    const double toExit = starts[starts.size() / 2].toExit;
    state.counters["median_to_exit_s"] = toExit;
    std::ranges::sort(starts, {}, &Start::seconds);
    const double median = starts[starts.size() / 2].seconds;
    state.counters["median_s"] = median;
    state.counters["slowest_s"] = starts.back().seconds;
    state.counters["fastest_s"] = starts.front().seconds;
    if (median > kBudgetSeconds)
        state.SkipWithError(fmt::format("over budget: the median start took {:.3f} s, at most 0.4 ({:.3f} s to the "
                                        "process's end)",
                                        median, toExit)
                                .c_str());
}

void startNew(benchmark::State& state)
{
    std::vector<Start> starts;
    for (auto _ : state) {
        const fs::path home = makeFolder();
        const std::optional<Start> start = timeStart(home);
        fs::remove_all(home);
        if (!start)
            return state.SkipWithError("the game did not start");
        starts.push_back(*start);
    }
    report(state, starts);
}

void startLate(benchmark::State& state)
{
    const fs::path home = makeFolder();
    // The first start stores the save in the profile; the measured ones read it there, as the player's do.
    if (!timeStart(home, PLOWREEL_TEST_SAVES "/late.json"))
        return state.SkipWithError("the game did not start");
    std::vector<Start> starts;
    for (auto _ : state) {
        const std::optional<Start> start = timeStart(home);
        if (!start)
            return state.SkipWithError("the game did not start");
        starts.push_back(*start);
    }
    fs::remove_all(home);
    report(state, starts);
}

constexpr double kMemoryBudgetMb = 150;

std::optional<double> peakMegabytes(const std::vector<std::string>& words)
{
    const std::optional<Probe> probe = runProbe(words);
    if (!probe || probe->output.empty())
        return std::nullopt;
    return std::stod(probe->output) / 1024;
}

void memory(benchmark::State& state)
{
    std::optional<double> game;
    std::optional<double> window;
    for (auto _ : state) {
        const fs::path home = makeFolder();
        game = peakMegabytes({"tour", home.string()});
        fs::remove_all(home);
        window = peakMegabytes({"window"});
        if (!game || !window)
            return state.SkipWithError("the game or the empty window did not run");
    }
    const double beyond = *game - *window;
    state.counters["peak_mb"] = *game;
    state.counters["empty_window_mb"] = *window;
    state.counters["beyond_mb"] = beyond;
    if (beyond > kMemoryBudgetMb)
        state.SkipWithError(
            fmt::format("over budget: {:.0f} MB beyond an empty GL window of {:.0f} MB, at most 150", beyond, *window)
                .c_str());
}

} // namespace

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(startNew)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(startLate)->Iterations(9)->Unit(benchmark::kMillisecond);
