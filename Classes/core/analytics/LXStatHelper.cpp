/*
 * Counts spins and activities in memory and writes them out as text. Each spin is added twice: to
 * the totals of the run, and to those of its machine and kind. `getSessionStat` lists the former,
 * and `exportData` nests the latter with the activities.
 */
#include "core/analytics/LXStatHelper.h"

#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Immortal.h"

namespace {

// How many times the bet makes a big win. The host's reports rely on the two being different.
constexpr int kBigWinOfRun = 5;
constexpr int kBigWinOfMachine = 10;

// The caller decides what a big win is, as the two totals use different limits. The flag counts
// only if something was won.
void countSpin(LXSpinStatInfo& totals, int64_t bet, int64_t win, bool isBigWin)
{
    ++totals.spins;
    totals.totalBet += bet;
    if (win <= 0)
        return;
    ++totals.winningSpins;
    totals.totalWin += win;
    if (isBigWin)
        ++totals.bigWins;
}

std::string listOf(const LXSpinStatInfo& info)
{
    // Readers tell these numbers apart by position alone, so the order must stay.
    return fmt::format("{},{},{},{},{}", info.spins, info.winningSpins, info.bigWins, info.totalBet, info.totalWin);
}

std::string textOf(int key) { return std::to_string(key); }
std::string textOf(const std::string& key) { return fmt::format("\"{}\"", key); }
std::string textOf(const LXSpinStatInfo& info) { return fmt::format("[{}]", listOf(info)); }
std::string textOf(const LXActivityStatInfo& info) { return fmt::format("[{},{}]", info.count, info.total); }

// Handles nested maps by calling itself for the inner one. Machine 3 with one entry of kind 1
// gives {3:{1:[...]}}: int keys stay bare, text keys are quoted.
template <class Key, class Entry>
std::string textOf(const std::map<Key, Entry>& entries)
{
    std::vector<std::string> members;
    members.reserve(entries.size());
    for (const auto& [key, entry] : entries)
        members.push_back(textOf(key) + ':' + textOf(entry));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

} // namespace

LXStatHelper* LXStatHelper::getHelper() { return &engine::immortal<LXStatHelper>(); }

void LXStatHelper::logSpinData(int machineFID, int kind, int64_t totalBet, int64_t win)
{
    // Free and mini-game spins add their win to the run but no bet, since the player staked
    // nothing on them.
    const bool wasStaked = kind != kSpinLogFree && kind != kSpinLogMiniGame;
    // A paid spin of 100 that wins 600 is big for the run, where 500 is enough, but not for the
    // machine, which asks for 1000.
    countSpin(m_run, wasStaked ? totalBet : 0, win, kind == kSpinLogPaid && win >= kBigWinOfRun * totalBet);
    // Here the bet is counted for all kinds of spin. A bet of 0 is ruled out, as any win would
    // reach ten times nothing.
    countSpin(m_spinsByMachineAndKind[machineFID][kind], totalBet, win,
              totalBet > 0 && win >= kBigWinOfMachine * totalBet);
}

void LXStatHelper::logActivity(std::string_view name, int id, int value)
{
    // Indexing creates a missing name or id with a fresh entry, so the first event needs no
    // special case.
    LXActivityStatInfo& activity = m_activitiesByNameAndId[std::string(name)][id];
    ++activity.count;
    activity.total += value;
}

std::optional<std::string> LXStatHelper::exportData() const
{
    // Spins decide whether there is anything to export. Activities alone give no text.
    if (m_spinsByMachineAndKind.empty())
        return std::nullopt;
    return fmt::format(R"({{"spin":{},"act":{}}})", textOf(m_spinsByMachineAndKind), textOf(m_activitiesByNameAndId));
}

std::string LXStatHelper::getSessionStat() const { return m_run.spins > 0 ? listOf(m_run) : ""; }
