/*
 * Runs actions on nodes in a live scene and checks which steps ran, how often, and where they
 * ended. The durations are picked to fall on known frames, sixty to the second, so a test can stop
 * one frame short of an event and look. Steps leave their trace in captured locals or in a probe
 * action that the test keeps a reference to.
 */
#include "engine/actions/Actions.h"
#include "tests/support/engine/Stage.h"

using namespace engine;
using namespace engine::action;

namespace {

// Keeps the last progress it was given and counts its stops. Its 0.1 seconds are six frames.
class Probe : public Action {
public:
    Probe() : Action(0.1f) {}

    void update(float progress) override { lastProgress = progress; }
    void onStop() override { ++stops; }

    float lastProgress = 0;
    int stops = 0;
};

} // namespace

TEST(Actions, TrailingStepsRunOnceEvenWhenOneRemovesTheNode)
{
    int paid = 0;
    const Weak<Node> coin = addToScene();
    // What follows the removal at once still runs, while the steps behind the second delay are
    // dropped with the node. The weak reference shows that the node was really freed.
    coin->runAction(sequence(delay(0.1f), removeSelf(), call([&] { ++paid; }), delay(0.1f), call([] { FAIL(); })));
    runSeconds(1);

    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(coin);
}

TEST(Actions, NestedCompositionsRunEachStepInOrderAndLoseNoTime)
{
    std::string steps;
    const auto note = [&](char letter) { return call([&steps, letter] { steps += letter; }); };
    // Ten delays of 0.005 s and one of 0.95 s make 1 s, so "d" and "e" fall on frame 60. A delay
    // is shorter than a frame, so the time left over must pass on to the next step; a frame for
    // each repeat would make "d" several frames late.
    addToScene()->runAction(sequence(note('a'), repeat(sequence(delay(0.005f), note('b')), 10),
                                     spawn(note('c'), sequence(delay(0.95f), note('d'))), note('e')));
    // Starting an action runs none of its steps; the first come with the next frame.
    EXPECT_EQ(steps, "");

    runFrames(59);
    EXPECT_EQ(steps, "abbbbbbbbbbc");
    runFrames(1);
    EXPECT_EQ(steps, "abbbbbbbbbbcde");
}

TEST(Actions, RelativeMovesAddUpAndAbsoluteOnesEndExactly)
{
    Node* drifting = addToScene();
    drifting->runAction(moveBy(1, {30, 0}));
    // Runs alongside the move, so the offsets add up: 30 + 10 across and 5 up, with the jump's
    // height gone at its end.
    drifting->runAction(jumpBy(0.5f, {10, 5}, 50, 2));
    Node* aimed = addToScene();
    // A start and a duration that floats cannot hold exactly. The comparison below allows no
    // tolerance, so the last update has to land on the target itself.
    aimed->setPosition(1e4f / 3, 0.7f);
    aimed->runAction(easeSineInOut(moveTo(0.33f, {0.1f, 0.3f})));
    // Takes away timers, not actions, so both moves go on.
    drifting->unscheduleAll();
    runSeconds(2);

    EXPECT_LT(distance(drifting->getPosition(), {40, 5}), 0.01f);
    EXPECT_EQ(aimed->getPosition(), (Vec2{0.1f, 0.3f}));
}

TEST(Actions, EveryEaseEndsOnOneAndElasticOvershoots)
{
    for (const auto curve :
         {easeSineIn, easeSineOut, easeSineInOut, easeExponentialIn, easeExponentialOut, easeExponentialInOut,
          easeBackIn, easeBackOut, easeBackInOut, easeBounceIn, easeBounceOut}) {
        Node* node = addToScene();
        const Ref<Probe> probe = create<Probe>();
        node->runAction(curve(probe));
        runSeconds(0.2);
        EXPECT_EQ(probe->lastProgress, 1);
        EXPECT_EQ(probe->stops, 1);
    }

    float highest = 0;
    // Progress may pass 1 on the way, so a tween from 0 to 1 must be seen above 1.3.
    addToScene()->runAction(easeElasticOut(tween(1, 0, 1, [&](float value) { highest = std::max(highest, value); })));
    runSeconds(1);
    EXPECT_GT(highest, 1.3f);
}

TEST(Actions, StoppingReachesOnlyTheStepThatRuns)
{
    Node* node = addToScene();
    const Ref<Probe> running = create<Probe>();
    const Ref<Probe> waiting = create<Probe>();
    node->runAction(repeatForever(sequence(running.get(), waiting.get())), 7);
    // Three of the first probe's six frames, hence a progress of 0.5. The second has not begun, so
    // it must not be told to stop.
    runFrames(3);
    node->stopActionByTag(7);
    runSeconds(1);

    EXPECT_EQ(running->stops, 1);
    EXPECT_NEAR(running->lastProgress, 0.5, 0.01);
    EXPECT_EQ(waiting->stops, 0);
}

TEST(Actions, RepeatingAnInstantStepForEverDoesNotHang)
{
    int calls = 0;
    // An instant step uses up no time, so a repeat that went on until the frame's time was spent
    // would never return. It runs once a frame instead.
    addToScene()->runAction(repeatForever(call([&] { ++calls; })));
    runFrames(3);
    EXPECT_EQ(calls, 3);
}
