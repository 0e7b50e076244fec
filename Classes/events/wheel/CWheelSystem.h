#pragma once

#include "core/Record.h"
#include "events/Reward.h"

#include <array>
#include <optional>

constexpr int kWheelSlotCount = 10;

/// The weight of each slot in a spin.
constexpr std::array<int, kWheelSlotCount> Turntable_Rate{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

/// The ten prizes of the wheel on which the ship's tickets are spent, and its last win.
class CWheelSystem {
public:
    static constexpr int kNoSlot = -1;

    static CWheelSystem* config();

    void setWheelSaveDict(Record save);

    /// False until the prizes are first rebuilt.
    bool hasRewards() const;

    /// A `tGameResType` or a product's FID; 0 for a slot that does not exist.
    int getRewardItemWithIndex(int slot) const;
    int getRewardItemNumWithIndex(int slot) const;

    /// The slot on which a spin lands.
    int drawSlot() const;

    /// The slot at which the wheel rests.
    int getLastIndex() const;

    /// How often in a row this slot was just won, up to 2.
    int getWinNumIndex(int slot) const;

    /// Records a win, or draws new prizes and forgets the last win; then saves.
    void resetWheelRewadData(int winSlot, bool rebuild);

    /// The prize of a spin whose ticket is spent and whose wheel has not yet landed. It is kept in the save with the
    /// spent ticket, so that a save made meanwhile and a restart after it pay the prize rather than lose the ticket.
    struct OwedPrize {
        int slot = kNoSlot;
        Reward prize;
    };
    /// Owes the prize that the slot holds now. Does not save.
    void oweSpin(int slot);
    /// Takes the owed prize out of the save, unpaid. Nothing when none is owed: a save delivered during the spin may
    /// have had it paid already, or held the ticket still unspent.
    std::optional<OwedPrize> takeOwedPrize();

    std::string getRewardItemString() const;
    std::string getRewardItemNumString() const;
    void setRewardItemString(std::string_view list);
    void setRewardItemNumString(std::string_view list);

    /// The farm-coin prize of size 1 to 5 at the player's level.
    int getRewardFarmCoins(int kind) const;

    /// From `min` to `max`, small amounts being likelier.
    int getRandomValue(int resType, int min, int max) const;

private:
    void rebuildRewards();
    void recordWin(int winSlot, bool rebuild);

    Record m_save;
    std::array<int, kWheelSlotCount> m_items{};
    std::array<int, kWheelSlotCount> m_amounts{};
};
