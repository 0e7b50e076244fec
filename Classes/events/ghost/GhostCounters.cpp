/*
 * Counts the player's spins and decides from a row's condition text whether the ghost appears.
 * countSpin adds each spin to all the running totals, and takeAppearance then tests them in a
 * fixed order, changing them as it goes, so a spin has to be counted before it is tested.
 */
#include "events/ghost/GhostCounters.h"

#include "engine/base/Text.h"
#include "events/EventTime.h"

using namespace engine;

namespace {
// read and write both loop over this table, so a counter missing from it would be neither saved
// nor restored. lastShowDay is 64 bits wide and is handled apart.
constexpr std::pair<std::string_view, int GhostCounters::*> kSavedCounts[] = {
    {"notShowSpinNum", &GhostCounters::notShowSpinNum},
    {"notShowTotalBet", &GhostCounters::notShowTotalBet},
    {"continuousSpinNum", &GhostCounters::continuousSpinNum},
    {"continuousTotalBet", &GhostCounters::continuousTotalBet},
    {"continuousWinNum", &GhostCounters::continuousWinNum},
    {"showNum", &GhostCounters::showNum},
};

struct Conditions {
    int spins;
    int streakSpins;
    int streakBets;
    int64_t lowChips;
    int timesPerDay;
};

// "200#50:3#10000:2" gives 200 spins, a streak of 50 spins at 3 bets, and 10000 chips twice. Too
// few parts give nothing, and the ghost then stays away.
std::optional<Conditions> parseConditions(std::string_view text)
{
    const std::vector<std::string> parts = split(text, "#");
    if (parts.size() < 3)
        return std::nullopt;
    const std::vector<std::string> streak = split(parts[1], ":");
    const std::vector<std::string> chips = split(parts[2], ":");
    if (streak.size() < 2 || chips.size() < 2)
        return std::nullopt;
    return Conditions{parseInt(parts[0]), parseInt(streak[0]), parseInt(streak[1]), parseInt64(chips[0]),
                      parseInt(chips[1])};
}

/// The save keeps the counters in 32 bits, so they wrap round.
void addWrapping(int& counter, int amount) { counter = static_cast<int>(int64_t{counter} + amount); }
} // namespace

GhostCounters GhostCounters::read(const Record& saved)
{
    GhostCounters counters;
    for (const auto& [key, count] : kSavedCounts)
        counters.*count = saved.getInt(key);
    counters.lastShowDay = event_time::read(saved, "lastShowDay");
    return counters;
}

Record GhostCounters::write() const
{
    Record saved = Record::create();
    for (const auto& [key, count] : kSavedCounts)
        saved.setInt(key, this->*count);
    saved.setInt("lastShowDay", lastShowDay);
    return saved;
}

void GhostCounters::countSpin(int win, int totalBet)
{
    addWrapping(notShowSpinNum, 1);
    addWrapping(notShowTotalBet, totalBet);
    addWrapping(continuousSpinNum, 1);
    addWrapping(continuousTotalBet, totalBet);
    addWrapping(continuousWinNum, win);
}

bool GhostCounters::takeAppearance(std::string_view conditions, int totalBet, int64_t chips)
{
    const std::optional<Conditions> limits = parseConditions(conditions);
    if (!limits)
        return false;

    // The first condition met returns, so the streak and the chips are not looked at on this spin.
    if (notShowSpinNum >= limits->spins) {
        notShowSpinNum = notShowTotalBet = 0;
        return true;
    }

    // With a bet of 100 and 3 bets allowed, winnings of 301 restart the streak and 300 do not. A
    // restarted streak still goes on to the low-chips test.
    if (continuousWinNum > static_cast<int>(int64_t{totalBet} * limits->streakBets)) {
        continuousSpinNum = continuousTotalBet = continuousWinNum = 0;
    } else if (continuousSpinNum >= limits->streakSpins) {
        notShowSpinNum = continuousSpinNum = continuousTotalBet = continuousWinNum = 0;
        return true;
    }

    if (chips >= limits->lowChips || showNum >= limits->timesPerDay)
        return false;
    ++showNum;
    return true;
}
