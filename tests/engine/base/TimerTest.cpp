/*
 * Checks when timers fire, what scheduling again changes, and what happens to them as nodes enter
 * and leave the scene. Frames are counted at sixty to the second, so intervals turn into exact
 * frame numbers. The last test covers the clock beneath them, which turns the display's frames
 * into those updates.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "tests/support/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The frames, counted from 1, in which such a timer fires during three seconds.
std::vector<int> framesOf(Timing timing)
{
    std::vector<int> frames;
    Node* node = addToScene();
    const uint64_t start = director().getFrameCount();
    // Counted from the moment of scheduling, so the next frame is 1.
    node->schedule("probe", timing, [&] { frames.push_back(static_cast<int>(director().getFrameCount() - start)); });
    runSeconds(3);
    // The callback writes to a local list, so the timer must be gone before this returns.
    node->removeFromParent();
    return frames;
}

} // namespace

TEST(Timers, FireAtTheDelayAndThenAtEachInterval)
{
    EXPECT_THAT(framesOf(Timing::once(0)), ElementsAre(1));
    EXPECT_THAT(framesOf({1}), ElementsAre(60, 120, 180));
    // Two repeats after the first call make three in all, and an interval of 0 means each frame.
    EXPECT_THAT(framesOf({0, 2}), ElementsAre(1, 2, 3));
    // A delay of 0.25 s ends on frame 15, and the single repeat follows 60 frames later, on 75.
    EXPECT_THAT(framesOf({1, 1, 0.25f}), ElementsAre(15, 75));
}

TEST(Timers, SchedulingAgainChangesOnlyTheInterval)
{
    std::vector<float> elapsed;
    Node* node = addToScene();
    node->schedule("tick", {5, 0}, [&](float seconds) { elapsed.push_back(seconds); });
    runSeconds(0.5);
    // The half second already waited still counts, so the timer fires 1 s after its start. The old
    // callback and the old limit of a single call stay, so the new callback never runs and no
    // second call follows.
    node->schedule("tick", {1}, [] { FAIL(); });
    runSeconds(3);

    EXPECT_THAT(elapsed, ElementsAre(testing::FloatNear(1, 0.001f)));
}

TEST(Timers, ATimerMayScheduleOrCancelItself)
{
    Node* node = addToScene();
    int chained = 0;
    int cancelled = 0;
    // A named std::function, so that the lambda can refer to itself. A timer set during its own
    // call waits for the next frame, which makes five calls in five frames and not an endless
    // loop.
    std::function<void()> again = [&] {
        ++chained;
        node->scheduleOnce("again", 0, again);
    };
    node->scheduleOnce("again", 0, again);
    node->schedule("cancel", {}, [&] {
        node->unschedule("cancel");
        ++cancelled;
    });
    runFrames(5);

    EXPECT_EQ(chained, 5);
    EXPECT_EQ(cancelled, 1);
}

TEST(Timers, WaitOutsideTheSceneAndEndWithCleanUp)
{
    Scene* scene = runEmptyScene();
    const Ref<Node> node = Node::create();
    int calls = 0;
    node->schedule("count", {}, [&] { ++calls; });
    // One point a frame, so the position must equal the number of calls, and timers and actions
    // are seen to stop and resume together.
    node->runAction(action::moveBy(1, {60, 0}));
    const auto expectAfterTenFrames = [&](int wanted) {
        runFrames(10);
        EXPECT_EQ(calls, wanted);
        EXPECT_NEAR(node->getPosition().x, wanted, 0.01);
    };

    expectAfterTenFrames(0);
    scene->addChild(node);
    expectAfterTenFrames(10);
    // Without clean-up the timer and the action just wait for the node to come back.
    node->removeFromParent(false);
    expectAfterTenFrames(10);
    scene->addChild(node);
    expectAfterTenFrames(20);
    // With clean-up both are gone for good, so adding the node again brings no more calls.
    node->removeFromParent();
    scene->addChild(node);
    expectAfterTenFrames(20);
}

TEST(Timers, GlobalOnesOutliveTheScene)
{
    int calls = 0;
    // Belongs to an address and not to a node, so changing the scene leaves it running. It has to
    // be cancelled by hand before the local it captures goes away.
    scheduler().schedule(&calls, "count", {1}, [&] { ++calls; });
    runEmptyScene();
    runSeconds(1);
    runEmptyScene();
    runSeconds(1);
    scheduler().unscheduleAll(&calls);
    runSeconds(1);

    EXPECT_EQ(calls, 2);
}

TEST(Director, UpdatesComeSixtyTimesASecondOnAnyDisplay)
{
    for (const int hertz : {30, 60, 75, 144}) {
        int updates = 0;
        // advance() returns how many updates were due: about two for each frame at 30 Hz, and
        // often none at 144 Hz. Ten seconds give 600, with one allowed for the remainder.
        for (int frame = 0; frame < 10 * hertz; ++frame)
            updates += director().advance(1.0 / hertz);
        EXPECT_NEAR(updates, 600, 1) << hertz << " Hz";
    }
    EXPECT_LE(director().advance(3600), 5) << "a long gap is not caught up";
}
