/*
 * Loads the design tables when the single instance is built, then answers lookups from memory.
 * Tables asked for by FID or level sit in a `KeyedTable`; the others stay plain rows that are
 * scanned or handed out whole. Getters do not report a missing row as an error but fall back to a
 * default, so callers compare with that value. Growing times and localized names are the
 * exceptions to reading tables alone, as they go through other systems.
 */
#include "core/CDataConfig.h"

#include "core/CGameConfig.h"
#include "engine/base/Text.h"
#include "events/ghost/CGhostActivity.h"
#include "farm/machines/CFarmMachineSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
using Rows = CDataConfig::Rows;

// The slots of a warehouse row: each pairs the column of a tool's FID with the column of the count
// needed. A further slot in the table needs a pair here.
constexpr std::pair<std::string_view, std::string_view> kToolColumns[] = {
    {"ToolType1", "ToolNum1"}, {"ToolType2", "ToolNum2"}, {"ToolType3", "ToolNum3"}};

Rows loadRows(std::string_view table) { return CGameConfig::parserArrayWithCSVFile(table); }

// Returns a copy of the first match in table order. Without a match the record is empty, so the
// caller's own default decides the answer.
Record findRow(const Rows& rows, std::string_view column, int value)
{
    const auto found = std::ranges::find(rows, value, [column](const Record& row) { return row.getInt(column); });
    return found == rows.end() ? Record() : *found;
}

// Keeps the order of the rows, which the lobby relies on for its tiles.
std::vector<int> fidsOf(const Rows& rows)
{
    std::vector<int> fids;
    for (const Record& row : rows)
        fids.push_back(row.getInt("FID"));
    return fids;
}

// Serves as both the level filter and the sort key, so the two cannot come to read different
// columns.
int unlockLevelOf(const Record& row) { return row.getInt("UnlockLevel"); }

/// In the columns of needed machines, a lone 0 stands for none.
std::vector<int> withoutLoneZero(std::vector<int> fids)
{
    // A list of just 0 becomes empty, while 0 next to other numbers, as in {0, 5}, is left as it
    // stands.
    if (fids.size() == 1 && fids.front() == 0)
        fids.clear();
    return fids;
}

std::string localizedName(const KeyedTable& table, int fid)
{
    // The column holds a key for the localized texts, not the name itself. Without a key the name
    // is empty, and no text is looked up.
    const std::string_view key = table.getText(fid, "Name");
    return key.empty() ? std::string() : CGameConfig::getLocalizedString(key);
}
} // namespace

CDataConfig* CDataConfig::config()
{
    static CDataConfig* instance = nullptr;
    if (!instance) {
        // The pointer is set before the activity reads its info, so a call to `config()` from in
        // there gets these loaded tables. Reading the info inside the constructor would make such
        // a call build a second instance.
        instance = new CDataConfig;
        CGhostActivity::config()->readActivityInfo();
    }
    return instance;
}

// The second argument names the key column, which differs by table, even in spelling: "level" for
// orders, "Level" for the warehouse.
CDataConfig::CDataConfig()
    : m_products("product_v2", "FID"),
      m_orders("order_v2", "level"),
      m_machines("machine", "FID"),
      m_warehouse("warehouse", "Level"),
      m_achievements(loadRows("achievement")),
      m_farmObjects(loadRows("farmobject")),
      m_guessWhereIs(loadRows("minigame_guesswhereis_2")),
      m_farmMachines(loadRows("machining_v2")),
      m_gameGuide(loadRows("gameguide")),
      m_vip(loadRows("vip")),
      m_dailyLogin(CGameConfig::parserDictionaryWithCSVFile("dailylogin", "DailyLoginNum")),
      m_iapWheel(CGameConfig::parserDictionaryWithCSVFile("iapwheel", "WheelID")),
      m_payouts("machine_pay_v2", "FID"),
      m_homeLobby(loadRows("open_machine")),
      m_townLobby(loadRows("open_machine_ville"))
{
}

