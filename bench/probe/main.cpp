// The game in a process of its own, for what only a whole process shows: how long it takes to start, and how much
// memory it holds.
//
//   plowreel-bench-probe start HOME [SAVE]   starts the game as its program does, on the profile in HOME, draws its
//                                      frames until the first that takes a touch, says "takes touches" and ends
//                                      there. SAVE, a file, takes the place of the stored save.
//   plowreel-bench-probe tour HOME           starts, then visits the lobby, a slot machine, the farm and the town
//   plowreel-bench-probe window              only opens the window and draws an empty frame
//
// The last two print the process's peak resident memory in kB.

#include "bench/GlWindow.h"
#include "casino/lobby/CLobbyLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "desktop/Session.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "farm/scene/CFarmLayer.h"

#include <unistd.h>

#include <fstream>

using namespace engine;

namespace {

constexpr int kMostFrames = 900;
constexpr int kSettlingFrames = 60;
constexpr std::string_view kTakesTouches = "takes touches";

Node* firstScreen()
{
    Node* screen = CLobbyLayer::getInstance();
    return screen ? screen : CFarmLayer::getInstance();
}

/// The screen is up, and nothing in front of it.
bool takesTouches(const Node* screen)
{
    const Scene* scene = director().getRunningScene();
    return screen && screen->getParent() == scene && touchDispatcher().isEnabled() &&
           std::ranges::none_of(scene->getChildren(), [](const Ref<Node>& child) {
               return dynamic_cast<const CLoadingLayer*>(child.get()) != nullptr;
           });
}

struct Game {
    std::unique_ptr<desktop::Session> session;
    GlWindow* window = nullptr;

    void frame() const
    {
        director().step();
        session->endFrame();
        window->drawFrame();
    }

    /// Until `screen` answers one that takes touches.
    bool runUntil(Node* (*screen)()) const
    {
        for (int frame = 0; frame < kMostFrames; ++frame) {
            this->frame();
            if (takesTouches(screen()))
                return true;
        }
        log::error("No frame took a touch");
        return false;
    }

    bool visit(int sceneType, Node* (*screen)()) const
    {
        CLoadingLayer::showWithNexSceneType(sceneType);
        if (!runUntil(screen))
            return false;
        for (int frame = 0; frame < kSettlingFrames; ++frame)
            this->frame();
        return true;
    }
};

std::optional<Game> start(const char* home, const char* save)
{
    desktop::Options options;
    options.home = home;
    if (save)
        options.saveText = readFile(save);
    std::string problem;
    Game game{desktop::Session::open(options, problem)};
    game.window = game.session ? GlWindow::open() : nullptr;
    if (!game.window) {
        log::error("{}", problem);
        return std::nullopt;
    }
    audio().open();
    if (!game.session->launch())
        return std::nullopt;
    return game;
}

/// VmHWM, in kB.
std::string peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return line.substr(line.find_first_not_of(" \t", 6), line.find(" kB") - line.find_first_not_of(" \t", 6));
    }
    return "0";
}

int startToFirstTouch(const char* home, const char* save)
{
    const std::optional<Game> game = start(home, save);
    if (!game || !game->runUntil(firstScreen))
        return EXIT_FAILURE;
    // The start ends here; what follows, and the process's own end, are not the player's wait.
    fmt::print("{}\n", kTakesTouches);
    std::fflush(stdout);
    // A save handed over must be stored before the next start reads the profile.
    if (save)
        game->session->quit();
    _exit(EXIT_SUCCESS);
}

int tour(const char* home)
{
    const std::optional<Game> game = start(home, nullptr);
    if (!game || !game->runUntil(firstScreen))
        return EXIT_FAILURE;
    CGameData::data()->setVilleIsOpened(true);
    CGameData::data()->setSlotMachineWithFID(1);
    const bool visited = game->visit(kNextSceneLobby, []() -> Node* { return CLobbyLayer::getInstance(); }) &&
                         game->visit(kNextSceneSlotMachine, []() -> Node* { return CGameLayer::getInstance(); }) &&
                         game->visit(kNextSceneFarm, []() -> Node* { return CFarmLayer::getInstance(); }) &&
                         game->visit(kNextSceneTown, []() -> Node* { return CFarmLayer::getInstance(); });
    if (!visited)
        return EXIT_FAILURE;
    fmt::print("{}\n", peakMemory());
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}

int emptyWindow()
{
    director().setFrameSize(desktop::Options().size);
    GlWindow* window = GlWindow::open();
    if (!window)
        return EXIT_FAILURE;
    window->drawFrame();
    fmt::print("{}\n", peakMemory());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    log::setLevel(log::Level::Warning);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "start" && argc > 2)
        return startToFirstTouch(argv[2], argc > 3 ? argv[3] : nullptr);
    if (mode == "tour" && argc > 2)
        return tour(argv[2]);
    if (mode == "window")
        return emptyWindow();
    log::error("Usage: plowreel-bench-probe start HOME [SAVE] | tour HOME | window");
    return EXIT_FAILURE;
}
