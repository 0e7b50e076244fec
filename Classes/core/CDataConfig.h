#pragma once

#include "core/GameTypes.h"
#include "core/KeyedTable.h"

/// The core design tables, read once at launch. A missing row or column answers 0, nothing or the empty text, unless
/// the getter says otherwise.
class CDataConfig {
public:
    using Rows = std::vector<Record>;

    static CDataConfig* config();

    // Products

    Record getProductDataWithFID(int fid) const { return m_products.getRow(fid); }
    std::string getProductProperty(int fid, std::string_view column) const;
    std::string getProductNameWithFID(int fid) const;
    int getProductPriceValueWithFID(int fid) const;
    int getProductPriceGemsWithFID(int fid, int count = 1) const;

    /// Seconds in its machine, at that machine's star level.
    int getProductGrowTimeWithFID(int fid) const;

    /// A recipe's ingredients, and how many of each.
    std::vector<int> getProductMachinProductWithFID(int fid) const;
    std::vector<int> getProductMachinProductNumWithFID(int fid) const;

    /// The slot machines and the processing machines that a product needs.
    std::vector<int> getProductNeedMachineWithFID(int fid) const;
    std::vector<int> getProductNeedMachiningWithFID(int fid) const;

    /// All that are unlocked at the level.
    std::vector<int> getProductFIDWithUnlockLevel(int level) const;

    /// Sorted by their unlock level; rows of one level keep the table's order.
    Rows getSortedProductDataArrayWithProductType(int type, int sort, int maxLevel) const;

    // The warehouse and orders

    Record getWarehouseDataWithLevel(int level) const { return m_warehouse.getRow(level); }
    int getWarehouseCapacityWithLevel(int level) const;
    int getWarehouseMaxLevel() const { return m_warehouse.size(); }
    int getWarehouseLevelUpNeedProductNum(int level, int toolFID) const;

    /// The last row serves all higher levels.
    int getOrderCapacityWithLevel(int level) const;
    int getSubOrderNumWithLevel(int level) const;

    // Slot machines

    Record getMachineDataWithFID(int fid) const { return m_machines.getRow(fid); }
    bool checkHasMachineDataWithFID(int fid) const { return static_cast<bool>(m_machines.getRow(fid)); }
    Record getMachinePayoutDataWithFID(int fid) const { return m_payouts.getRow(fid); }
    Rows getAchievementWithMachineFID(int fid) const;

    /// The machine that exactly this level unlocks, or -1.
    int getUnlockMachineWithLevel(int level) const;

    /// -1 without a row.
    int getMachineUnlockLevelWithFID(int fid) const;

    /// "normal" or "ville"; "null" without a row.
    std::string getMachineBelongedFarmMapTypeWithFID(int fid) const;

    /// 0 unless `mapType` is the machine's own or "all".
    int getMachineProductWithFID(int fid, std::string_view mapType) const;

    std::string getMachineNameWithFID(int fid) const;
    int getMachineBuildCoinsWithFID(int fid) const;
    int getMachineBuildTimeWithFID(int fid) const;
    int getMachineTypeWithFID(int fid) const;
    int getMachineSmallGameWithFID(int fid) const;
    bool getMachineRemoteWithFID(int fid) const;
    std::string getMachineRemoteFileIDWithFID(int fid) const;

    /// The machines of a world's lobby, in the order of its tiles.
    std::vector<int> getOpenMachineFIDs(int worldType) const;

    // Tables that their own systems read whole

    Record getFarmObjectData(int type) const;
    const Rows& getFarmObjectArray() const { return m_farmObjects; }
    const Rows& getGuessWhereIsArray() const { return m_guessWhereIs; }
    const Rows& getFarmMachineArray() const { return m_farmMachines; }
    const Rows& getGameGuideArray() const { return m_gameGuide; }
    const Rows& getVipInfoArray() const { return m_vip; }
    const Record& getDailyLoginInfoDic() const { return m_dailyLogin; }
    const Record& getIapWheelInfoDic() const { return m_iapWheel; }

    void setFarmObjectArray(Rows rows) { m_farmObjects = std::move(rows); }
    void setGuessWhereIsArray(Rows rows) { m_guessWhereIs = std::move(rows); }
    void setFarmMachineArray(Rows rows) { m_farmMachines = std::move(rows); }
    void setGameGuideArray(Rows rows) { m_gameGuide = std::move(rows); }
    void setVipInfoArray(Rows rows) { m_vip = std::move(rows); }
    void setDailyLoginInfoDic(Record table) { m_dailyLogin = std::move(table); }
    void setIapWheelInfoDic(Record table) { m_iapWheel = std::move(table); }

    // Picture names

    static std::string getProductIconNameWithFID(int fid);
    static std::string getMachineIconNameWithFID(int fid);

    /// The large and the small icon of a `tGameResType` or a product.
    static std::string getResImgNameWithType(int code);
    static std::string getResSmallImgNameWithType(int code);

private:
    CDataConfig();

    KeyedTable m_products;
    KeyedTable m_orders;
    KeyedTable m_machines;
    KeyedTable m_warehouse;
    Rows m_achievements;
    Rows m_farmObjects;
    Rows m_guessWhereIs;
    Rows m_farmMachines;
    Rows m_gameGuide;
    Rows m_vip;
    Record m_dailyLogin;
    Record m_iapWheel;
    KeyedTable m_payouts;
    Rows m_homeLobby;
    Rows m_townLobby;
};
