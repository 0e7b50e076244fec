#pragma once

#include "core/Record.h"

/// Shows how full the warehouse is, as the slot screen's warehouse button does.
class WarehouseDisplay {
public:
    virtual void onUpdate(bool pulse) = 0;

protected:
    ~WarehouseDisplay() = default;
};

/// The one store of raw products, goods and tools, kept in "warehouseData". It never saves; its callers do.
class CWarehouseSystem {
public:
    /// One of the three tools that an upgrade consumes.
    struct ToolCost {
        int productFID;
        int count;
    };

    static CWarehouseSystem* config();

    void setWarehouseDict(Record save);
    void resetWarehouseInfo();

    int getResNumWithFID(int fid) const;
    bool hasResWithFID(int fid, int amount) const { return getResNumWithFID(fid) >= amount; }

    /// With `checkFull`, a warehouse that is full already refuses. One that is not takes the whole amount.
    bool addResWithFID(int fid, int amount, bool checkFull, bool refreshNode);

    /// With `mustHave` it removes all or nothing; without, as much as there is.
    bool delectResWithFID(int fid, int amount, bool mustHave);

    /// The FIDs of what is held, most units first.
    std::vector<int> getSortKeyResArray() const;

    int getCapacity() const { return m_capacity; }
    int getTotalResNum() const;
    bool isFull() const { return m_total >= m_capacity; }

    /// How full it is, from 0 to 100. A level without a capacity counts as full, as `isFull` says.
    float getFillPercent() const;

    int getWareHouseLevel() const { return m_level; }
    bool isMaxLevel() const;

    /// Nothing at the top level.
    Record getCurrentLevelData() const;
    std::vector<ToolCost> getLevelUpTools() const;
    int getNextLevelCapacity() const;
    bool canLevelUp() const;
    void levelUp();

    void setWarehouseNode(WarehouseDisplay* node) { m_node = node; }
    void freshShow_WarehouseNode();

private:
    void setResNum(int fid, int64_t count);

    Record m_save;
    Record m_products;
    int m_level = 0;
    int m_capacity = 0;
    int64_t m_total = 0;
    engine::Weak<WarehouseDisplay> m_node;
    bool m_fullReported = false;
};
