#include "core/CGameConfig.h"
#include "core/Record.h"
#include "desktop/profile/Profile.h"
#include "engine/base/Json.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "events/updatebonus/CUpdateBonusSystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineLayer.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/map/CFarmMap.h"
#include "farm/map/CFarmScrollMap.h"
#include "farm/objects/CFarmObject.h"
#include "farm/products/CFarmMachineBar.h"
#include "tests/support/game/PlayTest.h"
#include "tests/window/PictureMatch.h"
#include "tests/window/WindowedProgram.h"

using namespace engine;

namespace {

/// At most this far apart, two pictures of one place show the same.
constexpr double kSameLook = 12;
/// A drag of the map in the window may end a few pixels from where the twin's ends.
constexpr int kDragSlack = 6;
/// The twin's, so that both draw the same.
constexpr const char* kSeed = "1";
/// The wheel's pinch spreads the fingers 12 % a notch.
constexpr float kZoomPerNotch = 1.12f;

// Farm object 35 (machine 9) is the one that stands nearest the first view. At level 78 it makes product 2035 from
// 8 Wheat (1), 4 of product 2007 and 4 of product 6.
constexpr int kMachineObject = 35;
constexpr int kMachine = 9;
constexpr int kProduct = 2035;
constexpr int kWheat = 1;
constexpr std::string_view kStocked = R"({"level": "80",
    "warehouseData": {"product": {"1": "20", "2007": "10", "6": "10"}}})";

/// The game in a window, with a twin without a window that starts the same way and tells where things are.
class FarmInAWindow : public PlayTest {
protected:
    /// Starts the twin in the lobby with `changes` in the save, and the game in the window on the same save.
    std::unique_ptr<WindowedProgram> startBoth(std::string_view changes = {})
    {
        settings().open(m_home.path() / "device.json");
        CGameConfig::setIsCloseGameGuide(true);
        settings().open(session().home() / "device.json");
        startGameWithoutTutorial(changes);
        CFarmBuildSystem::config()->setFarmBuildingStatusWithFarmBuildingFID(kMachineObject, kBuildingStatusOpen);
        // The notice of this version's bonus, from level 20 on, would lie over the lobby.
        CUpdateBonusSystem::config()->saveUpdateBonusVersion();
        if (session().alert())
            session().answerAlert(1);
        if (std::string problem; !storeSave(session().liveSave(), problem)) {
            ADD_FAILURE() << problem;
            return nullptr;
        }
        wait(1);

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

    /// Clicks in both, once the window shows what the twin shows there. The first screen opens without a curtain,
    /// so only the picture tells when it is there.
    testing::AssertionResult clickInBoth(WindowedProgram& window, std::string_view target)
    {
        const std::optional<Vec2> point = drive::locate(target);
        const std::optional<Image> twin = takeScreenshot();
        if (!point || !twin)
            return testing::AssertionFailure() << "the twin shows no " << target;
        if (!waitForLook(window, fmt::format("farm-window-{}", target), *twin, {*point - Vec2{30, 30}, {60, 60}}))
            return testing::AssertionFailure() << "the window shows no " << target << "\n" << window.getOutput();
        window.click(toFramePixel(*point));
        return play(fmt::format("tap {} \n wait 0.5", target));
    }

    /// Opens the farm in both by a click on the lobby's button.
    testing::AssertionResult openFarm(WindowedProgram& window)
    {
        if (testing::AssertionResult clicked = clickInBoth(window, "onFarm"); !clicked)
            return clicked;
        if (testing::AssertionResult played = play("await shown CFarmLayer \n await gone CLoadingLayer"); !played)
            return played << " (the twin shows no farm)";
        if (!window.waitForOutput("The curtain is open on the farm"))
            return testing::AssertionFailure() << "the window shows no farm\n" << window.getOutput();
        return testing::AssertionSuccess();
    }

    /// A slow drag in both, in steps of two points, from and to points of the twin's window.
    testing::AssertionResult dragInBoth(const WindowedProgram& window, Vec2 from, Vec2 to)
    {
        constexpr float kStep = 2;
        window.drag(toFramePixel(from), toFramePixel(to), kStep * director().getPixelsPerPoint());
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / kStep)));
        touchDispatcher().touchBegan(0, from);
        for (int i = 1; i <= steps; ++i) {
            touchDispatcher().touchMoved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            step();
        }
        touchDispatcher().touchEnded(0, to);
        return play("wait 1");
    }

    /// The point nearest its anchor where a tap finds the object; none while it is out of view.
    static std::optional<Vec2> tapPointOf(const CFarmObject& object)
    {
        constexpr float kStep = 4;
        constexpr int kRings = 40;
        const CFarmMap* map = CFarmMap::getInstance();
        const Rect window{{}, director().getWindowSize()};
        for (int ring = 0; ring <= kRings; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const Vec2 point =
                        map->getContainer()->convertToWorldSpace(object.getPosition() + Vec2{dx * kStep, dy * kStep});
                    if (std::max(std::abs(dx), std::abs(dy)) == ring && window.contains(point) &&
                        map->objectAt(point) == &object)
                        return point;
                }
            }
        }
        return std::nullopt;
    }

    /// What the game in the window has stored, once it has quit.
    Record storedSaveOfWindow() const
    {
        std::string problem;
        const std::unique_ptr<desktop::Profile> profile = desktop::Profile::open(m_home.path(), problem);
        EXPECT_TRUE(profile) << problem;
        return profile ? Record(json::parse(profile->get(desktop::Profile::kSaveKey))) : Record();
    }

    /// Waits until the window shows `twin` within `area`, a rectangle of the twin's window.
    static bool waitForLook(const WindowedProgram& window, std::string_view name, const Image& twin, Rect area,
                            int slack = 0)
    {
        const Vec2 corner = toFramePixel(area.origin + Vec2{0, area.size.height});
        const Rect pixels{corner, area.size * director().getPixelsPerPoint()};
        return window.waitForPicture(
            name, [&](const Image& shot) { return differenceBetween(twin, shot, pixels, slack) < kSameLook; });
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

private:
    bool storeSave(const std::string& text, std::string& problem) const
    {
        const std::unique_ptr<desktop::Profile> profile = desktop::Profile::open(m_home.path(), problem);
        if (!profile)
            return false;
        profile->set(desktop::Profile::kSaveKey, text);
        return profile->flush();
    }

    TempFolder m_home;
};

