#pragma once

#include "core/Record.h"

#include <array>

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

    Record m_save;
    std::array<int, kWheelSlotCount> m_items{};
    std::array<int, kWheelSlotCount> m_amounts{};
};