std::string CDataConfig::getProductProperty(int fid, std::string_view column) const
{
    return std::string(m_products.getText(fid, column));
}

std::string CDataConfig::getProductNameWithFID(int fid) const { return localizedName(m_products, fid); }

int CDataConfig::getProductPriceValueWithFID(int fid) const { return m_products.getInt(fid, "PriceValue"); }

int CDataConfig::getProductPriceGemsWithFID(int fid, int count) const
{
    // Multiplying as double keeps a large total from overflowing before it is saturated: 100000
    // pieces at 50000 gems make 5000000000, more than an int can hold.
    return engine::saturate<int>(static_cast<double>(count) * m_products.getInt(fid, "PriceGems"));
}

int CDataConfig::getProductGrowTimeWithFID(int fid) const
{
    // The product table is not read here; the machine system works out the time, so the answer can
    // change during play.
    return CFarmMachineSystem::config()->getProductProcessTime(fid);
}

std::vector<int> CDataConfig::getProductMachinProductWithFID(int fid) const
{
    return m_products.getIntList(fid, "MachinProduct");
}

std::vector<int> CDataConfig::getProductMachinProductNumWithFID(int fid) const
{
    return m_products.getIntList(fid, "MachinProductNum");
}

std::vector<int> CDataConfig::getProductNeedMachineWithFID(int fid) const
{
    return withoutLoneZero(m_products.getIntList(fid, "NeedMachine"));
}

std::vector<int> CDataConfig::getProductNeedMachiningWithFID(int fid) const
{
    return withoutLoneZero(m_products.getIntList(fid, "NeedMachining"));
}

std::vector<int> CDataConfig::getProductFIDWithUnlockLevel(int level) const
{
    // A copy, so that erasing rows leaves the loaded table whole. At level 5, rows that unlock at
    // 5 stay and those at 6 go.
    Rows rows = m_products.getRows();
    std::erase_if(rows, [level](const Record& row) { return unlockLevelOf(row) > level; });
    return fidsOf(rows);
}

Rows CDataConfig::getSortedProductDataArrayWithProductType(int type, int sort, int maxLevel) const
{
    Rows rows = m_products.getRows();
    std::erase_if(rows, [=](const Record& row) { return row.getInt("Type") != type || unlockLevelOf(row) > maxLevel; });
    // Any other value of `sort` keeps the table's order. The sort is stable in both directions:
    // unlock levels 3, 1, 3 descending give the first 3, the second 3, then 1.
    if (sort == kSortDescending)
        std::ranges::stable_sort(rows, std::greater(), unlockLevelOf);
    else if (sort == kSortAscending)
        std::ranges::stable_sort(rows, std::less(), unlockLevelOf);
    return rows;
}

int CDataConfig::getWarehouseCapacityWithLevel(int level) const { return m_warehouse.getInt(level, "Capacity"); }

// Looks for the slot that asks for this tool and returns the count beside it, or 0 when the level
// does not need the tool. If two slots named the same tool, the first would count.
int CDataConfig::getWarehouseLevelUpNeedProductNum(int level, int toolFID) const
{
    for (const auto& [typeColumn, countColumn] : kToolColumns) {
        if (m_warehouse.getInt(level, typeColumn) == toolFID)
            return m_warehouse.getInt(level, countColumn);
    }
    return 0;
}

int CDataConfig::getOrderCapacityWithLevel(int level) const
{
    // The number of rows is taken as the highest level, which holds as long as levels run from 1
    // without gaps. With 50 rows, level 60 reads row 50. Levels below 1 are not raised.
    return m_orders.getInt(std::min(level, m_orders.size()), "Capacity");
}

int CDataConfig::getSubOrderNumWithLevel(int level) const
{
    return m_orders.getInt(std::min(level, m_orders.size()), "SubOrderNum");
}

