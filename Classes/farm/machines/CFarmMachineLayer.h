#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/products/ProductDrag.h"
#include "ui/OpenInstance.h"

#include <optional>

class CFarmMachine;
class CFarmMachineBar;
class CFarmMachineItemCell;
class CProductMakeTip;

/// What a cell of a machine's queue stands for.
enum _FarmMachineProcessedCellStatus : int {
    kProcessedCellWorking = 0,  ///< The product in work.
    kProcessedCellWaiting = 1,  ///< A place further back.
    kProcessedCellIncrease = 2, ///< The button that buys one more place.
};

/// One cell of a machine's queue. It keeps only which place it shows; what is there is asked for at each use.
class CFarmMachineProcessedCell : public engine::Node {
public:
    static CFarmMachineProcessedCell* create(int machineFID, int kind, std::optional<QueuedProduct> entry)
    {
        return engine::create<CFarmMachineProcessedCell>(machineFID, kind, entry);
    }

    CFarmMachineProcessedCell(int machineFID, int kind, std::optional<QueuedProduct> entry);

    engine::Size getContentSize() const override;

    int getKind() const { return m_kind; }
    const std::optional<QueuedProduct>& getEntry() const { return m_entry; }
    void updateRemainTime();
    bool isComplete() const;
    bool isCollision(engine::Vec2 worldPoint) const;

    void onIncrease();
    void onSpeedup();

private:
    std::optional<QueuedProduct> currentEntry() const;

    int m_machineFID;
    int m_kind;
    std::optional<QueuedProduct> m_entry;
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::MenuItem> m_button;
    engine::Ref<engine::Label> m_labelTime;
    engine::Ref<engine::Label> m_labelSpeedupPrice;
    engine::Ref<engine::Label> m_labelPlacePrice;
};

/// The panel beside a processing machine: its products, to be dragged onto the machine or its queue, the queue
/// itself, and its mastery stars. It lets touches through to the map.
class CFarmMachineLayer : public engine::Layer, public OpenInstance<CFarmMachineLayer> {
public:
    static constexpr int kStarTag = 11111;

    static CFarmMachineLayer* create(CFarmMachine* machine, engine::Vec2 point)
    {
        return engine::create<CFarmMachineLayer>(machine, point);
    }

    CFarmMachineLayer(CFarmMachine* machine, engine::Vec2 point);
    ~CFarmMachineLayer() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    /// The machine's record, as the save now holds it.
    Record getFarmMachineSaveData() const;
    CFarmMachine* getFarmMachine() const { return m_machine; }
    int getMachineFID() const { return m_machineFID; }
    CFarmMachineBar* getBar() const { return m_bar; }
    const std::vector<engine::Ref<CFarmMachineProcessedCell>>& getCells() const { return m_cells; }

    void updateMachineCells();
    void updateRemainTime();
    void updateStarLevel(const engine::Value& machineFID);
    void popStarLevelLayer();

    void addProduct(int productFID);
    void addProductUseGems();
    void onAddProductComplete(int productFID);

    engine::Rect getRangeRect() const;
    /// Moves the panel beside the machine, inside the window, and answers where the machine must now appear.
    engine::Vec2 revisePos();
    CFarmMachineProcessedCell* isCollisionProcessedCell(engine::Vec2 worldPoint) const;
    void cleanupForFarmMap();

    /// A paid action locks the panel's purchases for a moment, so that a second tap cannot pay again.
    bool takePurchaseTurn();

protected:
    void onEnter() override;

private:
    void initLayer();
    void initCanMachineCells();
    bool isOverMachine(engine::Vec2 worldPoint) const;
    void refreshMachine();
    void alert(std::string_view text) const;
    void endDrag();

    CFarmMachine* m_machine;
    int m_machineFID = -1;
    engine::Vec2 m_machinePoint;
    engine::Ref<CFarmMachineBar> m_bar;
    std::vector<engine::Ref<CFarmMachineProcessedCell>> m_cells;
    engine::Weak<CFarmMachineItemCell> m_touchedCell;
    ProductCellDrag m_drag;
    engine::Weak<CProductMakeTip> m_makeTip;
    int m_pendingProduct = -1;
    std::vector<int> m_pendingIngredients;
    std::vector<int> m_pendingMissing;
    bool m_built = false;
    bool m_purchaseLocked = false;
};
