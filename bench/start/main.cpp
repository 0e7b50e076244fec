// Starts the game as its program does, on the profile in the folder named first, draws its frames until the first
// that takes a touch, and ends there. With a second argument, that file's save takes the place of the stored one.

#include "bench/GlWindow.h"
#include "casino/lobby/CLobbyLayer.h"
#include "desktop/Session.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "farm/scene/CFarmLayer.h"

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kMostFrames = 600;

/// The first screen is up, and nothing in front of it.
bool takesTouches()
{
    Node* screen = CLobbyLayer::getInstance();
    if (!screen)
        screen = CFarmLayer::getInstance();
    return screen && screen->getParent() == director().getRunningScene() && touchDispatcher().isEnabled();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return EXIT_FAILURE;
    log::setLevel(log::Level::Warning);
    desktop::Options options;
    options.home = argv[1];
    if (argc > 2)
        options.saveText = readFile(argv[2]);

    std::string problem;
    const auto session = desktop::Session::open(options, problem);
    GlWindow* window = session ? GlWindow::open() : nullptr;
    if (!window) {
        log::error("{}", problem);
        return EXIT_FAILURE;
    }
    audio().open();
    if (!session->launch())
        return EXIT_FAILURE;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        director().step();
        session->endFrame();
        window->drawFrame();
        if (takesTouches()) {
            // A save handed over must be stored before the next start reads the profile.
            if (options.saveText)
                session->quit();
            std::fflush(stdout);
            _exit(EXIT_SUCCESS);
        }
    }
    log::error("No frame took a touch");
    return EXIT_FAILURE;
}
