/*
 * Runs two activities from one table: ghosts that fly over the screen after spins and pay chips
 * when hit, and a treasure chest that appears on the farm. The table must be read before a save is
 * set, because setting it already asks which rows are open. For the chest, updateTimer waits for
 * the appearance time and placeChest fills in the stored fields. The map object and the dialogs
 * read those fields, and openGift or resetGift ends the chest's life, after which the timer can
 * place another.
 */
#include "events/ghost/CGhostActivity.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {
constexpr int kGhostChips = 60000;

constexpr float kChestTickSeconds = 2;
constexpr int kLevelsPerPriceStep = 10;
constexpr int kFarmCoinsPerPriceStep = 100;
constexpr int kGemsPerPriceStep = 5;
constexpr int kMaxPriceFactor = 3;
constexpr int kGemRewardPercent = 70;

// A chest holds one unit for each so much of its price; a unit is a gem, or this many chips.
constexpr int kFarmCoinsPerUnit = 20;
constexpr int kGemsPerUnit = 5;
constexpr double kChipsPerUnit = 20000;

bool tossCoin() { return GameUtils::getRandValue(0, 1) == 1; }
} // namespace

CGhostActivity* CGhostActivity::config() { return &immortal<CGhostActivity>(); }

void CGhostActivity::readActivityInfo()
{
    setActivityInfo(CGameConfig::parserDictionaryWithCSVFile("flyactivity_v2", "FID"));
}

// The beginning belongs to the period and the end does not: a row from 1000 to 2000 is open at
// 1000 and closed at 2000. OpenState closes it whatever the dates.
bool CGhostActivity::checkActivityOpenState(std::string_view id) const
{
    // The clock asks every two seconds, so the dates are read in place rather than copied. A date that is no text
    // reads as 0, as its digits alone would.
    const Record row = m_table.getRecord(id);
    const int64_t now = event_time::now();
    return row.getInt("OpenState") != 0 && GameUtils::strDateToLongTime(row.get("BeginTime").asString()) <= now &&
           now < GameUtils::strDateToLongTime(row.get("EndTime").asString());
}

EActivity_Type CGhostActivity::getActivityType(std::string_view id) const
{
    return m_table.getRecord(id).getInt("ActivityType");
}

std::optional<std::string> CGhostActivity::getActivityIDByType(EActivity_Type type) const
{
    // When several rows have the type, the first in the order of the keys is taken.
    for (const std::string& id : m_table.keys())
        if (getActivityType(id) == type)
            return id;
    return std::nullopt;
}

void CGhostActivity::setUserFlyActivityInfo(Record save)
{
    m_save = std::move(save);
    // A save without counters starts them at nothing rather than going on with the last save's.
    if (!checkActivityOpenState(kGhostActivityID))
        m_save.remove(kGhostActivityID);
    else
        loadCounters(m_save.getRecord(kGhostActivityID));

    m_chest = m_save.ensureRecord(kChestActivityID);
    // Fills in only the fields that the save lacks, so that they read as not set; a chest already
    // placed keeps its values.
    for (const char* key : {"giftPosition", "giftType", "closeTime", "openCost", "rewardType", "appearTime"})
        m_chest.setDefault(key, kNone);
}

void CGhostActivity::loadCounters(Record save)
{
    m_counters = GhostCounters::read(save);
    const int64_t now = event_time::now();
    // A load on the same local day keeps the count. On another day it starts again from 0, in the
    // counters and in the record alike, so that the two agree.
    if (clock::isSameLocalDay(m_counters.lastShowDay, now))
        return;
    m_counters.lastShowDay = now;
    m_counters.showNum = 0;
    save.setInt("lastShowDay", now);
    save.setInt("showNum", 0);
}

void CGhostActivity::writeUserInfo()
{
    // The clearing comes before the ghost counters are written, since it empties the whole save;
    // the other way round it would throw them away.
    if (!checkActivityOpenState(kChestActivityID)) {
        m_save.clear();
        m_chest = {};
    }
    if (m_table.has(kGhostActivityID))
        m_save.setRecord(kGhostActivityID, m_counters.write());
    CGameData::saveGameData();
}

void CGhostActivity::createGhostSprite(Node* screen, Vec2 /*position*/)
{
    for (GhostFigure* ghost : {&m_bigGhost, &m_smallGhost})
        ghost->createIn(screen, checkActivityOpenState(kGhostActivityID));
}

void CGhostActivity::spinOperation(int win, int totalBet, bool isFreeSpin)
{
    if (isFreeSpin)
        return;

    // The rows share the counters, so each open row counts the spin once more. The table's values allow for that.
    for (const std::string& id : m_table.keys()) {
        if (!checkActivityOpenState(id))
            continue;
        const Record row = m_table.getRecord(id);
        // Counted before the question below, so that the present spin is already part of what
        // takeAppearance judges.
        m_counters.countSpin(win, totalBet);
        if (!m_counters.takeAppearance(row.getString("ShowConditions"), totalBet, CGameData::data()->getCoins()))
            continue;

        m_reward = kGhostChips;
        // FlyValue is the least reward that brings the big ghost: with 60000 chips, a value of
        // 60000 still gives the big one and 60001 the small one.
        if (m_reward < row.getInt("FlyValue"))
            runFlyAction_SmallGhost();
        else
            runFlyAction_BigGhost();
        CGameConfig::playSoundWithName("flyactivityshow.mp3");
    }
}

