/*
 * Answers what state each farm building is in and moves it from wasteland through construction to
 * open. A building is a row of the farm object table; its Category tells whether a slot machine or
 * a processing machine stands there, and its SubType is that machine's own FID, under which the
 * details are looked up elsewhere. Methods named for a slot machine FID first translate it to the
 * building FID. Status queries go through getFarmBuildingSavedDataWithFarmBuildingFID, which
 * creates the save entry when it is lacking, so even a question can add to the save.
 */
#include "farm/buildings/CFarmBuildSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/town/CFarmVilleOrderSystem.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr int kNoBuilding = -1;
constexpr int kNever = -1;

/// A new player finds the first slot machine and the first processing machine built.
constexpr int kStarterBuildings[] = {11, 4};

/// Each of these has a customer, who comes when it opens.
constexpr int kTownBuildings[] = {58, 72, 80, 87, 91, 96};

bool isAmong(const auto& fids, int fid) { return std::ranges::find(fids, fid) != std::end(fids); }

// Relies on the order of the enum, and counts a building still under construction as opened.
bool isOpened(_tFarmBuildingStatus status)
{
    return status >= kBuildingStatusBuilding && status <= kBuildingStatusOpen;
}

/// A number that means nothing reads as wasteland, so that the building can be had again.
_tFarmBuildingStatus statusOf(const Record& entry)
{
    // Having no entry at all is told apart from wasteland, so a number that is no building cannot
    // be opened.
    if (!entry)
        return kBuildingStatusNone;
    const int status = entry.getInt("buildingStatus");
    const bool isKnown = status >= kBuildingStatusWasteland && status <= kBuildingStatusOpen;
    return isKnown ? static_cast<_tFarmBuildingStatus>(status) : kBuildingStatusWasteland;
}
} // namespace

CFarmBuildSystem* CFarmBuildSystem::config() { return &immortal<CFarmBuildSystem>(); }

// The table is fetched once, here, and the lookups below search it row by row.
CFarmBuildSystem::CFarmBuildSystem() : m_objects(CDataConfig::config()->getFarmObjectArray()) {}

Record CFarmBuildSystem::getFarmObjectBasedData(int type) const
{
    // Matches on Type, while the loops below pass in a row's FID. For buildings the two columns
    // must therefore agree.
    const auto row = std::ranges::find(m_objects, type, [](const Record& object) { return object.getInt("Type"); });
    return row != m_objects.end() ? *row : Record();
}

int CFarmBuildSystem::getFarmBuildingFID(int category, int subType) const
{
    for (const Record& object : m_objects) {
        if (object.getInt("Category") == category && object.getInt("SubType") == subType)
            return object.getInt("FID");
    }
    // Callers pass this number on as a building FID without testing it.
    return kNoBuilding;
}

Record CFarmBuildSystem::getFarmBuildingBasedDataWithFarmBuildingFID(int fid) const
{
    const Record object = getFarmObjectBasedData(fid);
    // The two machine tables are keyed by the machine's own FID, hence SubType and not `fid`.
    // Other categories have no such row and get an empty record.
    switch (object.getInt("Category")) {
    case kFarmCategorySlotMachine: return CDataConfig::config()->getMachineDataWithFID(object.getInt("SubType"));
    case kFarmCategoryMachine:
        return CFarmMachineSystem::config()->getFarmMachineWithMachineFID(object.getInt("SubType"));
    default: return {};
    }
}

std::string CFarmBuildSystem::getFarmBuildingNameWithFarmBuildingFID(int fid) const
{
    const Record object = getFarmObjectBasedData(fid);
    switch (object.getInt("Category")) {
    case kFarmCategorySlotMachine: return CDataConfig::config()->getMachineNameWithFID(object.getInt("SubType"));
    case kFarmCategoryMachine:
        return CFarmMachineSystem::config()->getFarmMachineNameWithMachineFID(object.getInt("SubType"));
    default: return {};
    }
}

bool CFarmBuildSystem::checkOpenLevelConditionWithFarmBuildingFID(int fid) const
{
    const Record row = getFarmBuildingBasedDataWithFarmBuildingFID(fid);
    // A building without a machine row never meets the condition; reaching the unlock level
    // exactly is enough.
    return row && CGameData::data()->getLevel() >= row.getInt("UnlockLevel");
}

Record CFarmBuildSystem::getFarmBuildingSavedDataWithFarmBuildingFID(int fid)
{
    // Any other number would leave an entry in the save that no building reads.
    const int category = getFarmObjectBasedData(fid).getInt("Category");
    if (category != kFarmCategorySlotMachine && category != kFarmCategoryMachine)
        return {};
    Record entry = m_save.ensureRecord(fid);
    // The defaults fill in a new entry: the starter buildings 11 and 4 begin as built, the others
    // as wasteland, and a build time of -1 means that construction has not begun.
    entry.setDefault("buildingStatus",
                     isAmong(kStarterBuildings, fid) ? kBuildingStatusBuilt : kBuildingStatusWasteland);
    entry.setDefault("buildTime", kNever);
    entry.setDefault("isNeedPlayLevelup", 0);
    return entry;
}

