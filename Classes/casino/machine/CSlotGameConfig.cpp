/*
 * Copies one machine's bets out of the game table into parallel arrays indexed by bet type.
 * setMachineFID rebuilds all of them together, so the getters answer for the machine chosen last,
 * and the constructor starts with the first one. The auto-spin, bonus tool and table size helpers
 * are static and do not depend on that choice.
 */
#include "casino/machine/CSlotGameConfig.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "engine/base/Immortal.h"

#include <fmt/format.h>

namespace {
constexpr int kMostBetTypes = 12;
constexpr int kFirstMachineFID = 1;

constexpr engine::Size kTableSize{860, 590};
constexpr float kCellSize = 150;

constexpr int Bonus_Tool_FID[] = {1001, 1002, 1003};
// Shares in the order of the ids above; they add up to 100, the top of the draw in
// getRandBonusToolFID.
constexpr int Bonus_Tool_Probability[] = {10, 45, 45}; // percent
} // namespace

CSlotGameConfig* CSlotGameConfig::config() { return &engine::immortal<CSlotGameConfig>(); }

CSlotGameConfig::CSlotGameConfig() : m_table(CGameConfig::parserDictionaryWithCSVFile("game_v3", "FID"))
{
    setMachineFID(kFirstMachineFID);
}

void CSlotGameConfig::initGameRect()
{
    Table_Normal_Width = CGameConfig::autoLength(kTableSize.width);
    Table_Normal_Height = CGameConfig::autoLength(kTableSize.height);
    Table_Cell_Size = CGameConfig::autoLength(kCellSize);
}

void CSlotGameConfig::setMachineFID(int machineFID)
{
    // Bet types stay dense where the table skips a number.
    m_rows = Record::create();
    // A row's key is the machine's number followed by two digits: machine 3 and number 7 give 307.
    for (int number = 1; number <= kMostBetTypes; ++number)
        if (const Record row = m_table.getRecord(fmt::format("{}{:02}", machineFID, number)))
            m_rows.setRecord(m_rows.size(), row);
    // Has to be set before the columns are read, since the lambda below loops up to it.
    Max_Bet_Type_Num = m_rows.size();

    const auto column = [this](std::string_view name) {
        std::vector<int> values;
        values.reserve(Max_Bet_Type_Num);
        for (int type = 0; type < Max_Bet_Type_Num; ++type)
            values.push_back(m_rows.getRecord(type).getInt(name));
        return values;
    };
    Bet_Type_Unlock_Level = column("Level");
    Bet_Type_Array = column("Bet");
    Bet_Type_Min_Array = column("MinBet");
    Bet_Product_Array = column("ProductNum");
    Bet_With_Exp = column("SpinExp");
    Bet_Product_Fly_Array = column("FlyProductNum");
}

int CSlotGameConfig::at(const std::vector<int>& column, int type)
{
    // With four bets, type 9 reads entry 3 and type -1 reads entry 0. The empty case is taken out
    // first, because the upper bound would be -1 there, below the lower one.
    return column.empty() ? 0 : column[std::clamp(type, 0, static_cast<int>(column.size()) - 1)];
}

int CSlotGameConfig::getOneLineBetWithType(int type) const
{
    // A "Bet" of 5 gives 500 chips a line, and 15000 over 30 lines in getTotalBetWithType.
    return static_cast<int>(int64_t{getBetWithType(type)} * Base_Bet_Coins_Num);
}

int CSlotGameConfig::getTotalBetWithType(int type, int lines) const
{
    return static_cast<int>(int64_t{getOneLineBetWithType(type)} * lines);
}

bool CSlotGameConfig::canUnlockBetWithLevel(int level) const
{
    return std::ranges::count(Bet_Type_Unlock_Level, level) > 0;
}

int CSlotGameConfig::canUnlockAutoSpinWithLevel(int level)
{
    for (size_t i = 0; i < std::size(Unlock_Auto_Level); ++i)
        if (Unlock_Auto_Level[i] == level)
            return Unlock_Auto_Num[i];
    return -1;
}

int CSlotGameConfig::getRandBonusToolFID()
{
    int draw = GameUtils::getRandValue(1, 100);
    size_t tool = 0;
    // A draw of 55 passes the first share and leaves 45, which the second one covers; 56 leaves 46
    // and moves on to the last tool. The loop stops there without testing its share.
    while (tool + 1 < std::size(Bonus_Tool_FID) && draw > Bonus_Tool_Probability[tool])
        draw -= Bonus_Tool_Probability[tool++];
    return Bonus_Tool_FID[tool];
}
