// What the machines make, and the stars that make them faster. The queues are in MachineQueues.cpp.

#include "farm/machines/CFarmMachineSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/orders/COrderSystem.h"

#include <algorithm>

using namespace engine;

namespace {
// A failed search answers this value, and callers feed it straight into the next lookup: for a
// product that no machine makes, getProductNum looks up machine -1 and works on with an empty
// Record. It must stay a number that no table row has as its FID.
constexpr int kNotFound = -1;
constexpr float kTimeSavedPerStar = 0.05f;

Record productRow(int productFID) { return CDataConfig::config()->getProductDataWithFID(productFID); }
} // namespace

CFarmMachineSystem* CFarmMachineSystem::config() { return &immortal<CFarmMachineSystem>(); }

// The machine rows are taken once, here, and the searches for a machine run over them in table
// order. CDataConfig must hold its tables before this object is built; later rows come in only
// through setFarmMachineArray.
CFarmMachineSystem::CFarmMachineSystem() : m_machines(CDataConfig::config()->getFarmMachineArray()) {}

// The first row with the FID wins. An unknown FID gives an empty Record, on which callers chain
// getters without a check.
Record CFarmMachineSystem::getFarmMachineWithMachineFID(int machineFID) const
{
    const auto row = std::ranges::find(m_machines, machineFID, [](const Record& each) { return each.getInt("FID"); });
    return row != m_machines.end() ? *row : Record();
}

std::string CFarmMachineSystem::getFarmMachineNameWithMachineFID(int machineFID) const
{
    const Record machine = getFarmMachineWithMachineFID(machineFID);
    return machine ? CGameConfig::getLocalizedString(machine.getString("Name")) : std::string();
}

std::vector<int> CFarmMachineSystem::getProductFIDsWithMachineFID(int machineFID) const
{
    return getFarmMachineWithMachineFID(machineFID).getIntList("Product");
}

int CFarmMachineSystem::getMachineFIDWithProductFID(int productFID) const
{
    for (const Record& machine : m_machines) {
        if (std::ranges::count(machine.getIntList("Product"), productFID) > 0)
            return machine.getInt("FID");
    }
    return kNotFound;
}

int CFarmMachineSystem::getUnlockMachineWithLevel(int level) const
{
    for (const Record& machine : m_machines) {
        if (machine.getInt("UnlockLevel") == level)
            return machine.getInt("FID");
    }
    return kNotFound;
}

// Machines that unlock above the level are passed over, so the answer is never a product whose
// machine is still locked at that level. If several products unlock at exactly this level, the
// first in table order is taken.
int CFarmMachineSystem::getUnlockMachineProductWithLevel(int level) const
{
    for (const Record& machine : m_machines) {
        if (machine.getInt("UnlockLevel") > level)
            continue;
        for (const int productFID : machine.getIntList("Product")) {
            if (const Record product = productRow(productFID); product && product.getInt("UnlockLevel") == level)
                return productFID;
        }
    }
    return kNotFound;
}

int CFarmMachineSystem::getProductNum(int productFID) const
{
    const Record machine = getFarmMachineWithMachineFID(getMachineFIDWithProductFID(productFID));
    const std::vector<int> products = machine.getIntList("Product");
    // ProductNum runs parallel to Product: the third number belongs to the third product. A units
    // list that is too short gives 0 instead of a read past its end.
    const std::vector<int> units = machine.getIntList("ProductNum");
    const auto place = std::ranges::find(products, productFID) - products.begin();
    return place < std::ssize(units) ? units[place] : 0;
}

// Each star takes a twentieth off the table's time, so two stars turn 1000 seconds into about 900.
// The stars are looked up at each call, so the answer drops as soon as the machine earns one.
int CFarmMachineSystem::getProductProcessTime(int productFID) const
{
    const auto growTime = static_cast<float>(productRow(productFID).getInt("GrowTime"));
    const auto stars = static_cast<float>(getMachineStarLevel(getMachineFIDWithProductFID(productFID)));
    return saturate<int>((1.0f - stars * kTimeSavedPerStar) * growTime);
}

std::vector<int> CFarmMachineSystem::getActivatedProductArrayWithMachineFID(int machineFID) const
{
    const int level = CGameData::data()->getLevel();
    std::vector<int> shown;
    bool showsLockedOne = false;
    for (const int productFID : getProductFIDsWithMachineFID(machineFID)) {
        const Record product = productRow(productFID);
        if (!product)
            continue;
        // The exchange runs only for a locked product: the first finds the flag false and is still
        // shown, the second ends the list. At level 10, products unlocking at 3, 8, 12 and 15 give
        // the first three. What follows the second locked product is not looked at, so the order
        // of the table's list matters.
        if (product.getInt("UnlockLevel") > level && std::exchange(showsLockedOne, true))
            break;
        shown.push_back(productFID);
    }
    return shown;
}

std::vector<int> CFarmMachineSystem::getUnlockedProductFIDArrayWithMachineFID(int machineFID, int minLevel,
                                                                              int maxLevel) const
{
    std::vector<int> products = getProductFIDsWithMachineFID(machineFID);
    std::erase_if(products, [=](int productFID) {
        const Record product = productRow(productFID);
        // A half-open range: from 5 to 8 keeps the products of levels 5, 6 and 7. Ranges that meet
        // at a level therefore never list a product twice.
        return !product || product.getInt("UnlockLevel") < minLevel || product.getInt("UnlockLevel") >= maxLevel;
    });
    return products;
}

