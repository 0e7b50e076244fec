#pragma once

#include "core/Record.h"

/// The timed offer: picks from the host's list the discounted pack that applies to the player, and runs its one
/// purchase. The host credits the reward. Which offer was chosen and which was bought is kept in "iapActivityData".
class CIapActivitySystem {
public:
    static constexpr std::string_view kBoughtNotification = "kBoughtIapActivitySucceeded";

    static CIapActivitySystem* config();

    void setActivitySaveDict(Record save);
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    /// Has the offer chosen again at the next question: the level, the purchase total or the time has moved on.
    void setNeedReload() { m_needsReload = true; }

    /// Chooses the offer, if that has been asked for and no purchase is under way.
    void reloadData();

    bool hasActivity();
    bool canBuy();

    /// Whether the offer may pop up unasked now; a yes starts the wait for the next time.
    bool canAutoPopup();

    /// Answers 1 when the host has been asked, or 0 when there is nothing to buy.
    int doBuy();
    void buyEnd();
    bool isBuying() const { return m_isBuying; }
    void cancelBuy() { m_isBuying = false; }

    // The current offer; all 0 without one. The reward's type is 1 for chips and 2 for gems, the costs are dollars.
    int getRewardType() const;
    int getRewardCount() const;
    int64_t getStartTime() const;
    int64_t getEndTime() const;
    float getOriginalCost() const;
    float getCurrentCost() const;

    bool isCurrentIapActivityBought() const;
    void saveCurrentActivity();
    void saveBoughtInfo();

    /// The offer that was chosen last, or -1. It stays the player's until its time is up.
    int getSavedActivityFID() const;
    bool isSavedActivityValid(int64_t now) const;

private:
    Record chooseOffer() const;

    Record m_save;
    Record m_offers;
    Record m_offer;
    bool m_isBuying = false;
    bool m_needsReload = true;
};
