/*
 * Reads the command line, then either packs the content folder or draws a preview of some
 * pictures. The options are gathered in one Packer::Options, which is moved into the chosen task.
 * Missing npm packages end the run early, and malloc is tuned before either task starts. Errors
 * that a pack collects are printed one by one, while an exception is printed by the handler around
 * main; both give a failing exit code.
 */
#include "tools/pack/Compilers.h"
#include "tools/pack/art/Preview.h"
#include "tools/pack/base/Bytes.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

/// Every step of an SVG filter takes a surface as large as the whole picture. Handing each back to the system, only to
/// fault it in again, makes a backdrop take three times as long.
void keepFreedMemory()
{
    constexpr int kMegabyte = 1 << 20;
    // Smaller blocks come from the heap, where a freed one can be used again without new page
    // faults. Setting this also stops glibc from adjusting the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
}

std::filesystem::path usersCache()
{
    // A variable that is set but empty counts as unset. With no HOME either, the path is empty and
    // nothing is kept between runs.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "plowreel-pack";
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) / ".cache/plowreel-pack" : "";
}

/// The icons and fonts that the content draws with are npm packages. Without them every picture would fail on its own,
/// none saying why.
bool hasItsPackages(const std::filesystem::path& content)
{
    return !std::filesystem::exists(content / "package.json") || std::filesystem::exists(content / "node_modules");
}

int writePreview(pack::Packer::Options options, const std::string& patterns, const std::string& file, double zoom)
{
    pack::Packer packer(std::move(options));
    pack::writeFile(file, pack::drawPreview(packer, patterns, zoom).encode(file, 1));
    return EXIT_SUCCESS;
}

int packAll(pack::Packer::Options options)
{
    const Clock::time_point start = Clock::now();
    // The running program's own bytes stand for its version, so a rebuilt tool that differs makes
    // the jobs run again.
    options.toolVersion = pack::hashOf(pack::readFile("/proc/self/exe").value_or(""));
    // The closure keeps the time of its last message, at first the start, so a run shorter than
    // two seconds prints nothing.
    options.onProgress = [shown = start](size_t done, size_t total) mutable {
        if (Clock::now() - shown < std::chrono::seconds(2))
            return;
        shown = Clock::now();
        fmt::print(stderr, "[{}/{}] Packing\n", done, total);
    };

    const pack::Packer::Report report = pack::Packer(std::move(options)).run(pack::allCompilers());
    for (const std::string& error : report.errors)
        fmt::print(stderr, "{}\n", error);
    if (!report.errors.empty())
        return EXIT_FAILURE;
    fmt::print("Packed {} jobs in {:.1f} s; {} were up to date, {} stale files removed\n", report.built,
               std::chrono::duration<double>(Clock::now() - start).count(), report.upToDate, report.removed);
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
try {
    pack::Packer::Options options{.content = "content", .cache = usersCache()};
    std::pair<std::string, std::string> preview;
    double zoom = 1;

    CLI::App app("Compiles the game's content into its resources");
    app.add_option("--content", options.content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--base", options.base, "Content that the sources may use but that is not packed")
        ->check(CLI::ExistingDirectory);
    app.add_option("--cache", options.cache, "Where drawn pictures are kept between runs")->capture_default_str();
    app.add_option("--zoom", zoom, "Pixels per point of a preview")->check(CLI::PositiveNumber);
    app.add_option("-j,--jobs", options.threads, "Threads; 0 means one for each core");
    // Exactly one of --out and --preview must be given, which is why an empty output folder below
    // means a preview.
    CLI::App* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--out", options.output, "Pack into this folder");
    task->add_option("--preview", preview, "Draw the pictures, sheets, fonts or sources that match into one picture")
        ->type_name("PATTERN,... FILE.png");
    // Returns from main by itself on a bad argument and after --help.
    CLI11_PARSE(app, argc, argv);

    if (!hasItsPackages(options.content)) {
        fmt::print(stderr, "{}: the icons and fonts are not installed; scripts/setup installs them\n",
                   (options.content / "node_modules").string());
        return EXIT_FAILURE;
    }
    keepFreedMemory();
    if (options.output.empty())
        return writePreview(std::move(options), preview.first, preview.second, zoom);
    return packAll(std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
