// The tutorial's progress: which steps are open and which are done.

#include "ui/guide/CGameGuideSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Immortal.h"
#include "ui/guide/GuideTable.h"

namespace {
/// Players who began before the tutorial opened on the farm have done this step, and are spared that opening.
constexpr int kOldOpeningStep = 0;
constexpr int kFarmOpeningSteps[] = {41, 42, 43, 46, 47};

bool isStepComplete(const Record& entry) { return entry.getInt("isCompleteSingle") == 1; }
} // namespace

CGameGuideSystem* CGameGuideSystem::config() { return &engine::immortal<CGameGuideSystem>(); }

CGameGuideSystem::CGameGuideSystem() : m_steps(CDataConfig::config()->getGameGuideArray()) {}

Record CGameGuideSystem::getGameGuideBaseDataWithFID(int fid) const
{
    // The projection compares each row's FID with fid. An unknown fid yields an empty Record,
    // which tests false, and the callers rely on that to refuse it.
    const auto found = std::ranges::find(m_steps, fid, guide::fidOf);
    return found == m_steps.end() ? Record() : *found;
}

std::vector<Record> CGameGuideSystem::getGameGuideStatusGroup(int group) const
{
    std::vector<Record> members;
    for (const Record& step : m_steps)
        if (step.getInt("Group") == group)
            members.push_back(step);
    return members;
}

int CGameGuideSystem::getNextGameGuide(int fid) const
{
    // The first match in table order wins, so if two steps wait for this one, only the earlier row
    // is returned.
    for (const Record& step : m_steps)
        if (guide::conditionOf(step) == guide::kAfterStep && step.getInt("OpenConditionValue") == fid)
            return guide::fidOf(step);
    return -1;
}

Record CGameGuideSystem::getGameGuideSavedDataWithFID(int fid)
{
    Record entry = m_save.ensureRecord(fid);
    entry.setDefault("status", kGuideClosed);

    // Steps that wait for one another in a circle stay closed.
    const Record step = getGameGuideBaseDataWithFID(fid);
    // Reading a step may read the step it waits for, and so on down the chain; m_stepsBeingRead
    // holds the steps under way. If A waits for B and B for A, reading A reads B, which reads A
    // again; A is already listed, so it stays closed and the recursion ends.
    if (step && entry.getInt("status") == kGuideClosed && std::ranges::count(m_stepsBeingRead, fid) == 0) {
        m_stepsBeingRead.push_back(fid);
        // Opening is stored, not worked out afresh: once open, a step stays open when its
        // condition no longer holds.
        if (isConditionMet(step))
            entry.setInt("status", kGuideOpen);
        m_stepsBeingRead.pop_back();
    }
    return entry;
}

bool CGameGuideSystem::isConditionMet(const Record& step)
{
    const int value = step.getInt("OpenConditionValue");
    switch (guide::conditionOf(step)) {
    case guide::kAfterStep: return getGameGuideStatusWithFID(value) == kGuideDone;
    // The count must match exactly. A step with value 5 opens only if it is read while the count
    // is 5, and a count that has moved on to 6 no longer opens it.
    case guide::kAtSpin: return getPlayerSpinNum() == value;
    case guide::kFromLevel: return CGameData::data()->getLevel() >= value;
    // Such a step is opened by checkForAddGameGuide(), when a screen offers it with a target.
    case guide::kWhenOffered: return false;
    default: return true;
    }
}

_tGameGuideStatus CGameGuideSystem::getGameGuideStatusWithFID(int fid)
{
    if (CGameConfig::getIsCloseGameGuide())
        return kGuideClosed;
    if (std::ranges::count(kFarmOpeningSteps, fid) > 0 &&
        getGameGuideSavedDataWithFID(kOldOpeningStep).getInt("status") == kGuideDone)
        return kGuideClosed;
    // An fid without a row leaves here, before the read below would create a saved entry for it.
    if (!getGameGuideBaseDataWithFID(fid))
        return kGuideUnknown;

    const Record entry = getGameGuideSavedDataWithFID(fid);
    // A finished step reads as done although its stored status may still be open, because the
    // stored status turns to done only with the whole group.
    if (isStepComplete(entry))
        return kGuideDone;
    return static_cast<_tGameGuideStatus>(std::clamp<int>(entry.getInt("status"), kGuideClosed, kGuideDone));
}

void CGameGuideSystem::setGameGuideStatusWithFID(int fid, int status)
{
    const Record step = getGameGuideBaseDataWithFID(fid);
    if (!step)
        return;
    Record entry = getGameGuideSavedDataWithFID(fid);
    if (status != kGuideDone) {
        entry.setInt("status", status);
        return;
    }
    // An overlay marks its step once more as it leaves, and an old user's ship steps are marked at every load: each
    // step is reported once.
    if (isStepComplete(entry))
        return;
    CDataCollectSystem::completeGameGuide(step.getString("Name"));
    // The flag has to be set before the group check, which reads it. In a group of three, the
    // first two completions set only their flags; the third makes the check write kGuideDone into
    // all three.
    entry.setBool("isCompleteSingle", true);
    checkGameGuideStatusGroupIsComplete(step.getInt("Group"));
}

bool CGameGuideSystem::checkGameGuideStatusGroupIsComplete(int group)
{
    const std::vector<Record> members = getGameGuideStatusGroup(group);
    const auto entryOf = [this](const Record& step) { return m_save.getRecord(guide::fidOf(step)); };
    if (!std::ranges::all_of(members, isStepComplete, entryOf))
        return false;
    for (const Record& step : members)
        entryOf(step).setInt("status", kGuideDone);
    return true;
}

void CGameGuideSystem::restartGroup(int group)
{
    // Only the flag is cleared. The stored status is kept, so a step that had opened reads as open
    // again, while one stored as done would still read as done.
    for (const Record& step : getGameGuideStatusGroup(group))
        m_save.getRecord(guide::fidOf(step)).setBool("isCompleteSingle", false);
}

int CGameGuideSystem::getPlayerSpinNum()
{
    m_save.setDefault("spinNum", 0);
    return m_save.getInt("spinNum");
}

void CGameGuideSystem::addPlayerSpinNum(int spins) { m_save.addInt("spinNum", spins); }
