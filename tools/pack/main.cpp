#include "tools/pack/Compilers.h"
#include "tools/pack/base/Bytes.h"

#include <CLI/CLI.hpp>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

int packAll(pack::Packer::Options options)
{
    const Clock::time_point start = Clock::now();
    options.toolVersion = pack::hashOf(pack::readFile("/proc/self/exe").value_or(""));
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
    pack::Packer::Options options{.content = "content"};

    CLI::App app("Compiles the game's content into its resources");
    app.add_option("--content", options.content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--base", options.base, "Content that the sources may use but that is not packed")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.output, "The folder of resources")->required();
    app.add_option("-j,--jobs", options.threads, "Threads; 0 means one for each core");
    CLI11_PARSE(app, argc, argv);

    return packAll(std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
