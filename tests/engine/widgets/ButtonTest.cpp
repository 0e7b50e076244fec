/*
 * Sends touches at fixed points to a button in a menu and compares the control events it reports,
 * in order, with the expected list. The fixture builds a group, a menu and a button anew on each
 * call and collects the events in one shared list, which the tests with several cases clear before
 * each case. Two further tests look at a menu item's picture and title and at an edit box fed from
 * the keyboard.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/engine/PackedResources.h"
#include "tests/support/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;
using enum ControlEvent;

namespace {

constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{400, 100};

class Buttons : public testing::Test {
protected:
    Buttons() { usePackedResources(); }

    // Each call adds a further group to the scene and points m_group and m_menu at the newest one.
    // Groups from earlier calls stay unless the test removes them, and their buttons report into
    // the same m_events.
    template <class Kind = MenuItem>
    Kind* addButton()
    {
        m_group = addToScene();
        m_menu = Menu::create();
        m_group->addChild(m_menu);
        auto* button = create<Kind>();
        button->setContentSize({80, 40});
        button->setPosition(kOn);
        button->addHandler([this](Control*, ControlEvent event) { m_events.push_back(event); });
        m_menu->addChild(button);
        return button;
    }

    Node* m_group = nullptr;
    Menu* m_menu = nullptr;
    std::vector<ControlEvent> m_events;
};

TEST_F(Buttons, CountOnlyAReleaseInside)
{
    Button* button = addButton();
    touchDispatcher().touchBegan(0, kOn);
    EXPECT_EQ(button->getState(), ButtonState::Pressed);
    touchDispatcher().touchMoved(0, kOff);
    EXPECT_EQ(button->getState(), ButtonState::Normal);
    touchDispatcher().touchEnded(0, kOff);
    // A tap that begins outside reports nothing, so the four events below come from the first
    // touch and the last tap alone.
    tapAt(kOff);
    tapAt(kOn);
    EXPECT_THAT(m_events, ElementsAre(TouchDown, TouchUpOutside, TouchDown, TouchUpInside));
}

// A popup's panel that springs up moves its buttons under a finger that does not move.
TEST_F(Buttons, CountATapThatStaysPutWhileTheButtonMovesAway)
{
    // The button has gone to kOff by the time of the release, so its present box cannot decide. A
    // shift of (3, -2) still counts as staying put; one of 20 does not, though it would lie within
    // the old box, which reached 40 to each side.
    const std::pair<Vec2, ControlEvent> releases[] = {
        {kOn, TouchUpInside},
        {kOn + Vec2{3, -2}, TouchUpInside},
        {kOn + Vec2{20, 0}, TouchUpOutside},
    };
    for (const auto& [release, event] : releases) {
        m_events.clear();
        Button* button = addButton();
        touchDispatcher().touchBegan(0, kOn);
        button->setPosition(kOff);
        touchDispatcher().touchMoved(0, release);
        EXPECT_EQ(button->getState(), event == TouchUpInside ? ButtonState::Pressed : ButtonState::Normal);
        touchDispatcher().touchEnded(0, release);
        EXPECT_THAT(m_events, ElementsAre(TouchDown, event)) << release.x << "," << release.y;
        m_group->removeFromParent();
    }
}

TEST_F(Buttons, NeverFireOnceSwitchedOffEvenInMidTouch)
{
    // The lambdas read m_group and m_menu when they are called, and so act on the button added
    // last. The bare button pointer is not used again after the switch, since one of the ways
    // removes it.
    const std::pair<const char*, std::function<void(Button*)>> ways[] = {
        {"disabled", [](Button* button) { button->setEnabled(false); }},
        {"hidden", [](Button* button) { button->setVisible(false); }},
        {"ancestor hidden", [this](Button*) { m_group->setVisible(false); }},
        {"menu disabled", [this](Button*) { m_menu->setEnabled(false); }},
        {"removed", [this](Button*) { m_group->removeFromParent(); }},
    };
    for (const auto& [name, switchOff] : ways) {
        m_events.clear();
        Button* button = addButton();
        touchDispatcher().touchBegan(0, kOn);
        switchOff(button);
        touchDispatcher().touchEnded(0, kOn);
        tapAt(kOn);
        // TouchCancel comes from the switching off itself; neither the release nor the fresh tap
        // may add anything.
        EXPECT_THAT(m_events, ElementsAre(TouchDown, TouchCancel)) << name;
    }
}

TEST_F(Buttons, PayOnceForTwoFingers)
{
    addButton();
    for (const int finger : {0, 1})
        touchDispatcher().touchBegan(finger, kOn);
    // The fingers lift in the reverse order, so the second one down is the first to go up, and
    // still only one press is reported.
    for (const int finger : {1, 0})
        touchDispatcher().touchEnded(finger, kOn);
    EXPECT_THAT(m_events, ElementsAre(TouchDown, TouchUpInside));
}

TEST_F(Buttons, WorkAgainAfterLeavingTheSceneInMidTouch)
{
    addButton();
    touchDispatcher().touchBegan(1, kOn);
    // m_group is a bare pointer that holds nothing itself, and no frame is run before the group is
    // added again.
    m_group->removeFromParent(false);
    touchDispatcher().touchEnded(1, kOn);
    director().getRunningScene()->addChild(m_group);
    tapAt(kOn);
    EXPECT_THAT(m_events, ElementsAre(TouchDown, TouchCancel, TouchDown, TouchUpInside));
}

TEST_F(Buttons, ControlButtonCountsADoubleClickOnce)
{
    addButton<ControlButton>();
    // The taps fall at 0, 0.1 and 0.25 seconds. The second is swallowed as part of a double click,
    // the third counts again, which makes two. The final 0.0 only ends the loop.
    for (const double pause : {0.1, 0.15, 0.0}) {
        tapAt(kOn);
        runSeconds(pause);
    }
    EXPECT_EQ(std::ranges::count(m_events, TouchUpInside), 2);
}

TEST_F(Buttons, MenuItemKeepsItsSizeAndTitleOnlyUnderAStretchingPicture)
{
    spriteFrames().addSheet("kit.plist");
    MenuItem* item = MenuItem::create("kit_button_green.png");
    item->setContentSize({200, 70});
    item->setTitle("Buy");

    item->setPicture("kit_button_blue.png");
    EXPECT_EQ(item->getImage()->getContentSize(), (Size{200, 70}));
    EXPECT_TRUE(item->getTitleLabel()->isVisible());

    // This picture does not stretch: the item takes the picture's own 48 x 48 instead of 200 x 70
    // and hides the title.
    item->setPicture("kit_tick.png");
    EXPECT_EQ(item->getContentSize(), (Size{48, 48}));
    EXPECT_FALSE(item->getTitleLabel()->isVisible());
}

TEST_F(Buttons, EditBoxTakesWholeCharactersWhileItHasTheKeyboard)
{
    auto* box = addToScene<EditBox>(Size{200, 40}, "");
    box->setPosition(kOn);
    box->setMaxLength(3);
    box->addHandler([this](Control*, ControlEvent event) { m_events.push_back(event); });

    keyboard().insertText("early");
    tapAt(kOn);
    // The line break is dropped, then a, é and 测 fill the three places and x is left out. The
    // limit counts characters: these three take 1 + 2 + 3 = 6 bytes in UTF-8.
    keyboard().insertText("a\né测x");
    keyboard().insertText("y");
    EXPECT_EQ(box->getText(), "aé测");
    keyboard().deleteBackward();
    EXPECT_EQ(box->getText(), "aé");
    // One event for the whole first insertion and one for the deletion. The text before the tap,
    // the refused y and the tap itself report none.
    EXPECT_THAT(m_events, ElementsAre(ValueChanged, ValueChanged));

    box->removeFromParent();
    EXPECT_EQ(keyboard().getFocus(), nullptr);
}

} // namespace
