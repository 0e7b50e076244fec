#include "desktop/Host.h"
#include "desktop/Session.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

using namespace engine;

namespace {

constexpr const char* kTitle = "Plowreel";

/// Answers what went wrong, if anything.
std::string play(desktop::Session& session, Window& window)
{
    session.host().openInBrowser = Window::openUrl;
    window.onMinimise = [&] { session.saveNow(); };
    window.onFrame = [&] {
        session.endFrame();
        if (session.isExitRequested())
            window.quit();
    };

    if (!session.launch())
        return "The game could not start.";
    window.run();
    if (!session.quit())
        return fmt::format("Your latest progress could not be saved in {}.", session.home().string());
    return {};
}

int run(int argc, char** argv)
{
    CLI::App commandLine("Plowreel: spin the reels and grow a farm.", "plowreel");
    desktop::Options options;
    options.addTo(commandLine);
    commandLine.footer(fmt::format("The profile is kept in {} unless --home names another folder.\n"
                                   "Click to tap, drag to scroll, and turn the mouse wheel to zoom the farm.",
                                   desktop::defaultHome().string()));
    CLI11_PARSE(commandLine, argc, argv);
    if (options.home.empty())
        options.home = desktop::defaultHome();

    std::string problem;
    // An empty home would be a throw-away profile, and the player's progress would be lost on quitting.
    if (options.home.empty())
        problem = "There is no home folder to keep the profile in. Name a folder with --home.";
    else if (const auto session = desktop::Session::open(options, problem)) {
        const auto window = Window::open({kTitle, options.size});
        if (!window)
            return EXIT_FAILURE;
        audio().open();
        problem = play(*session, *window);
        audio().close();
    }
    if (problem.empty())
        return EXIT_SUCCESS;

    log::error("{}", problem);
    // Whoever started the game from an icon sees no log; a script must not be left waiting for a click.
    if (argc == 1 && !isatty(STDERR_FILENO))
        Window::showError(kTitle, problem);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // An error that nothing else caught ends the game with its reason, not with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    } catch (...) {
        log::error("The game stopped on an unknown error.");
    }
    return EXIT_FAILURE;
}
