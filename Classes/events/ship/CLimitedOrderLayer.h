#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/ProductBoard.h"
#include "events/ship/ShipOrder.h"
#include "farm/products/CProductNode.h"
#include "ui/OpenInstance.h"

class CFarmMachineBar;
class CFarmMachineItemCell;
class MyControlStepper;

/// The ship's cargo hold on the order board: the good asked for and how many units go aboard.
class CLimitedOrderItemNode : public ProductBoxNode {
public:
    static CLimitedOrderItemNode* create() { return engine::create<CLimitedOrderItemNode>(); }

    CLimitedOrderItemNode() : ProductBoxNode(0.52f, 6, 70.0f) {}
};

/// The week's ship order: load it from the warehouse in parts, finish it with gems, or buy another. Each delivery
/// pays prize-wheel tickets. The board shows the order it read last; one that the week's end, a purchase or another
/// save has replaced takes no goods and no gems, and the board shows the current one instead.
class CLimitedOrderLayer : public ProductBoard, public OpenInstance<CLimitedOrderLayer> {
public:
    /// The live board, or a new one on the running scene; with the week's orders all done, the waiting popup instead.
    static CLimitedOrderLayer* popLayer();
    static CLimitedOrderLayer* create() { return engine::create<CLimitedOrderLayer>(); }

    CLimitedOrderLayer();
    ~CLimitedOrderLayer() override;

    virtual ShipOrder getOrderDict() const { return m_order; }
    virtual void setOrderDict(const ShipOrder& order) { m_order = order; }

    void updateLayer();

    MyControlStepper* getStepper() const { return m_stepper; }
    CLimitedOrderItemNode* getItemNode() const { return m_itemNode; }

    void onClose();
    void onSubmit();
    void onComplete();
    void onRefresh();
    void onOpenWheel();
    void onClickBox();
    void onRefreshOrders();

private:
    void bind(engine::SceneBindings& scene) override;
    ProductBoxNode* box() const override { return m_itemNode; }
    void initLayer();
    void updateRemainTime(float seconds = 0);
    void updateBonus();
    void changeResNum();
    /// False, after a refresh, when the order shown is no longer the week's current one.
    bool checkCurrentOrder();
    void completeOrder();
    void refreshOrder();
    void addProduct(int fid) override;

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnSubmit;
    engine::Ref<engine::MenuItem> m_btnBox;
    engine::Ref<engine::MenuItem> m_btnComplete;
    engine::Ref<engine::MenuItem> m_btnOpenWheel;
    engine::Ref<engine::MenuItem> m_btnRefresh;
    engine::Ref<engine::Sprite> m_progressBG;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Label> m_labelRemainTimeTitle;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::Label> m_labelRemainNum;
    engine::Ref<engine::Label> m_labelCompleteNeedGems;
    engine::Ref<engine::ControlButton> m_btnRefreshOrders;
    engine::Ref<engine::Sprite> m_spriteBonus;

    engine::Ref<CLimitedOrderItemNode> m_itemNode;
    engine::Ref<MyControlStepper> m_stepper;
    engine::Ref<engine::ProgressTimer> m_progress;
    ShipOrder m_order;
};
