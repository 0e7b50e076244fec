#pragma once

#include <cstdint>
#include <string_view>

/// The kinds of spin that the statistics tell apart.
enum SpinLogKind { kSpinLogPaid = 1, kSpinLogFree = 2, kSpinLogMiniGame = 3 };

/// Shapes the game's analytics events and hands them to the host.
class CDataCollectSystem {
public:
    CDataCollectSystem() = delete;

    /// `kind` is a `SpinLogKind`.
    static void logSpin(int machineFID, int kind, int64_t totalBet, int64_t win);
    static void logActivity(std::string_view name, int id, int value);

    static void umEvent(std::string_view name);
    static void umEvent(std::string_view name, std::string_view value);
    static void umEvent(std::string_view name, std::string_view value, int count);
    static void umEvent_Attributes(std::string_view name, std::string_view value, std::string_view key);
    static void umEvent_Attributes(std::string_view name, std::string_view value, std::string_view key, int count);

    static void costGems(std::string_view reason, int gems);
    static void spinNum(int machineFID, int betType, int spins);
    static void completeGameGuide(std::string_view stepName);
};
