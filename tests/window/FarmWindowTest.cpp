#include "core/CGameConfig.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "tests/support/game/PlayTest.h"
#include "tests/window/PictureMatch.h"
#include "tests/window/WindowedProgram.h"

using namespace engine;

namespace {

/// At most this far apart, two pictures of one place show the same.
constexpr double kSameLook = 12;
/// The twin's, so that both draw the same.
constexpr const char* kSeed = "1";
/// The wheel's pinch spreads the fingers 12 % a notch.
constexpr float kZoomPerNotch = 1.12f;

/// The game in a window, with a twin without a window that starts the same way and tells where things are.
class FarmInAWindow : public PlayTest {
protected:
    /// Starts the game in a window on the profile in `m_home`, as the twin has started.
    std::unique_ptr<WindowedProgram> startWindow()
    {
        const Size frame = director().getFrameSize();
        std::string problem;
        auto window = WindowedProgram::start(buildFolder() / "bin/plowreel",
                                             {"--home", m_home.path().string(), "--size",
                                              fmt::format("{}x{}", frame.width, frame.height), "--seed", kSeed, "--now",
                                              std::string(kStartTime)},
                                             problem);
        EXPECT_TRUE(window) << problem;
        return window;
    }

    /// Switches the tutorial off for the player of the window too.
    void switchTutorialOffInWindow()
    {
        settings().open(m_home.path() / "device.json");
        CGameConfig::setIsCloseGameGuide(true);
        settings().open(session().home() / "device.json");
    }

    /// Waits until the window shows `twin` within `area`, a rectangle of the twin's window.
    static bool waitForLook(const WindowedProgram& window, std::string_view name, const Image& twin, Rect area)
    {
        const Vec2 corner = toFramePixel(area.origin + Vec2{0, area.size.height});
        const Rect pixels{corner, area.size * director().getPixelsPerPoint()};
        return window.waitForPicture(
            name, [&](const Image& shot) { return differenceBetween(shot, twin, pixels) < kSameLook; });
    }

    /// Waits for the map to zoom away from `before` and come to rest; answers the zoom it then shows.
    static float waitForZoom(const WindowedProgram& window, const Image& before, Vec2 centre, float radius)
    {
        std::optional<Image> last;
        float zoom = 1;
        window.waitForPicture("farm-window-zoom", [&](const Image& shot) {
            const bool resting = last && std::abs(measureZoom(*last, shot, centre, radius) - 1) < 0.01f;
            last = shot;
            zoom = measureZoom(before, shot, centre, radius);
            return resting && std::abs(zoom - 1) > 0.05f;
        });
        return zoom;
    }

    TempFolder m_home;
};

TEST_F(FarmInAWindow, TheMouseOpensTheFarmAndTheWheelZoomsItAroundThePointer)
{
    switchTutorialOffInWindow();
    startGameWithoutTutorial();
    wait(1);
    const std::optional<Vec2> farmButton = drive::locate("onFarm");
    ASSERT_TRUE(farmButton);
    const std::optional<Image> lobby = takeScreenshot();
    ASSERT_TRUE(lobby);

    const auto window = startWindow();
    ASSERT_TRUE(window);
    // The first screen opens without a curtain.
    const Rect buttonArea{*farmButton - Vec2{30, 30}, {60, 60}};
    ASSERT_TRUE(waitForLook(*window, "farm-window-lobby", *lobby, buttonArea)) << window->getOutput();
    window->click(toFramePixel(*farmButton));
    ASSERT_TRUE(window->waitForOutput("The curtain is open on the farm")) << window->getOutput();

    const Size windowSize = director().getWindowSize();
    const Vec2 centre = toFramePixel(Vec2{windowSize.width / 2, windowSize.height / 2});
    const float radius = 150 * director().getPixelsPerPoint();
    const std::optional<Image> before = window->takeShot();
    ASSERT_TRUE(before);
    window->turnWheel(centre, 3);
    const float zoomIn = waitForZoom(*window, *before, centre, radius);
    EXPECT_NEAR(zoomIn, std::pow(kZoomPerNotch, 3), 0.08);

    const std::optional<Image> near = window->takeShot();
    ASSERT_TRUE(near);
    window->turnWheel(centre, -3);
    const float zoomOut = waitForZoom(*window, *near, centre, radius);
    EXPECT_NEAR(zoomOut, std::pow(kZoomPerNotch, -3), 0.05);

    EXPECT_EQ(window->quit(), 0) << window->getOutput();
}

} // namespace