Rows CDataConfig::getAchievementWithMachineFID(int fid) const
{
    Rows rows;
    std::ranges::copy_if(m_achievements, std::back_inserter(rows),
                         [fid](const Record& row) { return row.getInt("MachineFID") == fid; });
    return rows;
}

int CDataConfig::getUnlockMachineWithLevel(int level) const
{
    // Matches the level exactly, not "up to". Where several machines unlock at one level, the
    // first in the table is returned; with no match, the empty record yields the -1.
    return findRow(m_machines.getRows(), "UnlockLevel", level).getInt("FID", -1);
}

int CDataConfig::getMachineUnlockLevelWithFID(int fid) const { return m_machines.getInt(fid, "UnlockLevel", -1); }

std::string CDataConfig::getMachineBelongedFarmMapTypeWithFID(int fid) const
{
    return std::string(m_machines.getText(fid, "BelongedFarmMapType", "null"));
}

int CDataConfig::getMachineProductWithFID(int fid, std::string_view mapType) const
{
    // A 0 can mean the wrong map, an unknown machine or a machine without a product; callers
    // cannot tell these apart.
    const bool isOnMap = mapType == "all" || mapType == m_machines.getText(fid, "BelongedFarmMapType");
    return isOnMap ? m_machines.getInt(fid, "GenProduct") : 0;
}

std::string CDataConfig::getMachineNameWithFID(int fid) const { return localizedName(m_machines, fid); }
int CDataConfig::getMachineBuildCoinsWithFID(int fid) const { return m_machines.getInt(fid, "BuildCoins"); }
int CDataConfig::getMachineBuildTimeWithFID(int fid) const { return m_machines.getInt(fid, "BuildTime"); }
int CDataConfig::getMachineTypeWithFID(int fid) const { return m_machines.getInt(fid, "Type"); }
int CDataConfig::getMachineSmallGameWithFID(int fid) const { return m_machines.getInt(fid, "SmallGameType"); }
bool CDataConfig::getMachineRemoteWithFID(int fid) const { return m_machines.getRow(fid).getBool("Remote"); }

std::string CDataConfig::getMachineRemoteFileIDWithFID(int fid) const
{
    return m_machines.getRow(fid).getString("RemoteFileID");
}

std::vector<int> CDataConfig::getOpenMachineFIDs(int worldType) const
{
    // Every world type other than the town gets the home lobby.
    return fidsOf(worldType == kWorldTown ? m_townLobby : m_homeLobby);
}

Record CDataConfig::getFarmObjectData(int type) const { return findRow(m_farmObjects, "Type", type); }

std::string CDataConfig::getProductIconNameWithFID(int fid) { return fmt::format("icon_product_{}.png", fid); }

// Unlike the product's icon name, this one has no extension: FID 12 gives "icon_machine_12",
// against "icon_product_12.png".
std::string CDataConfig::getMachineIconNameWithFID(int fid) { return fmt::format("icon_machine_{}", fid); }

std::string CDataConfig::getResImgNameWithType(int code)
{
    switch (code) {
    case kResTypeChips: return "icon_chips.png";
    case kResTypeGems: return "icon_gems.png";
    case kResTypeFarmCoins: return "icon_coins.png";
    case kResTypeLottery: return "menu_icon_lottery.png";
    case kResTypeOnlineTicket: return "ui_onlinelottery_ticket.png";
    // Resource types and product FIDs share one range of numbers, so a code without a case is read
    // as a product. A new resource type therefore needs a case here, and one in the small set if
    // it is shown there.
    default: return getProductIconNameWithFID(code);
    }
}

std::string CDataConfig::getResSmallImgNameWithType(int code)
{
    switch (code) {
    case kResTypeChips: return "menu_chips_icon_1.png";
    case kResTypeGems: return "menu_gems_icon_1.png";
    case kResTypeFarmCoins: return "menu_coins_icon_1.png";
    case kResTypeGameTicket: return "common_icon_iaplotteryactivity_ticket.png";
    default: return getProductIconNameWithFID(code);
    }
}
