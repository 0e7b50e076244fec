/*
 * Launches the one game session on first use, with a fixed seed, date and virtual time so that
 * runs can be compared.
 */
#include "bench/StartedGame.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

std::unique_ptr<desktop::Session> launch()
{
    desktop::Options options;
    options.seed = 1;
    options.now = engine::clock::parseLocalTime("2027-03-10 12:00:00");
    options.virtualTime = true;
    engine::log::setLevel(engine::log::Level::Warning);

    // Logged as it stands when launch() fails, since only open() is given the string to fill in.
    std::string problem = "The game did not launch";
    std::unique_ptr<desktop::Session> session = desktop::Session::open(options, problem);
    if (!session || !session->launch()) {
        engine::log::error("{}", problem);
        std::exit(EXIT_FAILURE);
    }
    return session;
}

} // namespace

desktop::Session& startedGame()
{
    static const std::unique_ptr<desktop::Session> session = launch();
    return *session;
}