TEST_F(FarmInAWindow, TheWheelZoomsTheMapAroundThePointer)
{
    const auto window = startBoth();
    ASSERT_TRUE(window);
    ASSERT_TRUE(openFarm(*window));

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

TEST_F(FarmInAWindow, ASlowMouseDragFromThePickerOntoTheMachineQueuesAProduct)
{
    const auto window = startBoth(kStocked);
    ASSERT_TRUE(window);
    ASSERT_TRUE(openFarm(*window));

    // Both maps are dragged alike until the machine is in the middle.
    CFarmMap* map = CFarmMap::getInstance();
    const CFarmObject* machine = map->getFarmObject(kMachineObject);
    ASSERT_TRUE(machine);
    const auto anchor = [&] { return map->getContainer()->convertToWorldSpace(machine->getPosition()); };
    const Size windowSize = director().getWindowSize();
    const Vec2 middle{windowSize.width / 2, windowSize.height / 2};
    const Vec2 grip = (middle + anchor()) / 2;
    ASSERT_TRUE(dragInBoth(*window, grip, grip + middle - anchor()));
    const std::optional<Vec2> target = tapPointOf(*machine);
    ASSERT_TRUE(target) << "the machine is out of view";
    ASSERT_TRUE(waitForLook(*window, "farm-window-machine", *takeScreenshot(), {*target - Vec2{50, 50}, {100, 100}},
                            kDragSlack))
        << "the maps were not dragged alike";

    window->click(toFramePixel(*target));
    ASSERT_TRUE(play(fmt::format("tap {},{}", target->x, target->y)));
    ASSERT_TRUE(play("await shown CFarmMachineLayer \n wait 1"));
    const CFarmMachineLayer* panel = CFarmMachineLayer::getInstance();
    ASSERT_TRUE(panel);
    std::optional<Vec2> product;
    for (const auto& cell : panel->getBar()->getItemCells()) {
        if (cell->getProductFID() == kProduct)
            product = cell->getWorldRect().center();
    }
    ASSERT_TRUE(product);
    const std::optional<Image> opened = takeScreenshot();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(waitForLook(*window, "farm-window-panel", *opened, {*product - Vec2{40, 40}, {80, 80}}, kDragSlack) &&
                waitForLook(*window, "farm-window-panel", *opened, {*target - Vec2{40, 40}, {80, 80}}, kDragSlack))
        << window->getOutput();

    // Steps of two points: no single one of them goes further than a touch may wander.
    ASSERT_TRUE(dragInBoth(*window, *product, *target));
    ASSERT_EQ(CFarmMachineSystem::config()->getProductsWithMachineFID(kMachine, false).size(), 1u)
        << "the twin queued nothing";
    // Only once the window shows the product in work has the game had the release. The cell's picture is centred
    // on it, over the time that counts down, in real time in the window.
    const Vec2 cell = panel->getCells().front()->getWorldBoundingBox().origin;
    const Rect picture{cell + Vec2{-28, -8}, {56, 44}};
    ASSERT_TRUE(waitForLook(*window, "farm-window-queued", *takeScreenshot(), picture, kDragSlack))
        << window->getOutput();
    EXPECT_EQ(window->quit(), 0) << window->getOutput();

    const Record stored = storedSaveOfWindow();
    const Array* queue =
        stored.getRecord("machiningData").getRecord(fmt::format("machining-{}", kMachine)).getArray("product");
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1);
    EXPECT_EQ(Record(queue->get(0)).getInt("fid"), kProduct);
    EXPECT_EQ(stored.getRecord("warehouseData").getRecord("product").getInt(kWheat), 12);
}

} // namespace
