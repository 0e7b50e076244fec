/*
 * Checks which listeners hear a touch, in what order, and how a touch ends when something cuts it
 * short. Touches are fed straight to the dispatcher, and the listeners add short marks to one
 * string, so a single comparison covers both order and number of calls. The wheel tests watch the
 * two fingers that a turn of the mouse wheel is translated into.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/input/WheelPinch.h"
#include "tests/support/engine/Stage.h"

using namespace engine;

namespace {

class Touches : public testing::Test {
protected:
    /// Claims every touch without swallowing it, and notes its name, then "+" (began), ">" (moved), "." (ended) or
    /// "x" (cancelled).
    TouchListener* listener(const std::string& name)
    {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowing(false);
        // The text is never empty after the mark is added, so this notes the touch and returns
        // true in one expression.
        listener->onBegan = [=, this](const Touch&) { return !(m_heard += name + "+ ").empty(); };
        listener->onMoved = [=, this](const Touch&) { m_heard += name + "> "; };
        listener->onEnded = [=, this](const Touch&) { m_heard += name + ". "; };
        listener->onCancelled = [=, this](const Touch&) { m_heard += name + "x "; };
        return listener;
    }

    // The listener hears touches as long as its node is in the running scene. The node is returned
    // so that a test can hide or remove it.
    Node* addListening(Node* parent, TouchListener* listener, int zOrder = 0)
    {
        Node* node = Node::create();
        node->addTouchListener(listener);
        parent->addChild(node, zOrder);
        return node;
    }

    // Empties the notes as it returns them, so each check covers what happened since the one
    // before.
    std::string heard() { return std::exchange(m_heard, {}); }

    Scene* m_scene = runEmptyScene();
    std::string m_heard;
};

} // namespace

TEST_F(Touches, GoToFixedPrioritiesBelowZeroAndThenFromFrontToBack)
{
    addListening(m_scene, listener("top"), INT_MAX);
    Node* parent = addListening(m_scene, listener("parent"));
    addListening(parent, listener("behind"), INT_MIN);
    addListening(parent, listener("older"));
    addListening(parent, listener("hidden"))->setVisible(false);
    addListening(Node::create(), listener("outside"));
    touchDispatcher().addListener(listener("late"), 1);
    touchDispatcher().addListener(listener("early"), -1);

    touchDispatcher().touchBegan(0, {});

    // The listener at -1 comes before the whole scene and the one at 1 after it. In between,
    // children added later lie in front, and a child with a negative order lies behind its parent.
    // A hidden node still hears touches; one outside the running scene does not.
    EXPECT_EQ(heard(), "early+ top+ hidden+ older+ parent+ behind+ late+ ");
}

TEST_F(Touches, EveryClaimantHearsTheRestAndOnlyASwallowingClaimStopsThem)
{
    TouchListener* cover = listener("cover");
    cover->setSwallowing(true);
    TouchListener* missed = listener("missed");
    missed->setSwallowing(true);
    // Swallowing without a claim has no effect, so the touch goes on to "list" and "cover".
    // "cover" claims and swallows it, which leaves nothing for "farm" behind.
    missed->onBegan = [](const Touch&) { return false; };
    for (TouchListener* each : {listener("farm"), cover, listener("list"), missed})
        addListening(m_scene, each);

    touchDispatcher().touchBegan(0, {});
    touchDispatcher().touchMoved(0, {1, 1});
    // This finger never began, so nobody hears it move.
    touchDispatcher().touchMoved(1, {1, 1});
    touchDispatcher().touchEnded(0, {1, 1});

    EXPECT_EQ(heard(), "list+ cover+ list> cover> list. cover. ");
}

TEST_F(Touches, ListenersMayChangeDuringADispatch)
{
    Node* closed = addListening(m_scene, listener("closed"));
    TouchListener* switchedOff = listener("off");
    addListening(m_scene, switchedOff);
    TouchListener* opener = listener("opener");
    addListening(m_scene, opener);
    // Runs first, as its node lies in front. The touch under way must then skip the removed and
    // the disabled listener, must not reach the one just added, and must not report its end to
    // this one, which removed itself.
    opener->onBegan = [&](const Touch&) {
        closed->removeFromParent();
        switchedOff->setEnabled(false);
        addListening(m_scene, listener("new"));
        opener->remove();
        return true;
    };

    tapAt({});
    EXPECT_EQ(heard(), "");
    tapAt({});
    EXPECT_EQ(heard(), "new+ new. ");
}

TEST_F(Touches, AnInterruptedTouchIsCancelledAndNeverEnds)
{
    Node* button = addListening(m_scene, listener("buy"));
    // Removing the button comes last, because no later round could touch it.
    const std::vector<std::function<void()>> interruptions{
        [] { director().enterBackground(); },
        [] { touchDispatcher().setEnabled(false), touchDispatcher().setEnabled(true); },
        [&] { button->removeFromParent(); },
    };
    for (const auto& interrupt : interruptions) {
        touchDispatcher().touchBegan(0, {});
        interrupt();
        // The end arrives after the cancellation and must go unheard, or the button would still be
        // pressed.
        touchDispatcher().touchEnded(0, {});
        EXPECT_EQ(heard(), "buy+ buyx ");
    }
}

TEST_F(Touches, TheWheelPinchesAroundThePointerAndPressesNothing)
{
    std::map<int, Touch> fingers;
    TouchListener* map = listener("map");
    // Replaces the callback that makes notes, so moves are missing from the text checked below.
    // The map keeps the latest state of each finger.
    map->onMoved = [&](const Touch& touch) { fingers[touch.id] = touch; };
    addListening(m_scene, map);

    WheelPinch pinch(1);
    for (int update = 0; update < 60; ++update) {
        // Two notches, in the first two updates; the remaining updates give the pinch time to run
        // out and lift its fingers.
        if (update < 2)
            pinch.turn({300, 200}, 1);
        pinch.update();
    }

    // Both fingers are cancelled and not ended, so a button under the pointer does not take them
    // for a press.
    EXPECT_EQ(heard(), "map+ map+ mapx mapx ");
    // The distance between the fingers now against that at the start is the zoom: 1.25 after two
    // notches.
    EXPECT_NEAR(distance(fingers[1].location, fingers[2].location) /
                    distance(fingers[1].startLocation, fingers[2].startLocation),
                1.25, 0.01);
    // The middle between the fingers stays at the pointer, so the zoom does not drift.
    EXPECT_LT(distance((fingers[1].location + fingers[2].location) / 2, {300, 200}), 0.01f);
}

TEST_F(Touches, EachNotchOfTheWheelMovesTheFingersFurtherThanATouchMayWander)
{
    constexpr float kWanderInches = 0.05f;
    std::map<int, Touch> fingers;
    TouchListener* map = listener("map");
    map->onMoved = [&](const Touch& touch) { fingers[touch.id] = touch; };
    addListening(m_scene, map);

    for (const float dotsPerInch : {160.0f, 320.0f}) {
        director().setDotsPerInch(dotsPerInch);
        // Inches times dots per inch gives pixels, 8 at 160 dpi and 16 at 320; dividing by pixels
        // per point brings that to the units of touch locations.
        const float wander = kWanderInches * dotsPerInch / director().getPixelsPerPoint();
        // Both directions are tried, as turning back must get past the same threshold.
        for (const float notches : {1.0f, -1.0f}) {
            WheelPinch pinch(1);
            pinch.turn({300, 200}, notches);
            for (int update = 0; update < 60; ++update)
                pinch.update();
            // Checked for each finger by itself, since one that moved far could hide one that
            // hardly moved.
            for (const int finger : {1, 2})
                EXPECT_GT(distance(fingers[finger].location, fingers[finger].startLocation), wander)
                    << notches << " notch at " << dotsPerInch << " dpi";
        }
    }
}