std::vector<int> CFarmMachineSystem::getUnlockedProductFIDArrayWithMachineFID(int machineFID) const
{
    return getUnlockedProductFIDArrayWithMachineFID(machineFID, 0, CGameData::data()->getLevel());
}

std::vector<Record> CFarmMachineSystem::getCanProcessedProductArray() const
{
    return getCanProcessedProductArray(CGameData::data()->getLevel());
}

// The level bounds only the products' own unlock levels; the buildings are those that
// CFarmBuildSystem reports now, whatever level is passed. Both building lists are fetched once,
// before the loops, because every product is tested against them.
std::vector<Record> CFarmMachineSystem::getCanProcessedProductArray(int level) const
{
    const CDataConfig* tables = CDataConfig::config();
    const std::vector<int> slotMachines = CFarmBuildSystem::config()->getAllOpenedMachineFID(true);
    const std::vector<int> machines = CFarmBuildSystem::config()->getAllOpenedMachiningFID(true);
    const auto hasBuildingsFor = [&](int fid) {
        return COrderSystem::checkArrayHasValueWithArray(slotMachines, tables->getProductNeedMachineWithFID(fid)) &&
               COrderSystem::checkArrayHasValueWithArray(machines, tables->getProductNeedMachiningWithFID(fid));
    };

    std::vector<Record> products;
    for (const int machineFID : machines) {
        for (const int productFID : getProductFIDsWithMachineFID(machineFID)) {
            const Record product = productRow(productFID);
            if (product && product.getInt("UnlockLevel") <= level && hasBuildingsFor(productFID))
                products.push_back(product);
        }
    }
    return products;
}

int CFarmMachineSystem::getMachineProcessTime(int machineFID) const
{
    return getFarmMachineSaveDataWithMachineFID(machineFID).getInt("processTime");
}

std::vector<int> CFarmMachineSystem::getStarThresholds(int machineFID) const
{
    return getFarmMachineWithMachineFID(machineFID).getIntList("LevelupNeededProcessTime");
}

// The level is not stored but worked out from the seconds worked, so raising "processTime" is all
// it takes to grant a star. The search goes down from the highest star: with thresholds 100, 300
// and 600 and 350 seconds worked, 3 fails, 2 holds and the answer is 2.
int CFarmMachineSystem::getMachineStarLevel(int machineFID) const
{
    if (!getFarmMachineSaveDataWithMachineFID(machineFID))
        return 0;
    const std::vector<int> thresholds = getStarThresholds(machineFID);
    const int worked = getMachineProcessTime(machineFID);
    // A table with fewer thresholds than kMaxStarLevel lowers the top star, which also keeps the
    // index below inside the list.
    int star = std::min(static_cast<int>(thresholds.size()), kMaxStarLevel);
    while (star > 0 && worked < thresholds[star - 1])
        --star;
    return star;
}

// Thresholds are totals since the machine's first second of work, not steps from star to star.
// Star 0 and an unknown machine need 0, while a star beyond the table is kUnreachable.
int CFarmMachineSystem::getMachineStarLevelNeedProcessTime(int machineFID, int star) const
{
    if (star <= 0 || !getFarmMachineSaveDataWithMachineFID(machineFID) || !getFarmMachineWithMachineFID(machineFID))
        return 0;
    const std::vector<int> thresholds = getStarThresholds(machineFID);
    return star <= std::ssize(thresholds) ? thresholds[star - 1] : kUnreachable;
}

int CFarmMachineSystem::getMachineStarLevelLevelupNeedProcessTime(int machineFID, int star) const
{
    const int needed = getMachineStarLevelNeedProcessTime(machineFID, star);
    // kUnreachable is passed on as it is, since subtracting from it would leave a number that
    // looks like a real time.
    if (star <= 0 || needed == kUnreachable)
        return needed;
    // With thresholds 100 and 300, star 2 takes 200 seconds. The subtraction is done in double so
    // that extreme table values cannot overflow an int.
    return saturate<int>(static_cast<double>(needed) - getMachineStarLevelNeedProcessTime(machineFID, star - 1));
}

bool CFarmMachineSystem::hasNextStarLevel(int machineFID) const
{
    const int star = getMachineStarLevel(machineFID);
    // The record is tested as well because getMachineStarLevel answers 0 for a machine without
    // one, which would otherwise look like a machine with its first star ahead.
    return getFarmMachineSaveDataWithMachineFID(machineFID) && star < kMaxStarLevel &&
           star < std::ssize(getStarThresholds(machineFID));
}

void CFarmMachineSystem::upMachineStarLevel(int machineFID)
{
    if (!hasNextStarLevel(machineFID))
        return;
    // The worked seconds are lifted exactly to the next threshold, so progress towards the star
    // after it starts from zero. Completion times already in the queue stay until
    // refreshProcessingProductsCompleteTime next runs.
    const int needed = getMachineStarLevelNeedProcessTime(machineFID, getMachineStarLevel(machineFID) + 1);
    getFarmMachineSaveDataWithMachineFID(machineFID).setInt("processTime", needed);
    CGameData::saveGameData();
}
