/*
 * Opens a window of the requested size, makes the board the running scene and hands control to the
 * window's loop until it returns.
 */
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "tests/showcase/Showcase.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

int run(int argc, char** argv)
{
    constexpr engine::Size kDesignSize{1136, 640};

    CLI::App commandLine("The order board, which uses every kind of node, in a window.", "plowreel-showcase");
    std::array<int, 2> size{static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)};
    // An argument such as 800x600 is split at the x into width 800 and height 600.
    commandLine.add_option("--size", size, "The size of the frame: width and height")->delimiter('x');
    // On a parse error or a request for help, this macro returns from the function with the
    // parser's exit code, before a window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    const auto window = engine::Window::open(
        {.title = "Plowreel showcase", .size = {static_cast<float>(size[0]), static_cast<float>(size[1])}});
    if (!window)
        return EXIT_FAILURE;
    // Stays 1136 by 640 whatever the frame's size.
    engine::director().setDesignSize(kDesignSize);
    Showcase::run();
    window->run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // An error that nothing else caught ends the run with its reason, not with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plowreel-showcase: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "plowreel-showcase: an unknown error\n");
    }
    return EXIT_FAILURE;
}