Record CFarmBuildSystem::getFarmBuildingSavedDataWithSlotMachineFID(int slotFID)
{
    return getFarmBuildingSavedDataWithFarmBuildingFID(getFarmBuildingFID(kFarmCategorySlotMachine, slotFID));
}

_tFarmBuildingStatus CFarmBuildSystem::getBuildingStatusWithFarmBuildingFID(int fid)
{
    return statusOf(getFarmBuildingSavedDataWithFarmBuildingFID(fid));
}

_tFarmBuildingStatus CFarmBuildSystem::getBuildingStatusWithSlotMachineFID(int slotFID)
{
    return statusOf(getFarmBuildingSavedDataWithSlotMachineFID(slotFID));
}

int CFarmBuildSystem::getBuildTimeWithSlotMachineFID(int slotFID)
{
    return getFarmBuildingSavedDataWithSlotMachineFID(slotFID).getInt("buildTime", kNever);
}

int64_t CFarmBuildSystem::getBuildCompleteTimeWithFarmBuildingFID(int fid)
{
    // Only meaningful once construction has begun: before that the start is -1 and the sum is no
    // real time. A start of 1000 with a BuildTime of 600 gives 1600.
    const int64_t start = getFarmBuildingSavedDataWithFarmBuildingFID(fid).getInt("buildTime", kNever);
    return start + getFarmBuildingBasedDataWithFarmBuildingFID(fid).getInt("BuildTime");
}

bool CFarmBuildSystem::setFarmBuildingStatusWithFarmBuildingFID(int fid, _tFarmBuildingStatus status)
{
    Record entry = getFarmBuildingSavedDataWithFarmBuildingFID(fid);
    if (!entry)
        return false;
    // Setting the same status again counts as success but changes nothing, so a running
    // construction keeps its start time and a customer's order is not set up anew.
    if (statusOf(entry) == status)
        return true;

    entry.setInt("buildingStatus", status);
    if (status == kBuildingStatusBuilding)
        entry.setInt("buildTime", CGameConfig::getCurrentTime());
    // The order system is given the FID from the machine's row, not the building's `fid` against
    // which the town list is checked.
    if (status == kBuildingStatusOpen && isAmong(kTownBuildings, fid))
        CFarmVilleOrderSystem::config()->initOrder(getFarmBuildingBasedDataWithFarmBuildingFID(fid).getInt("FID"));
    // Comes last, so that the status and the start time are saved together.
    CGameData::saveGameData();
    return true;
}

bool CFarmBuildSystem::setFarmBuildingStatusWithSlotMachineFID(int slotFID, _tFarmBuildingStatus status)
{
    Record entry = getFarmBuildingSavedDataWithSlotMachineFID(slotFID);
    // Changes the status alone: this way sets no start time, brings no customer and does not save
    // the game.
    entry.setInt("buildingStatus", status);
    return static_cast<bool>(entry);
}

bool CFarmBuildSystem::openFarmBuildingWithFarmBuildingFID(int fid)
{
    // Only wasteland can be opened, so a second call during construction fails and does not
    // restart the clock. The player's level is not looked at here.
    return getBuildingStatusWithFarmBuildingFID(fid) == kBuildingStatusWasteland &&
           setFarmBuildingStatusWithFarmBuildingFID(fid, kBuildingStatusBuilding);
}

bool CFarmBuildSystem::openFarmBuildingWithSlotMachineFID(int slotFID)
{
    return openFarmBuildingWithFarmBuildingFID(getFarmBuildingFID(kFarmCategorySlotMachine, slotFID));
}

// Answers slot machine FIDs, not building FIDs. By status, the saved state decides; otherwise the
// player's level alone does, whether or not the machine was ever built.
std::vector<int> CFarmBuildSystem::getAllOpenedMachineFID(bool byStatus)
{
    const int level = CGameData::data()->getLevel();
    std::vector<int> opened;
    for (const Record& object : m_objects) {
        if (object.getInt("Category") != kFarmCategorySlotMachine)
            continue;
        const int slotFID = object.getInt("SubType");
        if (byStatus ? isOpened(getBuildingStatusWithFarmBuildingFID(object.getInt("FID")))
                     : level >= CDataConfig::config()->getMachineUnlockLevelWithFID(slotFID))
            opened.push_back(slotFID);
    }
    return opened;
}

std::vector<int> CFarmBuildSystem::getAllOpenedMachiningFID(bool byStatus)
{
    // From level 0 up to the player's own, which comes to everything unlocked so far.
    return getAllOpenedMachiningFID(byStatus, 0, CGameData::data()->getLevel());
}

