// The machine itself: its tables and its reels.

#include "casino/machine/CSlotMachine.h"

#include "casino/machine/BuiltInTables.h"
#include "core/CDataConfig.h"
#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {
constexpr int kDefaultRows = 3;
constexpr int kDefaultColumns = 5;
constexpr int kDefaultLines = 30;

/// The one machine whose pay tables go on to the diamonds.
constexpr int kDiamondMachineFID = 17;

constexpr std::string_view kBaseGear = "0";
constexpr std::string_view kFreeGear = "1";

using Numbers = std::vector<std::vector<int>>;

/// Reads "1,2#3,4".
Numbers parseRows(std::string_view text)
{
    Numbers rows;
    for (const std::string& line : engine::split(text, "#")) {
        std::vector<int>& row = rows.emplace_back();
        for (const std::string& number : engine::split(line, ","))
            row.push_back(engine::parseInt(number));
    }
    return rows;
}

int numberAt(const Numbers& rows, int row, int column)
{
    // Rows may differ in length, so the column is checked against its own row, and only once that
    // row is known to exist.
    const bool inside = row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
    return inside ? rows[row][column] : 0;
}

// Shortens but never pads: a count of 30 leaves 20 rows as they are.
void keepFirst(Numbers& rows, int count) { rows.resize(std::min<size_t>(rows.size(), count)); }

int positiveOr(int number, int fallback) { return number > 0 ? number : fallback; }

/// The tables for paid and for free spins are tuned together, so a machine has either both of its own or neither.
std::pair<Numbers, Numbers> parsePair(std::string_view base, std::string_view free, std::string_view builtInBase,
                                      std::string_view builtInFree)
{
    // One empty text is enough to drop the other too, so a table of the machine's own is never
    // paired with a built-in one.
    if (base.empty() || free.empty())
        return {parseRows(builtInBase), parseRows(builtInFree)};
    return {parseRows(base), parseRows(free)};
}
} // namespace

CSlotMachine::CSlotMachine(int fid) : CSlotMachine(fid, CDataConfig::config()->getMachinePayoutDataWithFID(fid)) {}

// Members are initialised in the order of their declaration, and two of them rely on it: the image
// name needs m_fid, which getProductFID reads, and m_reels takes its size from ColNum.
CSlotMachine::CSlotMachine(int fid, const Record& payout)
    : m_fid(fid),
      m_flyImageName(fmt::format("fly_product_{}.png", getProductFID())),
      RowNum(positiveOr(payout.getInt("RowNum"), kDefaultRows)),
      ColNum(positiveOr(payout.getInt("ColNum"), kDefaultColumns)),
      m_reels(ColNum)
{
    // A missing row does not stop the construction: the sizes and each table fall back to defaults
    // one by one.
    if (!payout)
        engine::log::warning("Machine {} has no row in the pay table and plays with the built-in one", fid);
    initLines(payout);
    initPayTables(payout);
    initGears(payout);
    initGameGuideCellTypes();
}

void CSlotMachine::initLines(const Record& payout)
{
    const std::string own = payout.getString("LineData");
    m_lines = parseRows(own.empty() ? Temp_Line_Data : own);
    keepFirst(m_lines, positiveOr(payout.getInt("LineNum"), kDefaultLines));
    // Counted from the lines kept, not copied from the row: if 40 are asked for and 30 exist, it
    // is 30.
    LineNum = static_cast<int>(m_lines.size());
}

void CSlotMachine::initPayTables(const Record& payout)
{
    std::tie(m_basePays, m_freePays) = parsePair(payout.getString("BaseReward"), payout.getString("FreeReward"),
                                                 Temp_Line_Reward_Data, Free_Line_Reward_Data);
    // Rows are indexed by symbol, so the last symbol needs one row more than its number. Symbols
    // past the cut pay 0, because numberAt finds no row for them.
    const int lastSymbol = m_fid == kDiamondMachineFID ? kCellSpecial3 : kCellProduct;
    keepFirst(m_basePays, lastSymbol + 1);
    keepFirst(m_freePays, lastSymbol + 1);
}

void CSlotMachine::initGears(const Record& payout)
{
    auto [base, free] =
        parsePair(payout.getString("BasePay"), payout.getString("FreePay"), Payout_Data_Base, Payout_Data_Free);
    // m_gear points into this map, whose elements stay in place when others are added.
    m_gears.emplace(kBaseGear, std::move(base));
    m_gears.emplace(kFreeGear, std::move(free));
    // Gives m_gear its first value; spinning and reading cells dereference it without a check, so
    // they depend on this call.
    setCurrentPayoutGearWithName(kBaseGear);
}

