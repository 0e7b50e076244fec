// From starting the game's process to its first frame that takes a touch, on a new profile and on one played for
// long. The budget: 0.4 s, by the median start.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr double kBudgetSeconds = 0.4;

fs::path makeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "plowreel-start-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

/// Seconds from the start of the process to its end, or none when it failed.
std::optional<double> timeStart(const fs::path& home, const std::string& save = {})
{
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "plowreel-start";
    std::vector<std::string> words{program.string(), home.string()};
    if (!save.empty())
        words.push_back(save);
    std::vector<char*> arguments;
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
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, std::vector<double> seconds)
{
    std::ranges::sort(seconds);
    const double median = seconds[seconds.size() / 2];
    state.counters["median_s"] = median;
    state.counters["slowest_s"] = seconds.back();
    state.counters["fastest_s"] = seconds.front();
    if (median > kBudgetSeconds)
        state.SkipWithError(fmt::format("over budget: the median start took {:.3f} s, at most 0.4", median).c_str());
}

void startNew(benchmark::State& state)
{
    std::vector<double> seconds;
    for (auto _ : state) {
        const fs::path home = makeFolder();
        const std::optional<double> spent = timeStart(home);
        fs::remove_all(home);
        if (!spent)
            return state.SkipWithError("the game did not start");
        seconds.push_back(*spent);
    }
    report(state, seconds);
}

void startLate(benchmark::State& state)
{
    const fs::path home = makeFolder();
    // The first start stores the save in the profile; the measured ones read it there, as the player's do.
    if (!timeStart(home, PLOWREEL_TEST_SAVES "/late.json"))
        return state.SkipWithError("the game did not start");
    std::vector<double> seconds;
    for (auto _ : state) {
        const std::optional<double> spent = timeStart(home);
        if (!spent)
            return state.SkipWithError("the game did not start");
        seconds.push_back(*spent);
    }
    fs::remove_all(home);
    report(state, seconds);
}

} // namespace

BENCHMARK(startNew)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(startLate)->Iterations(9)->Unit(benchmark::kMillisecond);
