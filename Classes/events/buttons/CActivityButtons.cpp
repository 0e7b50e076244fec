/*
 * Builds the lobby buttons of two events and keeps their visibility and countdown current. The
 * base constructor makes the menu item and the time label and starts a timer on updateButton,
 * which hands over to the subclass's refresh. There the event system is asked whether the button
 * shows and how many seconds go to showTime. Subclass constructors also call updateButton
 * themselves, so a new button is right before the first tick. A tap runs from the menu item to
 * onClick, which opens the event's screen.
 */
#include "events/buttons/CActivityButtons.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "events/iaplottery/CIapLotteryActivityGameLayer.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr float kRefreshSeconds = 0.1f;
constexpr std::string_view kTimeFont = "Arial-BoldMT";
constexpr float kTimeFontSize = 16;
constexpr float kLabelX = 0.03f;
constexpr engine::Color kTimeOutline{71, 26, 2};
constexpr int kTasksBadgeTag = 11111;
/// The badge sits on the button's upper right corner, clear of its icon, as on the other buttons.
constexpr float kBadgeCornerX = 0.36f;
constexpr float kBadgeCornerY = 0.36f;
/// A tasks activity that can still be accepted runs this long once it is.
constexpr int64_t kTasksActivitySeconds = int64_t{30} * 86400;
} // namespace

CActivityButton::CActivityButton(std::string_view picture, float labelHeight)
{
    spriteFrames().addSheet("main_menu.plist");
    m_item = MenuItem::create(picture);
    GameUtils::setButtonSelectImage(m_item);
    m_item->onTap([this] { onClick(); });
    addChild(Menu::create(m_item));
    const Size size = m_item->getContentSize();
    setContentSize(size);

    m_label = Label::create("", kTimeFont, CGameConfig::autoLength(kTimeFontSize));
    m_label->setPosition({kLabelX * size.width, labelHeight * size.height});
    // Dark rim so that the time reads over any backdrop.
    m_label->setOutline(kTimeOutline, CGameConfig::autoLength(2));
    addChild(m_label);
    // Only the timer is set here: refresh is pure virtual, and a virtual call from this
    // constructor would not reach the subclass. That is why subclass constructors do the first
    // update.
    schedule(&CActivityButton::updateButton, kRefreshSeconds);
}

void CActivityButton::enableButtonState(bool on) { m_item->setEnabled(on); }

void CActivityButton::updateButton() { refresh(); }

void CActivityButton::showTime(int64_t seconds, int format)
{
    // Clamped before the cast, so an event that is already over shows 0 and not a negative time:
    // -5 becomes 0.
    GameUtils::setTimeFormatWithLabel(m_label, static_cast<int>(std::max<int64_t>(seconds, 0)),
                                      m_item->getContentSize().width * 1.4f, 1, format);
}

CTasksActivityButton::CTasksActivityButton() : CActivityButton("lobby_btn_tasksactivity.png", -0.355f)
{
    getTimeLabel()->setVisible(CTasksActivitySystem::config()->activityIsOpened());
    updateButton();
}

void CTasksActivityButton::refresh()
{
    const CTasksActivitySystem* tasks = CTasksActivitySystem::config();
    tasks->setActivityNodeIsVisible(this);
    // A hidden button skips the label and the badge; the next tick asks for the visibility again.
    if (!isVisible())
        return;
    // Before acceptance the countdown stands still at the full 30 days, 2,592,000 seconds;
    // afterwards it shows what really remains.
    showTime(tasks->activityIsCanOpen() ? kTasksActivitySeconds : tasks->getActivityEndRemainTime(),
             GameUtils::kTimeDaysAfterOne);
    const Size size = getContentSize();
    tasks->checkForActivityAlert(this, {kBadgeCornerX * size.width, kBadgeCornerY * size.height}, kTasksBadgeTag);
}

void CTasksActivityButton::onClick() { CTasksActivitySystem::popActivityLayer(); }

CIapLotteryActivityButton::CIapLotteryActivityButton() : CActivityButton("lobby_btn_iaplotteryactivity.png", -0.2f)
{
    updateButton();
}

void CIapLotteryActivityButton::refresh()
{
    const CIapLotteryActivitySystem* lottery = CIapLotteryActivitySystem::config();
    setVisible(lottery->activityIsOpened());
    if (isVisible())
        showTime(lottery->getActivityEndRemainTime(), GameUtils::kTimeDaysAfterThree);
}

void CIapLotteryActivityButton::onClick()
{
    if (CIapLotteryActivitySystem::config()->getValueWithPropertyName("gameTickets") <= 0)
        CIapLotteryActivityLayer::popLayer();
    else
        CIapLotteryActivityGameLayer::popLayer();
}
