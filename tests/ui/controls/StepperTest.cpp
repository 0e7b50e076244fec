/*
 * Tests the stepper by touches on its two sprites, on an otherwise empty scene. The fixture counts
 * the value-changed events apart from the value, because an event can be sent although the value
 * stays the same. Taps cover the limits; touches sent straight to the dispatcher cover holding a
 * button and sliding off it.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/MyControlStepper.h"

using namespace engine;

namespace {

class Stepper : public PlayTest {
protected:
    Stepper()
    {
        startRules();
        runEmptyScene();
        m_stepper = MyControlStepper::create("ui_btn_minus.png", "ui_btn_plus.png", 100);
        m_stepper->setPosition({500, 300});
        m_stepper->addHandler(ControlEvent::ValueChanged, this, &Stepper::heard);
        director().getRunningScene()->addChild(m_stepper);
    }

    void heard() { ++m_events; }

    // World coordinates, as touches are given in them while the sprites sit inside the stepper.
    // They are worked out anew at each call.
    Vec2 minus() const { return m_stepper->getMinusSprite()->getWorldBoundingBox().center(); }
    Vec2 plus() const { return m_stepper->getPlusSprite()->getWorldBoundingBox().center(); }

    MyControlStepper* m_stepper = nullptr;
    int m_events = 0;
};

TEST_F(Stepper, ALimitGreysItsButtonYetATapThereStillSendsAndWrapsWhenAsked)
{
    m_stepper->setMinimumValue(1);
    m_stepper->setMaximumValue(10);
    // The false keeps this call from sending an event, so the count further down is the tap's
    // alone.
    m_stepper->setValue(10, false);
    EXPECT_EQ(m_stepper->getPlusSprite()->getColor(), MyControlStepper::kGrey);
    EXPECT_EQ(m_stepper->getMinusSprite()->getColor(), kWhite);

    tapAt(plus());
    EXPECT_EQ(m_stepper->getValue(), 10);
    EXPECT_EQ(m_events, 1);

    // With wrapping on, a step up from 10 lands on 1, and a step down from 1 on 10.
    m_stepper->setWraps(true);
    tapAt(plus());
    EXPECT_EQ(m_stepper->getValue(), 1);
    tapAt(minus());
    EXPECT_EQ(m_stepper->getValue(), 10);

    // Between the two sprites lies no button.
    tapAt({500, 300});
    EXPECT_EQ(m_stepper->getValue(), 10);
}

TEST_F(Stepper, AHeldButtonRepeatsFasterAndStepsOnceMoreWhenReleasedOnIt)
{
    m_stepper->setMaximumValue(50);
    m_stepper->setValue(20, false);
    touchDispatcher().touchBegan(0, minus());
    EXPECT_EQ(m_stepper->getMinusSprite()->getColor(), MyControlStepper::kGrey);
    // Held this long, the button takes five steps, from 20 to 15. The release on it adds the
    // sixth, to 14.
    runSeconds(1.55);
    EXPECT_EQ(m_stepper->getValue(), 15);
    touchDispatcher().touchEnded(0, minus());
    EXPECT_EQ(m_stepper->getValue(), 14);
    EXPECT_EQ(m_stepper->getMinusSprite()->getColor(), kWhite);
    // Another second shows that the repeating ended with the touch.
    runSeconds(1);
    EXPECT_EQ(m_stepper->getValue(), 14);
}

TEST_F(Stepper, ATouchReleasedOffTheButtonsChangesNothing)
{
    m_stepper->setMaximumValue(50);
    m_stepper->setValue(20, false);
    touchDispatcher().touchBegan(0, plus());
    // The finger leaves before any time has passed, so no step may be taken yet. The second spent
    // outside must not add one either.
    touchDispatcher().touchMoved(0, {200, 100});
    runSeconds(1);
    touchDispatcher().touchEnded(0, {200, 100});
    EXPECT_EQ(m_stepper->getValue(), 20);
    EXPECT_EQ(m_events, 0);
    EXPECT_EQ(m_stepper->getPressedPart(), MyControlStepper::kPartNone);
}

} // namespace
