/*
 * Opens and launches one desktop session on the first call and gives that same session to every
 * later call, so only the first call's arguments count.
 */
#include "tests/fuzz/FuzzGame.h"

#include "core/CGameConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <cstdlib>

desktop::Session& fuzzGame(bool onFirstScreen, const std::function<void(desktop::Session&)>& prepare)
{
    static std::unique_ptr<desktop::Session> session = [&] {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::log::setLevel(engine::log::Level::Error);
        std::string problem;
        auto opened = desktop::Session::open(
            {.seed = 1, .now = engine::clock::parseLocalTime("2027-03-10 12:00:00"), .virtualTime = true}, problem);
        // The comma makes this middle test false whatever `prepare` does, so it runs after opening
        // and before launch, and the launch still follows it.
        if (!opened || (prepare && (prepare(*opened), false)) || !opened->launch()) {
            engine::log::error("The game did not start: {}", problem);
            std::abort();
        }
        CGameConfig::setIsCloseGameGuide(true);
        if (onFirstScreen) {
            opened->step();
            opened->step();
        } else {
            engine::director().replaceScene(engine::Scene::create());
            opened->step();
        }
        return opened;
    }();
    return *session;
}
