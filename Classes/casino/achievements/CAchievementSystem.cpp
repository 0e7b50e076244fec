/*
 * Keeps the stars and counts for the achievements of one machine. setAchievementWitMachineFID has
 * to run first: it loads the rows, which give targets and rewards, and takes over the progress
 * record, which holds currentStar and hasNum under each achievement's FID. Play adds to the
 * counts, and upStarWithAchievementFID turns a count into a star, then updates the building's star
 * level and posts the event.
 */
#include "casino/achievements/CAchievementSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "farm/buildings/CFarmBuildSystem.h"

#include <fmt/format.h>

namespace {
/// By machine, from FID 1.
constexpr std::string_view kPlatformAchievements[] = {
    "wildwheatslots",    "chickencoopslots", "cornykernelsslots", "milkywayslots",       "lastingsweetslots",
    "pigsmightflyslots", "cupidslots",       "couchpotatoslots",  "creepycauldronslots", "somethingfishyslots"};

int fidOf(const Record& row) { return row.getInt("FID"); }
} // namespace

CAchievementSystem* CAchievementSystem::config() { return &engine::immortal<CAchievementSystem>(); }

void CAchievementSystem::setAchievementWitMachineFID(int machineFID, Record progress)
{
    m_machineFID = machineFID;
    m_rows = CDataConfig::config()->getAchievementWithMachineFID(machineFID);
    m_progress = std::move(progress);
    for (const Record& row : m_rows) {
        // Gives each row an entry, even for an achievement never played; isKnown fails without
        // one.
        Record entry = m_progress.ensureRecord(fidOf(row));
        entry.setDefault("currentStar", 0);
        entry.setDefault("hasNum", 0);
    }
}

// An FID outside this machine's rows gives an empty Record, which tests as false.
Record CAchievementSystem::getAchievementDataWithFID(int fid) const
{
    const auto found = std::ranges::find(m_rows, fid, fidOf);
    return found == m_rows.end() ? Record() : *found;
}

int CAchievementSystem::getAchievementStarWithFID(int fid) const
{
    // A stored value out of range is pulled in: 5 counts as 3, -1 as 0.
    return std::clamp(m_progress.getRecord(fid).getInt("currentStar"), 0, kStarsPerAchievement);
}

int64_t CAchievementSystem::getAchievementHasNumWithFID(int fid) const
{
    return std::max<int64_t>(m_progress.getRecord(fid).getInt64("hasNum"), 0);
}

int CAchievementSystem::getAchievementStarNum() const
{
    int stars = 0;
    for (const Record& row : m_rows)
        stars += getAchievementStarWithFID(fidOf(row));
    return stars;
}

bool CAchievementSystem::addNumWithType(int type, int subType, int64_t amount)
{
    // Goes through all rows without stopping, since several may count the same thing.
    for (const Record& row : m_rows)
        if (row.getInt("Type") == type && row.getInt("SubType") == subType)
            addNumWithAchievementFID(fidOf(row), amount);
    return hasAchievementComplete();
}

void CAchievementSystem::addNumWithAchievementFID(int fid, int64_t amount)
{
    // A negative amount can't take the count below 0: with 40 held, -100 becomes -40. Once all
    // stars are held the count no longer changes.
    if (!hasAllStars(fid))
        m_progress.getRecord(fid).addInt("hasNum", std::max(amount, -getAchievementHasNumWithFID(fid)));
}

CAchievementSystem::Star CAchievementSystem::getNextStar(int fid) const
{
    const Record row = getAchievementDataWithFID(fid);
    // With one star held the number is 2, so the columns are FindNum2, RewardCoins2 and
    // RewardGems2. The cap keeps it at 3 when all are held.
    const int number = std::min(getAchievementStarWithFID(fid) + 1, kStarsPerAchievement);
    const auto column = [&](std::string_view name) { return row.getInt64(fmt::format("{}{}", name, number)); };
    return {column("FindNum"), column("RewardCoins"), column("RewardGems")};
}

bool CAchievementSystem::canCollectStar(int fid) const
{
    // Unknown FIDs are ruled out first, as their count of 0 could otherwise meet an empty target.
    return isKnown(fid) && !hasAllStars(fid) && getAchievementHasNumWithFID(fid) >= getNextStar(fid).target;
}

bool CAchievementSystem::hasAchievementComplete() const
{
    return std::ranges::any_of(m_rows, [this](const Record& row) { return canCollectStar(fidOf(row)); });
}

// Doesn't check that the target is reached, so the caller asks canCollectStar first.
void CAchievementSystem::upStarWithAchievementFID(int fid, int64_t coins, int64_t gems)
{
    if (isKnown(fid)) {
        CGameData::data()->addGems(gems);
        CGameData::data()->addCoins(coins);
        if (!hasAllStars(fid)) {
            // The target is taken off before the star is raised, because getNextStar depends on
            // the star held. With 130 against a target of 100, 30 carry over.
            addNumWithAchievementFID(fid, -std::max<int64_t>(getNextStar(fid).target, 0));
            m_progress.getRecord(fid).setInt("currentStar", getAchievementStarWithFID(fid) + 1);
        }
    }
    updateBuildingStars();
    engine::customEvents().post(kStarCollected);
}

void CAchievementSystem::updateBuildingStars()
{
    CFarmBuildSystem* buildings = CFarmBuildSystem::config();
    // Read before starNum is written; read later, it would already include the new star and no
    // rise would show.
    const int levelBefore = buildings->getStarLevel(kFarmCategorySlotMachine, m_machineFID);
    m_progress.setInt("starNum", getAchievementStarNum());
    if (buildings->getStarLevel(kFarmCategorySlotMachine, m_machineFID) > levelBefore)
        buildings->setIsNeedPlayStarLevelLevelup(buildings->getFarmBuildingFID(kFarmCategorySlotMachine, m_machineFID),
                                                 true);
}

void CAchievementSystem::submitPlatformAchievement() const
{
    // Machines 1 to 10 have a name in the table. Without rows the total would be 0 and the
    // division below would fail.
    if (m_machineFID < 1 || m_machineFID > std::ssize(kPlatformAchievements) || m_rows.empty())
        return;
    // Multiplies first, as integer division would otherwise give 0 until the end: 4 of 15 stars
    // make 400 / 15 = 26.
    const int percent = getAchievementStarNum() * 100 / getAchievementTotalStarNum();
    SNSFunction_submitAchievement(kPlatformAchievements[m_machineFID - 1], percent);
}
