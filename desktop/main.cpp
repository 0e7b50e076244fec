#include "desktop/Host.h"
#include "desktop/Session.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

constexpr const char* kTitle = "Plowreel";

int fail(const std::string& problem)
{
    log::error("{}", problem);
    Window::showError(kTitle, problem);
    return EXIT_FAILURE;
}

int play(desktop::Session& session, Window& window)
{
    session.host().openInBrowser = Window::openUrl;
    window.onMinimise = [&] { session.saveNow(); };
    window.onFrame = [&] {
        session.endFrame();
        if (session.isExitRequested())
            window.quit();
    };

    if (!session.launch())
        return fail("The game could not start.");
    window.run();
    if (!session.quit())
        return fail(fmt::format("Your latest progress could not be saved in {}.", session.home().string()));
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App commandLine("Plowreel: spin the reels and grow a farm.", "plowreel");
    desktop::Options options;
    options.addTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    if (options.home.empty())
        options.home = desktop::defaultHome();

    std::string problem;
    const auto session = desktop::Session::open(options, problem);
    if (!session)
        return fail(problem);
    const auto window = Window::open({kTitle, options.size});
    if (!window)
        return EXIT_FAILURE;

    audio().open();
    const int result = play(*session, *window);
    audio().close();
    return result;
}
