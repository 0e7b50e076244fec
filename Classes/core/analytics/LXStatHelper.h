#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct LXSpinStatInfo {
    int spins = 0;
    int winningSpins = 0;
    int bigWins = 0;
    int64_t totalBet = 0;
    int64_t totalWin = 0;
};

struct LXActivityStatInfo {
    int count = 0;
    int64_t total = 0;
};

/// Running totals of this run's spins and activities, which the host fetches as text.
class LXStatHelper {
public:
    static LXStatHelper* getHelper();

    /// `kind` is a `SpinLogKind`.
    void logSpinData(int machineFID, int kind, int64_t totalBet, int64_t win);
    void logActivity(std::string_view name, int id, int value);

    /// Like JSON, but with bare numbers as keys. Nothing before the first spin.
    std::optional<std::string> exportData() const;

    /// "spins,winning spins,big wins,total bet,total win"; empty before the first spin.
    std::string getSessionStat() const;

    void resetStatData() { *this = {}; }

private:
    std::map<int, std::map<int, LXSpinStatInfo>> m_spinsByMachineAndKind;
    std::map<std::string, std::map<int, LXActivityStatInfo>> m_activitiesByNameAndId;
    LXSpinStatInfo m_run;
};
