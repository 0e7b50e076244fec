#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "tests/support/engine/Stage.h"

using namespace engine;

namespace {

/// Ends each test with an empty scene, so that the nodes it left behind, with the actions and timers that captured its
/// locals, cannot run on into the next test of the same process; and starts each with no mistakes in the content
/// counted yet.
class FreshStage : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { diagnostics::resetCounts(); }
    void OnTestEnd(const testing::TestInfo& /*test*/) override { runEmptyScene(); }
};

const bool kFreshStage = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStage);
    return true;
}();

int g_leftBehindCalls = 0;

} // namespace

// The two run in this order in one process: what the first leaves running must be gone in the second.
TEST(Stage, ATestLeavesNodesThatStillRun)
{
    Node* node = addToScene();
    node->runAction(action::repeatForever(action::call([] { ++g_leftBehindCalls; })));
    node->schedule("left behind", {}, [] { ++g_leftBehindCalls; });
    runFrames(2);
    EXPECT_GT(g_leftBehindCalls, 0);
}

TEST(Stage, TheNextTestFindsThemGone)
{
    const int before = g_leftBehindCalls;
    runFrames(3);
    EXPECT_EQ(g_leftBehindCalls, before);
}
