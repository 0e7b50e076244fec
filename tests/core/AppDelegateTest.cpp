/*
 * Checks how the pixel size of the frame decides the design width and the picture folder, then
 * runs started games through duties of the whole app. Those are the login report and the work done
 * on leaving and coming back, observed through recorded events and platform calls.
 */
#include "core/AppDelegate.h"

#include "casino/machine/CSlotMachine.h"
#include "core/CGameData.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/resources/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

TEST(DesignSize, FollowsTheFramesShape)
{
    // The ratio of width to height decides. 1000 x 700 is 1.43 and stays at 960, while 1000 x 640
    // is 1.56 and gets 1136, so the border lies between 1.5 and 1.56.
    const std::pair<Size, float> cases[] = {
        {{2048, 1536}, 1024}, {{960, 640}, 960}, {{1280, 720}, 1136}, {{1000, 700}, 960}, {{1000, 640}, 1136}};
    for (auto [frame, width] : cases)
        EXPECT_EQ(AppDelegate::getDesignSize(frame).width, width) << frame.width << " x " << frame.height;
}

TEST(ResDir, FollowsThePixelsOfADesignPoint)
{
    // The tighter side decides: 1920 x 640 is wide, but its height gives one pixel a point, so it
    // stays at 1x. An empty frame falls back to 2x.
    const std::pair<Size, std::string_view> cases[] = {
        {{1136, 640}, "1x"}, {{1024, 768}, "1x"},  {{960, 640}, "1x"},   {{1200, 704}, "1x"},
        {{1280, 720}, "2x"}, {{2272, 1280}, "2x"}, {{2048, 1536}, "2x"}, {{3840, 2160}, "2x"},
        {{1920, 640}, "1x"}, {{960, 1280}, "1x"},  {{0, 0}, "2x"},
    };
    for (auto [frame, folder] : cases)
        EXPECT_EQ(AppDelegate::getResDir(frame), folder) << frame.width << " x " << frame.height;
}

using Lifecycle = GameTest;

TEST_F(Lifecycle, AFrameOfOnePixelAPointLoadsTheSmallerPictures)
{
    startGame();
    EXPECT_EQ(director().getPixelsPerPoint(), 1);
    EXPECT_THAT(files().find("kit.plist"), EndsWith("/1x/kit.plist"));
    EXPECT_THAT(files().find("localized.plist"), EndsWith("/localized/1x/en/localized.plist"));
    SpriteFrame* frame = spriteFrames().find("kit_gem.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture()->getDensity(), 1);
}

TEST_F(Lifecycle, TheLoginIsReportedOnceAfterHalfAMinuteInAnyScene)
{
    startGame();
    EXPECT_EQ(diagnostics::badResourceCount(), 0);
    // The delay has to survive a change of scene, so the first scene is replaced while it runs.
    director().replaceScene(Scene::create());
    wait(29);
    EXPECT_THAT(events(), Not(Contains("login ||")));
    // This makes 64 s, past a second half minute, so a repeating report would be counted twice.
    wait(35);
    EXPECT_THAT(events(), Contains("login ||").Times(1));
}

TEST_F(Lifecycle, LeavingReportsSpinsOnceAndComingBackLooksForRewards)
{
    startRules(R"({"coins": "3000000000"})");
    CGameData::data()->setSlotMachineWithFID(1);
    CGameData::data()->getSlotMachine()->addSpinNum();
    skip(5);
    skip(5);

    // The one spin is reported on the first absence and not on the second, while the score is
    // submitted and the rewards are checked both times.
    EXPECT_THAT(events(), Contains(StartsWith("Machine-1")).Times(1));
    EXPECT_THAT(calls("submitLeaderboardScore"), ElementsAre("chipsboard 3000000000", _));
    EXPECT_THAT(calls("supersonicCheckOfferWallRewards"), SizeIs(2));
    EXPECT_TRUE(director().isAnimating());
}

} // namespace
