#pragma once

#include "tools/drive/Driver.h"

#include <set>

namespace engine {
class Node;
}
class CSlotScreen;

namespace drive {

/// Plays day after day as a sensible player who never pays: takes the daily and hourly chips, spins on the newest
/// machine with a bet that the chips can bear, and on the farm builds what the level opens, fills orders and keeps the
/// workshops busy. Every action is a real touch; the game's systems are only read, to decide. It reports each day,
/// and stops at the first dead end: a state from which the player cannot go on.
class FreePlayer {
public:
    struct Day {
        int day = 0;
        int level = 0;
        int64_t exp = 0;
        int64_t chips = 0;
        int64_t gems = 0;
        int64_t farmCoins = 0;
        int spins = 0;
        int orders = 0;
        std::vector<std::string> unlocked;
    };

    /// The player bets no more than a share of the chips a spin, so that a run of losses does not end the day: at most
    /// what leaves enough for so many spins.
    static constexpr int kCarefulSpins = 40;

    FreePlayer(Driver& driver, desktop::Session& session, std::ostream& out, int spinsTheChipsMustBear = kCarefulSpins);

    /// Plays so many days of so many minutes each, one day after the other.
    Problem play(int days, double minutesADay);

    const std::vector<Day>& days() const { return m_days; }

private:
    enum class Place { Lobby, Slot, Farm, Elsewhere };

    /// One decision and its touches; a dead end ends the day.
    Problem act();

    /// Deals with what stands in front of the screens: alerts, popups, bonus games, the tutorial. False when nothing
    /// does.
    bool settle();
    bool tapIn(engine::Node& popup);
    bool playBonusGame(engine::Node& game);

    Place where() const;
    void actInLobby();
    void actOnReels(CSlotScreen& screen);
    void actOnFarm();

    void chooseBet();
    int wantedBetType() const;
    void waitForReels(CSlotScreen& screen);

    // Farm chores
    void buildWhatIsDue();
    void collectGoods();
    void growWarehouse();
    /// Takes in what the stalls sold, and puts up for sale what crowds the warehouse.
    void tendShop();
    void fillOrders();
    void startGoods();
    bool makeInWorkshop(int productFID, int depth = 0);

    /// The slot machines that grow what the open orders lack.
    std::set<int> wantedMachines() const;

    /// The reason why no order can be filled and none can be reached, or nothing.
    Problem blockedOrders() const;
    Problem checkDeadEnds();

    /// Deals with what stands in front for at most so long.
    void settleFor(int seconds);
    /// Logs the screen on which the player could not go on.
    Problem stuck(std::string problem) const;

    bool tapNamed(std::string_view target);
    void wait(double seconds);
    int64_t now() const;
    int64_t lowestTotalBet() const;
    void endDay(int day);

    Driver& m_driver;
    desktop::Session& m_session;
    std::ostream& m_out;
    int m_spinsTheChipsMustBear;

    int64_t m_dayEnd = 0;
    int64_t m_nextChores = 0;
    int m_spinsBefore = 0;
    int m_ordersFilled = 0;
    std::string m_lastBlocker;
    int64_t m_blockedSince = 0;
    int64_t m_lastProgress = 0;
    int m_spinsSeen = 0;
    int m_lobbyVisits = 0;
    int m_guideTaps = 0;
    int m_daysWithoutOrders = 0;
    int64_t m_farmCoinsYesterday = 0;
    int m_openedBuildings = 0;
    int m_daysWithoutFarmGrowth = 0;
    std::set<std::string> m_unlockedSoFar;
    std::vector<Day> m_days;
};

} // namespace drive
