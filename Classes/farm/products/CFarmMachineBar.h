#pragma once

#include "farm/products/CProductNode.h"

/// What a product bar serves, and so which of its products may be dragged and which counts it shows.
enum _tFarmItemCellType : int {
    kFarmItemCellMachine = 1, ///< Any unlocked product, no count.
    kFarmItemCellEvent = 2,   ///< Unlocked products that the warehouse holds, with their count.
    kFarmItemCellTown = 3,    ///< Any unlocked product, with held / needed.
};

/// One product of a bar. Its owner drives it: hit tests, tips and drags.
class CFarmMachineItemCell : public CProductNode {
public:
    /// `info` holds "fid" and, for a town bar, "num": the units needed.
    static CFarmMachineItemCell* create(int kind, const Record& info);

    CFarmMachineItemCell(int kind, const Record& info);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    int getProductFID() const;
    bool isCollision(engine::Vec2 worldPoint) const;
    void updateForDrag(bool dragging);

    bool getIsCanUse() const { return m_canUse; }
    void setIsCanUse(bool canUse) { m_canUse = canUse; }
    const Record& getProductInfo() const { return m_info; }
    void setProductInfo(const Record& info) { m_info = info; }
    engine::Vec2 getInitPos() const { return m_initPos; }
    void setInitPos(engine::Vec2 position) { m_initPos = position; }
    bool isUnlocked() const { return m_unlocked; }
    bool hasArrow() const { return m_arrow != nullptr; }
    int getWarehouseCount() const { return m_warehouseCount; }

private:
    void showItemNum();

    bool m_canUse = false;
    Record m_info;
    engine::Vec2 m_initPos;
    int m_kind;
    engine::Ref<engine::Sprite> m_arrow;
    int m_warehouseCount = 0;
    bool m_unlocked = false;
};

/// A column, or two, of product cells on a wooden bar. The owner handles the touches and what a drop means.
class CFarmMachineBar : public engine::Node {
public:
    static CFarmMachineBar* create(const std::vector<Record>& products, int kind);

    /// A bar of plain product FIDs.
    static CFarmMachineBar* create(const std::vector<int>& productFIDs, int kind);

    CFarmMachineBar(const std::vector<Record>& products, int kind);

    engine::Size getContentSize() const override { return m_size; }
    engine::Vec2 getAnchorPoint() const override { return m_anchor; }

    CFarmMachineItemCell* isCollisionItemCell(engine::Vec2 worldPoint) const;
    std::vector<CFarmMachineItemCell*> getOtherItemCells(const CFarmMachineItemCell* cell) const;
    const std::vector<engine::Ref<CFarmMachineItemCell>>& getItemCells() const { return m_cells; }
    void setDoubleArrowIsShow(bool show);
    void resetAllItemCells();

    /// Moves the bar, already placed in its parent, by as little as needed to keep it `margin` inside the window.
    void keepInWindow(float margin);

private:
    engine::Size m_size;
    engine::Vec2 m_anchor;
    std::vector<engine::Ref<CFarmMachineItemCell>> m_cells;
    engine::Ref<engine::Sprite> m_doubleArrow;
};
