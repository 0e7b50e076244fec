#pragma once

#include "core/Record.h"

/// How far a building has come; the numbers are those of the save.
enum _tFarmBuildingStatus : int {
    kBuildingStatusNone = -1, ///< There is no such building.
    kBuildingStatusWasteland = 0,
    kBuildingStatusBuilding = 1,
    kBuildingStatusBuilt = 2,
    kBuildingStatusOpen = 3,
};

/// The "Category" of a farm object. A building's "SubType" is the FID of the slot machine or machine that it houses.
enum tFarmCategory { kFarmCategoryPlain = 0, kFarmCategorySlotMachine = 1, kFarmCategoryMachine = 2 };

/// Orders treat this slot machine's product as the town's, whichever world its row names.
constexpr int kBorderSlotMachineFID = 20;

/// The construction state of the slot-machine buildings and processing machines, kept in "farmBuildData".
class CFarmBuildSystem {
public:
    static CFarmBuildSystem* config();
    CFarmBuildSystem();

    void setSavedDict(Record save) { setFarmBuildSavedDict(std::move(save)); }
    Record getFarmBuildSavedDict() const { return m_save; }
    void setFarmBuildSavedDict(Record save) { m_save = std::move(save); }

    const std::vector<Record>& getFarmObjectArray() const { return m_objects; }
    void setFarmObjectArray(std::vector<Record> rows) { m_objects = std::move(rows); }
    Record getFarmObjectBasedData(int type) const;

    /// -1 when no building houses it.
    int getFarmBuildingFID(int category, int subType) const;

    /// The row of the slot machine or machine in the building: its price, build time and unlock level.
    Record getFarmBuildingBasedDataWithFarmBuildingFID(int fid) const;
    std::string getFarmBuildingNameWithFarmBuildingFID(int fid) const;
    bool checkOpenLevelConditionWithFarmBuildingFID(int fid) const;

    /// The building's entry in the save, which the first question about it creates; none for a number that is no
    /// slot-machine building or processing machine.
    Record getFarmBuildingSavedDataWithFarmBuildingFID(int fid);
    Record getFarmBuildingSavedDataWithSlotMachineFID(int slotFID);

    _tFarmBuildingStatus getBuildingStatusWithFarmBuildingFID(int fid);
    _tFarmBuildingStatus getBuildingStatusWithSlotMachineFID(int slotFID);

    /// When construction began; -1 if it never did.
    int getBuildTimeWithSlotMachineFID(int slotFID);
    int64_t getBuildCompleteTimeWithFarmBuildingFID(int fid);

    /// A change stamps the start of construction or starts a town building's order, and saves.
    bool setFarmBuildingStatusWithFarmBuildingFID(int fid, _tFarmBuildingStatus status);

    /// Writes the status and does nothing else.
    bool setFarmBuildingStatusWithSlotMachineFID(int slotFID, _tFarmBuildingStatus status);

    /// Starts construction on wasteland. The caller takes the price.
    bool openFarmBuildingWithFarmBuildingFID(int fid);
    bool openFarmBuildingWithSlotMachineFID(int slotFID);

    /// The FIDs of the slot machines whose construction has begun or, without `byStatus`, that the level unlocks.
    std::vector<int> getAllOpenedMachineFID(bool byStatus);

    /// The same for processing machines; both levels are included.
    std::vector<int> getAllOpenedMachiningFID(bool byStatus);
    std::vector<int> getAllOpenedMachiningFID(bool byStatus, int minLevel, int maxLevel);

    /// The raw products that the opened slot machines of the home farm give, one for each machine.
    std::vector<int> getHomeFarmProducts(bool byStatus);

    /// Whether the building's art is at hand, because it is packaged or has been downloaded.
    bool checkMachineRemoteFileIsDownloadComplete(int fid, std::string_view suffix) const;
    std::string getMachineRemoteFileIDWithFID(int fid, bool = false) const;

    /// `fid` is that of the slot machine or machine, not of its building.
    int getStarLevel(int category, int fid) const;

    /// Whether the map has yet to celebrate the building's newest star.
    bool getIsNeedPlayStarLevelLevelup(int fid);
    void setIsNeedPlayStarLevelLevelup(int fid, bool needed);

    void addNotificationWithBody(int category, std::string_view body, std::string_view action, std::string_view sound);

private:
    std::vector<Record> m_objects;
    Record m_save;
};
