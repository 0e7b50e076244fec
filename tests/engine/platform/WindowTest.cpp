/*
 * Opens a window without a display, which must fail with a message, and then on SDL's offscreen
 * driver, where the loop is timed until a signal stops it.
 */
#include "engine/platform/Window.h"

#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/Stage.h"

#include <csignal>

using namespace engine;

TEST(Window, SaysSoWhenThereIsNoDisplay)
{
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", "", true);
    setenv("WAYLAND_DISPLAY", "none-such", true);
    const LogCapture log;

    EXPECT_FALSE(Window::open({}));
    EXPECT_THAT(log.text(), testing::HasSubstr("display"));
}

TEST(Window, RunsNoFasterThanRealTimeUntilASignalEndsIt)
{
    constexpr uint64_t kUpdates = 12;
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    const auto window = Window::open({.size = {400, 200}});
    ASSERT_TRUE(window);
    EXPECT_EQ(director().getFrameSize(), (Size{400, 200}));
    const uint64_t first = director().getFrameCount();
    // Set before run(), which returns only because SDL turns the raised SIGTERM into a request to
    // quit.
    window->onFrame = [first] {
        if (director().getFrameCount() >= first + kUpdates)
            std::raise(SIGTERM);
    };

    const auto start = std::chrono::steady_clock::now();
    window->run();

    // Twelve updates in more than 190 ms means at most about 63 a second.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}
