#pragma once

#include "core/Record.h"

#include <vector>

/// The local half of the prize lottery: products handed in at the stand earn score, and score makes tickets. The draws
/// and the awards are the server's. Nothing here saves.
class CLotterySystem {
public:
    /// Posted with the new product's FID, just before it becomes the requested one.
    static constexpr std::string_view kNewRequestNotification = "createNeededResForTicket";

    static constexpr int kScorePerTicket = 5000;
    static constexpr int kMaxTickets = 99;
    static constexpr int kUnitsPerRequest = 10;

    static CLotterySystem* config();

    void updateSavedDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    /// The product that the stand asks for.
    int getNeededResForTicket() const { return m_save.getInt("neededResFID"); }
    int getScore() const { return m_save.getInt("score"); }
    int getTickets() const { return m_save.getInt("tickets"); }

    /// How many units may be handed in now: up to the end of the request, or until the tickets are full.
    int getNeededResNumForScore(int productFID) const;

    /// False when nothing was asked for, or more than the player has.
    bool changeTickets(int delta);
    void addScore(int64_t points);

    /// The caller takes the units out of the warehouse.
    void addResForScore(int productFID, int units);

    /// Chooses the next product to ask for, without storing it.
    int createNeededResForTicket() const;

    /// A chips or gems award whose exchange the server has been asked for and has not yet confirmed to this game. It is
    /// kept in the save, so that a quit between the request and its answer does not lose what the server has removed.
    struct PendingExchange {
        int64_t awardId = 0;
        bool gems = false;
        int64_t amount = 0;
        std::string userId; ///< Whose awards list can tell whether it went through.
    };

    /// Oldest first.
    std::vector<PendingExchange> getPendingExchanges() const;
    /// One per award: a second one replaces the first.
    void addPendingExchange(const PendingExchange& exchange);
    /// False when none was pending for that award.
    bool removePendingExchange(int64_t awardId);

private:
    int getUnitsHandedIn() const;

    Record m_save;
};
