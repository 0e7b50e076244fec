/*
 * Paints the popup's gifts, button and countdown from the state that CAttendanceSystem keeps, and
 * holds no progress of its own. The constructor loads the scene; prepareToShow fills it and starts
 * a timer that repaints it every second. A tap on the current gift or on the button ends in
 * collect, whose callback pays the reward, saves the game and repaints.
 */
#include "events/attendance/CAttendanceLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

namespace {
constexpr int64_t kSecondsPerDay = 86400;

void setGreyRecursively(Node* node, bool grey)
{
    // Goes through the whole subtree, so that pictures and texts on the button turn grey with it.
    node->setGray(grey);
    for (Node* child : node->getChildren())
        setGreyRecursively(child, grey);
}

std::string timeLeftText(int64_t seconds)
{
    // The last day shows as a clock: 3725 seconds give 01:02:05. Longer times are whole days
    // rounded down, so 1 day and 23 hours read as 1 day.
    if (seconds < kSecondsPerDay)
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (seconds < int64_t{2} * kSecondsPerDay)
        return GameUtils::fillText(CGameConfig::getLocalizedString("%d day"), 1);
    return GameUtils::fillText(CGameConfig::getLocalizedString("%d days"), seconds / kSecondsPerDay);
}
} // namespace

CAttendanceLayer::CAttendanceLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_attendance.ccbi", this));
    // Has to follow the scene's creation, which fills both members through bind.
    setBGNode(_layerBg, _spriteBg);
    GameUtils::setButtonSelectImage(_btnClose);
    GameUtils::setButtonSelectImage(_btnCollect);
}

void CAttendanceLayer::bind(SceneBindings& scene)
{
    scene.member("_layerBg", _layerBg);
    scene.member("_spriteBg", _spriteBg);
    scene.member("_labelTimeLeft", _labelTimeLeft);
    scene.members("_spriteGiftNormal{}", _spriteGiftNormal);
    scene.members("_spriteGiftOpen{}", _spriteGiftOpen);
    scene.members("_spriteGiftLight{}", _spriteGiftLight);
    scene.member("_btnClose", _btnClose);
    scene.member("_btnCollect", _btnCollect);
    scene.onTap("onClose", this, &CAttendanceLayer::onClose);
    scene.onTap("onCollect", this, &CAttendanceLayer::onCollect);
}

void CAttendanceLayer::prepareToShow()
{
    refresh();
    updateTimeLeft();
    schedule("timeLeft", Timing(1), [this] { updateTimeLeft(); });
}

void CAttendanceLayer::refresh()
{
    const CAttendanceSystem* attendance = CAttendanceSystem::config();
    for (int i = 0; i < CAttendanceSystem::kSlotCount; ++i) {
        // The index serves directly as the slot, so the pictures must stand in the order of
        // AttendanceTimeState.
        const AttendanceBonusState state = attendance->getBonusState(static_cast<AttendanceTimeState>(i));
        _spriteGiftNormal[i]->setVisible(state != AttendanceBonusState::Collected);
        _spriteGiftOpen[i]->setVisible(state == AttendanceBonusState::Collected);
        // Only the light tells a ready gift from an upcoming or missed one; all three show the
        // normal picture.
        _spriteGiftLight[i]->setVisible(state == AttendanceBonusState::Ready);
    }
    // getBonusState knows nothing of the event's dates, so the button asks the check that includes
    // them.
    const bool ready = attendance->isBonusReadyToCollect();
    _btnCollect->setEnabled(ready);
    setGreyRecursively(_btnCollect, !ready);
}

void CAttendanceLayer::updateTimeLeft()
{
    _labelTimeLeft->setText(timeLeftText(CAttendanceSystem::config()->getTimeLeft()));
    // A slot that begins, or the event's end, while the popup is open.
    refresh();
}

bool CAttendanceLayer::onTouchBegan(const Touch& touch)
{
    const CAttendanceSystem* attendance = CAttendanceSystem::config();
    const AttendanceTimeState slot = attendance->getCurrentTimeState();
    // Only the current slot's picture reacts, and not while the popup is on its way out.
    if (!isDisappearing() && attendance->getBonusState(slot) == AttendanceBonusState::Ready &&
        _spriteGiftNormal[slot]->isVisible() && _spriteGiftNormal[slot]->containsWorldPoint(touch.location))
        collect();
    return true;
}

void CAttendanceLayer::onCollect()
{
    if (!isDisappearing())
        collect();
}

void CAttendanceLayer::collect()
{
    // The callback runs before collectBonus returns, so capturing this is enough. Outside the
    // event it does not run at all.
    CAttendanceSystem::config()->collectBonus([this](std::string_view error, AttendanceTimeState slot) {
        if (!error.empty())
            return;
        // Pays for the slot that was recorded instead of asking for the current one again, as the
        // hour may have turned since.
        const Reward reward = CAttendanceSystem::config()->getBonus(slot);
        GameUtils::addResWithFlyEffect(reward.type, reward.amount, _spriteGiftNormal[slot]->getWorldPosition(), true);
        // The collection time and the reward go out together, so a restart neither loses nor repeats the gift.
        CGameData::saveGameData();
        refresh();
    });
}
