#pragma once

#include "core/Record.h"

#include <limits>

/// One product in a machine's queue, as it was when asked for. Ask again after anything may have changed the queue.
struct QueuedProduct {
    enum class Status { Unscheduled = -1, Running = 0, Waiting = 2, Finished = 3 };

    int place = -1; ///< In the whole queue, finished products included.
    int productFID = -1;
    bool isCompleted = false;
    int64_t completeTime = -1;
};

/// The processing machines: their queues, the clock that works them off and the stars they earn by working. The state
/// is kept in "machiningData"; only buying a star saves.
class CFarmMachineSystem {
public:
    static constexpr int kMaxStarLevel = 3;

    /// The time to a star that does not exist, and the price of a speed-up when nothing runs.
    static constexpr int kUnreachable = std::numeric_limits<int>::max();

    // Posted by every tick of the clock, in this order.
    static constexpr std::string_view kRemainTimeNotification = "UpdateProcessMachineProductRemainTime";
    static constexpr std::string_view kCompletedNotification = "UpdateProcessMachineCompletedProduct";

    /// Posted with the machine's FID when a finished product earns it a star.
    static constexpr std::string_view kStarNotification = "ProcessMachineStarLevelUpgrade";

    static CFarmMachineSystem* config();
    CFarmMachineSystem();

    /// Takes the save and gives every machine that lacks one an empty record.
    void setSavedDict(Record save);
    Record getFarmMachineSavedDict() const { return m_save; }
    void setFarmMachineSavedDict(Record save) { m_save = std::move(save); }
    Record getFarmMachineSaveDataWithMachineFID(int machineFID) const;
    Record getFarmMachineSavedDataWithFarmBuildingFID(int buildingFID) const;

    // What the machines make. A search that finds nothing answers -1.
    const std::vector<Record>& getFarmMachineArray() const { return m_machines; }
    void setFarmMachineArray(std::vector<Record> rows) { m_machines = std::move(rows); }
    Record getFarmMachineWithMachineFID(int machineFID) const;
    std::string getFarmMachineNameWithMachineFID(int machineFID) const;
    std::vector<int> getProductFIDsWithMachineFID(int machineFID) const;
    int getMachineFIDWithProductFID(int productFID) const;
    int getUnlockMachineWithLevel(int level) const;
    int getUnlockMachineProductWithLevel(int level) const;

    /// The units that one finished product delivers.
    int getProductNum(int productFID) const;

    /// In seconds, shortened by the stars of the machine that makes it.
    int getProductProcessTime(int productFID) const;

    /// The products for the picker: the unlocked ones, and the first locked one as a promise.
    std::vector<int> getActivatedProductArrayWithMachineFID(int machineFID) const;

    /// The products that unlock from `minLevel` up to, but not at, `maxLevel` or the player's level.
    std::vector<int> getUnlockedProductFIDArrayWithMachineFID(int machineFID, int minLevel, int maxLevel) const;
    std::vector<int> getUnlockedProductFIDArrayWithMachineFID(int machineFID) const;

    /// The rows of the products for which the player, or one of that level, has all the buildings.
    std::vector<Record> getCanProcessedProductArray() const;
    std::vector<Record> getCanProcessedProductArray(int level) const;

    // The queues.
    std::vector<QueuedProduct> getProductsWithMachineFID(int machineFID, bool finished) const;
    QueuedProduct::Status getProductStatus(const QueuedProduct& product, int64_t now) const;

    /// The caller checks for room and takes the ingredients.
    bool addProductDataWithMachineFID(int machineFID, int productFID);
    void refreshProcessingProductsCompleteTime(int machineFID);

    /// Finishes the product now, if it is running.
    void completeProduct(int machineFID, const QueuedProduct& product);
    int getSpeedupProductNeedGemsWithMachineFID(int machineFID) const;

    /// Takes the first finished product out and answers its FID, or -1. The caller stores it.
    int removeCompletedProductWithMachineFID(int machineFID);

    // A queue's places bound its unfinished products.
    int getSiteNumWithMachineFID(int machineFID) const;
    bool isHasRemainSiteWithMachineFID(int machineFID) const;
    bool addSiteNumWithMachineFID(int machineFID);

    /// The price of one more place; -1 when there is none to buy.
    int getIncreaseNeedGemsWithMachineFID(int machineFID) const;

    // Stars are earned by seconds of work.
    int getMachineProcessTime(int machineFID) const;
    int getMachineStarLevel(int machineFID) const;
    int getMachineStarLevelNeedProcessTime(int machineFID, int star) const;

    /// The seconds between the star before and this one.
    int getMachineStarLevelLevelupNeedProcessTime(int machineFID, int star) const;
    bool hasNextStarLevel(int machineFID) const;

    /// Grants the next star, if there is one, and saves.
    void upMachineStarLevel(int machineFID);

    // The clock.
    void scheduleForCompleteProducts();
    void updateForCompletedProducts();

    /// How many products the clock has finished since the player last left the farm.
    int getAddedCompletedProducts() const { return m_addedCompletedProducts; }
    void setAddedCompletedProducts(int count) { m_addedCompletedProducts = count; }
    void resetAddedCompletedProducts() { m_addedCompletedProducts = 0; }

    void addNotificationWithBody(std::string_view body, std::string_view action, std::string_view sound) const;

private:
    engine::Array* getQueue(int machineFID) const;
    Record getQueueEntry(int machineFID, int place) const;
    bool hasDueProduct(const engine::Array* queue, int64_t now) const;
    void completeDueProducts(int machineFID, int64_t now);
    std::vector<int> getStarThresholds(int machineFID) const;

    std::vector<Record> m_machines;
    Record m_save;
    int m_addedCompletedProducts = 0;
    std::vector<int> m_dueMachines; ///< Kept from tick to tick, so that a tick that finishes nothing allocates nothing.
};