void CSlotMachine::initGameGuideCellTypes()
{
    // Three levels of separators: ";" between spins, "#" between rows, "," between cells. A spin's
    // place in the text is its _tGameGuideCellsType value.
    for (const std::string& spin : engine::split(SpinTable_CellTypes_For_GameGuide, ";"))
        m_guideSpins.push_back(parseRows(spin));
}

int CSlotMachine::getProductFID() const { return CDataConfig::config()->getMachineProductWithFID(m_fid, "all"); }

int CSlotMachine::getSmallGameType() const { return CDataConfig::config()->getMachineSmallGameWithFID(m_fid); }

int CSlotMachine::getLineRowIndexWihtType(int line, int column) const { return numberAt(m_lines, line, column); }

int CSlotMachine::getRwardCellNumWithType(int type) const { return numberAt(m_basePays, type, 0); }

int CSlotMachine::getRewarWithCellType(int type, int run, bool free) const
{
    // Entry 0 of a symbol's row is its shortest paying run and not a pay, so a run of 0 must not
    // reach it. A run of 3 reads entry 3, and one beyond the row pays 0.
    return run > 0 ? numberAt(free ? m_freePays : m_basePays, type, run) : 0;
}

int CSlotMachine::getGameGuideCellType(_tGameGuideCellsType spin, int row, int column) const
{
    return spin >= 0 && spin < std::ssize(m_guideSpins) ? numberAt(m_guideSpins[spin], row, column) : kCellNone;
}

void CSlotMachine::setCurrentPayoutGearWithBetType(int /*betType*/, bool free)
{
    // The bet type plays no part: all bets share one set of strips for paid spins and one for free
    // spins.
    setCurrentPayoutGearWithName(free ? kFreeGear : kBaseGear);
}

void CSlotMachine::setCurrentPayoutGearWithName(std::string_view id)
{
    const auto found = m_gears.find(id);
    // Choosing the gear already in use keeps its positions and targets, so setting the bet again
    // in the same mode draws nothing new. An unknown id leaves the current gear in place.
    if (found == m_gears.end() || &found->second == m_gear)
        return;
    m_gear = &found->second;
    // Positions and targets are indexes into the old strips and may lie beyond the new ones, so
    // both are renewed once m_gear has changed.
    rsetRowCellIndex();
    randomSetRowIconIndex();
}

void CSlotMachine::randomSetRowIconIndex()
{
    for (int column = 0; column < ColNum; ++column)
        m_reels[column].target = GameUtils::getRandValue(0, m_gear->getNumWithCol(column) - 1);
}

void CSlotMachine::rsetRowCellIndex()
{
    for (Reel& reel : m_reels)
        reel.position = 0;
}

int CSlotMachine::spinGapWithCol(int column)
{
    // The position advances inside the condition, and only for a reel that exists. On a strip of
    // 30, 28 becomes 29 and gives 0; 29 reaches 30, goes back to 0 and gives 1.
    if (!hasReel(column) || ++m_reels[column].position < m_gear->getNumWithCol(column))
        return 0;
    m_reels[column].position = 0;
    return 1;
}

bool CSlotMachine::checkToTarget(int column) const
{
    // spinGapWithCol passes through each index of the strip, so a reel moved step by step meets
    // its target within one round.
    return hasReel(column) && m_reels[column].position == m_reels[column].target;
}

void CSlotMachine::setToTargetWithCol(int column)
{
    if (hasReel(column))
        m_reels[column].position = m_reels[column].target;
}

int CSlotMachine::getCellTypeWithCol(int row, int column) const
{
    if (!hasReel(column))
        return kCellNone;
    // Saved cells take precedence over the reels, but only inside their own window; rows above and
    // below it still come from the strip.
    if (m_savedCells && m_savedCells->contains(row, column))
        return m_savedCells->at(row, column);
    // Row 0 is the symbol at the reel's position. At position 29 of 30, row 2 asks for index 31,
    // which the gear wraps to 1.
    return m_gear->getTypeWithCol(column, int64_t{row} + m_reels[column].position);
}

SlotWindow CSlotMachine::getWindow() const
{
    SlotWindow window(RowNum, ColNum);
    for (int column = 0; column < ColNum; ++column)
        for (int row = 0; row < RowNum; ++row)
            window.set(row, column, getCellTypeWithCol(row, column));
    return window;
}
