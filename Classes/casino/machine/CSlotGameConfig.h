#pragma once

#include "core/Record.h"

/// Chips for each unit of a table's "Bet", and of a shop item's quantity.
constexpr int Base_Bet_Coins_Num = 100;

// The reel table's frame and cell, in points; see `CSlotGameConfig::initGameRect`.
inline float Table_Normal_Width = 860;
inline float Table_Normal_Height = 590;
inline float Table_Cell_Size = 150;

/// The auto-spin counts, and the levels that unlock them. No level unlocks the last.
constexpr int Unlock_Auto_Num[] = {10, 25, 50, 100, 200};
constexpr int Unlock_Auto_Level[] = {8, 18, 28, 38, 2147483647};

/// The bets of the machine being played. Bet types count from 0; a getter takes one beyond the last as the last, and
/// answers 0 for a machine without bets.
class CSlotGameConfig {
public:
    static CSlotGameConfig* config();

    CSlotGameConfig();

    static void initGameRect();
    void setMachineFID(int machineFID);

    int getBetTypeCount() const { return Max_Bet_Type_Num; }
    bool hasBetType(int type) const { return type < Max_Bet_Type_Num; }

    int getBetWithType(int type) const { return at(Bet_Type_Array, type); }
    int getMinBetWithType(int type) const { return at(Bet_Type_Min_Array, type); }
    int getExpWithBetType(int type) const { return at(Bet_With_Exp, type); }
    int getUnlockLevelWithBetType(int type) const { return at(Bet_Type_Unlock_Level, type); }
    int getProductNumWithBetType(int type) const { return at(Bet_Product_Array, type); }
    int getProductFlyNumWithBetType(int type) const { return at(Bet_Product_Fly_Array, type); }

    /// In chips.
    int getOneLineBetWithType(int type) const;
    int getTotalBetWithType(int type, int lines) const;

    /// How many products a product symbol may give, and the weight of each count. Empty for an unknown type.
    std::vector<int> getBinDataWithBetType(int type) const { return m_rows.getRecord(type).getIntList("Bin"); }
    std::vector<int> getBinWeightDataWithBetType(int type) const { return m_rows.getRecord(type).getIntList("Weight"); }

    /// Whether exactly this level unlocks a bet.
    bool canUnlockBetWithLevel(int level) const;

    /// The auto-spin count that exactly this level unlocks, or -1.
    static int canUnlockAutoSpinWithLevel(int level);

    static int getRandBonusToolFID();
    static constexpr int getBounsToolNum() { return 10; }

private:
    static int at(const std::vector<int>& column, int type);

    Record m_table;
    Record m_rows; ///< The current machine's, by bet type.

    int Max_Bet_Type_Num = 0;
    std::vector<int> Bet_Type_Unlock_Level;
    std::vector<int> Bet_Type_Array;
    std::vector<int> Bet_Type_Min_Array;
    std::vector<int> Bet_Product_Array;
    std::vector<int> Bet_With_Exp;
    std::vector<int> Bet_Product_Fly_Array;
};