std::vector<int> CFarmBuildSystem::getAllOpenedMachiningFID(bool byStatus, int minLevel, int maxLevel)
{
    // Both ends of the range count, and a machine without a row is left out.
    const auto unlocksInRange = [=](int machineFID) {
        const Record row = CFarmMachineSystem::config()->getFarmMachineWithMachineFID(machineFID);
        return row && row.getInt("UnlockLevel") >= minLevel && row.getInt("UnlockLevel") <= maxLevel;
    };

    std::vector<int> opened;
    for (const Record& object : m_objects) {
        if (object.getInt("Category") != kFarmCategoryMachine)
            continue;
        const int machineFID = object.getInt("SubType");
        // Read before the choice is made, so the save entry is created even when the levels
        // decide.
        const _tFarmBuildingStatus status = getBuildingStatusWithFarmBuildingFID(object.getInt("FID"));
        if (byStatus ? isOpened(status) : unlocksInRange(machineFID))
            opened.push_back(machineFID);
    }
    return opened;
}

std::vector<int> CFarmBuildSystem::getHomeFarmProducts(bool byStatus)
{
    std::vector<int> products;
    for (const int slotFID : getAllOpenedMachineFID(byStatus)) {
        const int productFID = CDataConfig::config()->getMachineProductWithFID(slotFID, "normal");
        // Leaves out the border slot machine and machines without a normal product. Two machines
        // with the same product list it twice.
        if (slotFID != kBorderSlotMachineFID && productFID > 0)
            products.push_back(productFID);
    }
    return products;
}

bool CFarmBuildSystem::checkMachineRemoteFileIsDownloadComplete(int fid, std::string_view suffix) const
{
    const Record object = getFarmObjectBasedData(fid);
    if (!object)
        return false;

    const int subType = object.getInt("SubType");
    // Plain objects need no file, and a machine not marked as remote counts as complete without a
    // look at the disk.
    switch (object.getInt("Category")) {
    case kFarmCategoryPlain: return true;
    case kFarmCategorySlotMachine:
        return !CDataConfig::config()->getMachineRemoteWithFID(subType) ||
               CGameConfig::isDownloadFileExists(suffix.empty()
                                                     ? fmt::format("room_{}_ani.pvr.ccz", subType)
                                                     : fmt::format("farm_slotsmachine_{}{}.pvr.ccz", subType, suffix));
    case kFarmCategoryMachine:
        return !getFarmBuildingBasedDataWithFarmBuildingFID(fid).getBool("Remote") ||
               CGameConfig::isDownloadFileExists(fmt::format("farm_processmachine_ani_{}{}.pvr.ccz", subType, suffix));
    default: return false;
    }
}

std::string CFarmBuildSystem::getMachineRemoteFileIDWithFID(int fid, bool) const
{
    return getFarmBuildingBasedDataWithFarmBuildingFID(fid).getString("RemoteFileID");
}

// Here `fid` is handed straight to the machine lookups, with no translation through the farm
// table, so it is the machine's own FID.
int CFarmBuildSystem::getStarLevel(int category, int fid) const
{
    switch (category) {
    case kFarmCategorySlotMachine: return CGameData::data()->getMachineStarLevelWithFID(fid);
    case kFarmCategoryMachine: return CFarmMachineSystem::config()->getMachineStarLevel(fid);
    default: return 0;
    }
}

bool CFarmBuildSystem::getIsNeedPlayStarLevelLevelup(int fid)
{
    return getFarmBuildingSavedDataWithFarmBuildingFID(fid).getBool("isNeedPlayLevelup");
}

void CFarmBuildSystem::setIsNeedPlayStarLevelLevelup(int fid, bool needed)
{
    // Changes the entry only; the game is not saved here.
    getFarmBuildingSavedDataWithFarmBuildingFID(fid).setBool("isNeedPlayLevelup", needed);
}

void CFarmBuildSystem::addNotificationWithBody(int category, std::string_view body, std::string_view action,
                                               std::string_view sound)
{
    // One time is taken for the whole loop, so that the delays are all measured from the same
    // moment.
    const int now = CGameConfig::getCurrentTime();
    for (const Record& object : m_objects) {
        const int fid = object.getInt("FID");
        if (object.getInt("Category") != category ||
            getBuildingStatusWithFarmBuildingFID(fid) != kBuildingStatusBuilding)
            continue;
        // A construction begun at 1000 that takes 600 has 400 left at 1200. One whose time has run
        // out but whose status has not moved on gets no notification.
        if (const int64_t remaining = getBuildCompleteTimeWithFarmBuildingFID(fid) - now; remaining > 0)
            CGameConfig::addNotificationWithBody(body, action, sound, remaining);
    }
}
