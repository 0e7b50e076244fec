/*
 * Puts an event's button into the running scene, moves the clock and reads the countdown as the
 * player would see it. A clock change shows only after the next tick, and the rules must be
 * started before a button is placed.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/buttons/CActivityButtons.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "tests/events/EventTest.h"

using namespace engine;

namespace {

class ActivityButtons : public EventTest {
protected:
    template <class Button>
    Button* place()
    {
        Button* button = Button::create();
        director().getRunningScene()->addChild(button);
        return button;
    }

    static const std::string& timeOf(const CActivityButton& button) { return button.getTimeLabel()->getText(); }
};

TEST_F(ActivityButtons, TheLotteryButtonCountsInHoursUpToThreeDaysAndHidesAtTheEnd)
{
    startRules(R"({"iapLotteryActivityData": {"gameTickets": "4"}})");
    setClock("2016-01-04 11:00:00");
    CIapLotteryActivityButton* button = place<CIapLotteryActivityButton>();
    EXPECT_TRUE(button->isVisible());
    // From 11:00 on the 4th, 25 hours lead to the end at 12:00 on the 5th; one second after that
    // the button is hidden.
    EXPECT_EQ(timeOf(*button), "25:00:00");

    setClock("2015-12-25 12:00:00");
    tick();
    EXPECT_EQ(timeOf(*button), "11 days");

    // Game tickets left over do not keep the way to the event open.
    setClock("2016-01-05 12:00:01");
    tick();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(ActivityButtons, TheTasksButtonCountsInDaysFromOneDayAndKeepsRefreshingWhileDisabled)
{
    startRules(R"({"level": "20", "taskDailyData": {"firstPopTime": "5", "haveDog": "1"}})");
    CTasksActivitySystem& tasks = *CTasksActivitySystem::config();
    ASSERT_TRUE(tasks.activityIsCanOpen());
    CTasksActivityButton* button = place<CTasksActivityButton>();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(timeOf(*button), "30 days");

    tasks.openActivity();
    button->enableButtonState(false);
    // Leaves 90000 seconds, which is 25 hours and shows as one day. A further 86400 leave 3600,
    // which is shown as a clock time.
    moveTo(now() + tasks.getActivityEndRemainTime() - 90000);
    tick();
    EXPECT_EQ(timeOf(*button), "1 day");
    // The disabled state has to outlast the refresh that changed the text.
    EXPECT_FALSE(button->getMenuItem()->isEnabled());
    moveTo(now() + 86400);
    tick();
    EXPECT_EQ(timeOf(*button), "01:00:00");
}

} // namespace
