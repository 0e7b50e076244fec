/*
 * Opens and closes popups and checks their animation, their end callbacks and their hold on
 * touches. CountingPopup stands in for a real popup and counts appearOver() and disappearOver(),
 * while the touch test uses a plain ScaleInLayer over a button of the scene.
 */
#include "ui/popups/ScaleInLayer.h"

#include "engine/scene/LayerColor.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/GameTest.h"

using namespace engine;

namespace {

constexpr Vec2 kOwnButton{100, 100};
constexpr Vec2 kButtonBelow{400, 100};

MenuItem* createCountingButton(Vec2 position, int& taps)
{
    MenuItem* button = MenuItem::create("tip_warning.png");
    button->setPosition(position);
    // Holds a reference to the caller's counter, which must outlive the button.
    button->onTap([&taps] { ++taps; });
    return button;
}

struct CountingPopup : ScaleInLayer {
    CountingPopup()
    {
        addChild(shade);
        addChild(panel);
        // This scale is the base of the animation: the panel starts at 0.8 × 0.4 = 0.32 and
        // settles at 0.8 × 0.9 = 0.72.
        panel->setScale(0.8f);
        setBGNode(shade, panel);
    }

    void appearOver() override { ++opened; }
    void disappearOver() override { ++closed; }

    Node* shade = LayerColor::create();
    Node* panel = Node::create();
    int opened = 0;
    int closed = 0;
};

using Popup = GameTest;

TEST_F(Popup, SpringsUpToNineTenthsOnASmallScreenAndClosesOnce)
{
    startRules();
    auto* popup = addToScene<CountingPopup>();
    popup->appear();
    EXPECT_FLOAT_EQ(popup->panel->getScale(), 0.32f);
    wait(1.1);
    EXPECT_FLOAT_EQ(popup->panel->getScale(), 0.72f);
    EXPECT_EQ(popup->shade->getOpacity(), 156);
    EXPECT_EQ(popup->opened, 1);

    popup->disappear();
    EXPECT_FALSE(popup->panel->isVisible());
    wait(0.1);
    EXPECT_EQ(popup->closed, 0);
    // Called again while the shade still fades; closing must be reported once all the same.
    popup->disappear();
    wait(1);
    EXPECT_EQ(popup->shade->getOpacity(), 0);
    EXPECT_EQ(popup->closed, 1);
}

TEST_F(Popup, KeepsTouchesFromTheScreenBelowUntilItIsGone)
{
    startRules();
    int ownTaps = 0;
    int tapsBelow = 0;
    addToScene()->addChild(createCountingButton(kButtonBelow, tapsBelow));
    auto* popup = addToScene<ScaleInLayer>();
    popup->addChild(createCountingButton(kOwnButton, ownTaps));

    tapAt(kOwnButton);
    // Hits none of the popup's own buttons, yet must not reach the one below.
    tapAt(kButtonBelow);
    EXPECT_EQ(ownTaps, 1);
    EXPECT_EQ(tapsBelow, 0);

    popup->disappear();
    wait(0.3);
    tapAt(kButtonBelow);
    EXPECT_EQ(tapsBelow, 1);
}

} // namespace
