/*
 * Plays frame animations, progress bars and clipping stencils in a running scene, and reads the
 * nodes at chosen moments. Time moves only through the run helpers, so what is read between them
 * belongs to one known instant.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/support/engine/Pictures.h"
#include "tests/support/engine/Stage.h"

using namespace engine;

TEST(FrameAnimation, ShowsEachFrameForItsDelayAndRestoresTheFirstPicture)
{
    runEmptyScene();
    Sprite* icon = addToScene<Sprite>(frameOf({"WWWW"}));
    FrameAnimation* flash = FrameAnimation::create(0.5f);
    for (const char* picture : {"W", "WW", "WWW"})
        flash->addFrame(frameOf({picture}));
    flash->setRestoreOriginalFrame(true);
    icon->runAction(action::animate(flash));

    // The quarter second puts the samples at 0.25, 0.75, 1.25 and 1.75, in the middle of each
    // picture's half second, so small timing errors cannot change the result. The last sample sees
    // the original, 4 wide.
    runSeconds(0.25);
    for (const int width : {1, 2, 3, 4}) {
        EXPECT_EQ(icon->getContentSize().width, width);
        runSeconds(0.5);
    }
}

TEST(ProgressTimer, TakesItsSpritesPlaceAndRunsToItsGoal)
{
    runEmptyScene();
    Sprite* sprite = addToScene<Sprite>(frameOf({"WWWW"}));
    Node* caption = addToScene();
    sprite->setPosition(30, 40);

    ProgressTimer* bar = ProgressTimer::replaceWithBar(sprite);
    EXPECT_THAT(caption->getParent()->getChildren(), testing::ElementsAre(bar, caption));
    // The sprite has already left the scene, so it is read before a frame runs.
    EXPECT_EQ(bar->getBoundingBox(), sprite->getBoundingBox());

    bar->setPercentage(20);
    bar->runAction(action::progressTo(1, 60));
    runSeconds(0.5);
    // Halfway from 20 to 60 is 40; the tolerance covers uneven frame steps.
    EXPECT_NEAR(bar->getPercentage(), 40, 1);
    runSeconds(1);
    EXPECT_EQ(bar->getPercentage(), 60);
}

TEST(ClippingNode, ItsStencilMovesWhileItIsInTheSceneAndEndsWithIt)
{
    ClippingNode* window = addToScene<ClippingNode>();
    const Weak<Node> stencil = Node::create();
    // The last step refers to the stencil that runs it, and the long delay keeps it pending at
    // removal. Leaving the scene must end the action, or the stencil could outlive its window.
    stencil->runAction(action::sequence(action::moveTo(0.1f, {5, 0}), action::delay(9),
                                        action::call(stencil.get(), &Node::stopAllActions)));
    window->setStencil(stencil);
    window->setPosition(100, 0);

    runSeconds(1);
    EXPECT_EQ(stencil->getWorldPosition(), (Vec2{105, 0}));

    window->removeFromParent();
    runFrames(1);
    EXPECT_FALSE(stencil);
}