void CGhostActivity::onClick(Vec2 position)
{
    // A figure still in flight when its activity ends pays nothing.
    if (std::ranges::none_of(m_table.keys(), [this](const std::string& id) { return checkActivityOpenState(id); }))
        return;
    for (GhostFigure* ghost : {&m_smallGhost, &m_bigGhost}) {
        if (!ghost->isHitAt(position))
            continue;
        CGameData::data()->addCoins(m_reward);
        // Kept at once, so that leaving the game straight after the catch does not lose it.
        CGameData::saveGameData();
        CGameConfig::updateCoins(true);
        ghost->burst(m_reward);
        // Ends the sound that is playing before the catch's own starts; in the opposite order the
        // catch would be cut off.
        CGameConfig::stopCurrentSound();
        CGameConfig::playSoundWithName("clickflyactivity.mp3");
    }
}

void CGhostActivity::releaseGhostActivity()
{
    writeUserInfo();
    m_bigGhost.remove();
    m_smallGhost.remove();
}

// updateTimer takes itself off the scheduler once the chest activity is closed, so a later opening
// needs this call again. The chest dialog makes it whenever it enters.
void CGhostActivity::startTimer() { scheduler().schedule(this, &CGhostActivity::updateTimer, kChestTickSeconds); }

void CGhostActivity::updateTimer()
{
    if (!checkActivityOpenState(kChestActivityID)) {
        scheduler().unschedule(this, &CGhostActivity::updateTimer);
        return;
    }
    // The appearance time may pass while a chest is still lying there. The next one then comes
    // with the first tick after it is gone.
    if (readGiftPosition() != kNone)
        return;

    const int64_t now = event_time::now();
    // With no time stored yet, the first tick only starts the wait; the chest comes after it.
    if (readRewardAppearTime() == kNone)
        saveRewardAppearTime(now + kSecondsBetweenChests);
    else if (now > readRewardAppearTime())
        placeChest();
}

void CGhostActivity::placeChest()
{
    // The type is saved first because getRandomReType and getCost both read it back; drawn
    // earlier, they would go by the previous chest.
    saveGiftType(tossCoin() ? kGemChest : kFarmCoinChest);
    // The coin is tossed only when the town is open, which then gets about half of the chests;
    // otherwise the home farm gets them all.
    saveGiftPostion(CGameData::data()->getVilleIsOpened() && tossCoin() ? kGiftInTown : kGiftOnHomeFarm);
    saveRewardType(getRandomReType());
    saveOpenCost(getCost());
    CGameData::saveGameData();
}

// The appearance time stays, so the wait begun with the first offer runs on. The price stays too,
// but counts for nothing while the position is kNone, and placeChest overwrites it.
void CGhostActivity::resetGift()
{
    saveGiftPostion(kNone);
    saveGiftType(kNone);
    saveRewardType(kNone);
    saveCloseTime(kNone);
}

std::optional<CGhostActivity::OpenedGift> CGhostActivity::openGift()
{
    if (readGiftPosition() == kNone || !checkActivityOpenState(kChestActivityID))
        return std::nullopt;
    // Taken before the reset, which clears the types that the amount is worked out from.
    const OpenedGift gift{readRewardType(), getReward()};
    if (gift.amount <= 0 || (gift.rewardType != kRewardGems && gift.rewardType != kRewardChips))
        return std::nullopt;
    GameUtils::addRes(gift.rewardType == kRewardGems ? kResTypeGems : kResTypeChips, gift.amount, false, false);
    // Cleared before saving, so that the save with the reward in it no longer holds the chest and
    // it cannot be opened twice.
    resetGift();
    CGameData::saveGameData();
    return gift;
}

int CGhostActivity::getCost() const
{
    // The level is divided in whole numbers: level 37 makes 3 steps, and levels below 10 are
    // raised to 1. At 3 steps a farm coin chest costs 300, 600 or 900 and a gem chest 15, 30 or
    // 45. Working in double lets saturate limit a large product before it becomes an int.
    const double steps = std::max(CGameData::data()->getLevel() / kLevelsPerPriceStep, 1);
    const int pricePerStep = readGiftType() == kFarmCoinChest ? kFarmCoinsPerPriceStep : kGemsPerPriceStep;
    return saturate<int>(steps * pricePerStep * GameUtils::getRandValue(1, kMaxPriceFactor));
}

int CGhostActivity::getRandomReType() const
{
    // A chest bought with gems pays chips, never gems back; one bought with farm coins pays gems
    // in about 70 of 100 cases.
    if (readGiftType() == kGemChest)
        return kRewardChips;
    return GameUtils::getRandValue(0, 99) < kGemRewardPercent ? kRewardGems : kRewardChips;
}

int CGhostActivity::getReward() const
{
    // A gem chest at 45 holds 9 units, so 180000 chips.
    if (readGiftType() != kFarmCoinChest) {
        // Whole units only: what is left over pays nothing.
        const int units = readOpenCost() / kGemsPerUnit;
        return saturate<int>(units * kChipsPerUnit);
    }

    // A farm coin chest at 300 holds 15 units: 15 gems, or 300000 chips. The chips are multiplied
    // as double and then limited to the range of int.
    const int units = readOpenCost() / kFarmCoinsPerUnit;
    if (readRewardType() == kRewardGems)
        return units;
    return readRewardType() == kRewardChips ? saturate<int>(units * kChipsPerUnit) : kNone;
}
