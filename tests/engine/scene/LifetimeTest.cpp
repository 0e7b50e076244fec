/*
 * Pins down when scene objects die: at the end of a frame once nothing holds them, even if they
 * leave the scene from inside their own callback. Weak references watch without holding, and
 * runFrames supplies the frame ends at which objects are released.
 */
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "tests/support/engine/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Screen : Layer {
    void confirm(int amount) { confirmed += amount; }
    void close()
    {
        removeFromParent();
        // This touches the object after its parent has dropped it, which works only because
        // destruction waits for the frame to end.
        setTag(7);
    }
    bool onTouchBegan(const Touch&) override
    {
        close();
        return true;
    }

    int confirmed = 0;
};

struct Dialog : Node {
    NodeCallback onConfirm{this};
};
} // namespace

TEST(Lifetime, ANewObjectLivesToTheEndOfTheFrameUnlessHeld)
{
    const Weak<Node> loose = Node::create();
    Ref<Node> held = Node::create();
    const Weak<Node> watched = held;
    EXPECT_TRUE(loose);

    runFrames(1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watched);
    held = nullptr;
    EXPECT_FALSE(watched);
}

TEST(Lifetime, ANodeThatRemovesItselfIsDestroyedWhenTheFrameEnds)
{
    // Each entry reaches close() by another route: timer, action, touch and notification. Each
    // route must cope with its target leaving the scene during the call.
    const std::function<void(Screen*)> ways[] = {
        [](Screen* screen) { screen->scheduleOnce(&Screen::close, 0); },
        [](Screen* screen) { screen->runAction(action::call(screen, &Screen::close)); },
        [](Screen* screen) {
            screen->setTouchEnabled(true);
            tapAt({});
            EXPECT_EQ(screen->getTag(), 7);
        },
        [](Screen* screen) {
            notifications().addObserver(screen, "close", &Screen::close);
            notifications().post("close");
        },
    };
    for (const auto& close : ways) {
        const Weak<Screen> screen = addToScene<Screen>();
        // This frame uses up the hold that a new object has, leaving the scene as the screen's
        // holder.
        runFrames(1);
        close(screen);
        EXPECT_TRUE(screen);
        runFrames(1);
        EXPECT_FALSE(screen);
    }
}

TEST(Lifetime, ADialogConfirmsIntoAScreenThatHasLeftTheScene)
{
    const Weak<Screen> screen = addToScene<Screen>();
    Dialog* dialog = addToScene<Dialog>();
    dialog->onConfirm = Callback(screen.get(), &Screen::confirm, 5);
    screen->removeFromParent();
    // Two frames would destroy an unheld screen; the dialog's callback keeps it alive.
    runFrames(2);

    dialog->removeFromParent();
    dialog->onConfirm();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->confirmed, 5);
    runFrames(1);
    EXPECT_FALSE(screen);
}

TEST(Lifetime, ReplacingTheSceneTakesAFrameAndEndsItsCycles)
{
    const Weak<Screen> screen = addToScene<Screen>();
    auto* dialog = create<Dialog>();
    screen->addChild(dialog);
    // The screen holds the dialog as a child and the dialog's callback holds the screen, so
    // reference counts alone would never reach zero. The pending action adds a second such loop.
    // Replacing the scene must break both.
    dialog->onConfirm = Callback(screen.get(), &Screen::confirm, 1);
    screen->runAction(action::after(60, Callback(screen.get(), &Screen::close)));

    director().replaceScene(Scene::create());
    EXPECT_TRUE(screen->isRunning());
    runFrames(1);
    EXPECT_FALSE(screen);
}
