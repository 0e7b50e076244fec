#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/ProductBoard.h"
#include "events/lottery/CLotteryRequests.h"
#include "farm/products/CProductNode.h"
#include "ui/OpenInstance.h"

class CFarmMachineBar;
class CFarmMachineItemCell;
class MyControlStepper;

/// The big product cell in the ticket screen's box: the product to hand in and how many units.
class CLotteryGetTicketItemNode : public ProductBoxNode {
public:
    static CLotteryGetTicketItemNode* create() { return engine::create<CLotteryGetTicketItemNode>(); }

    CLotteryGetTicketItemNode() : ProductBoxNode(0.6f, 6, 70.0f) {}
};

/// The prize lottery's stand: goods handed in earn score, every 5000 points a ticket for the prize wheel. It offers
/// the running collection event's goods beside the one the stand asks for, and opens the wheel and the won prizes.
class CLotteryGetTicketLayer : public ProductBoard,
                               public CLotteryRequests::Listener,
                               public OpenInstance<CLotteryGetTicketLayer> {
public:
    /// The open screen, or a new one on the running scene.
    static CLotteryGetTicketLayer* popLayer();
    static CLotteryGetTicketLayer* create() { return engine::create<CLotteryGetTicketLayer>(); }

    CLotteryGetTicketLayer();
    ~CLotteryGetTicketLayer() override;

    void updateLayer();

    void onClose() { hide(); }
    void onContribute();
    void onClickBox();
    void openGame();
    void openBouns();

    int getSelectedProduct() const { return m_selectedFID; }
    MyControlStepper* getStepper() const { return m_stepper; }
    CLotteryGetTicketItemNode* getItemNode() const { return m_itemNode; }
    engine::ProgressTimer* getProgress() const { return m_progress; }
    engine::MenuItem* getContributeButton() const { return m_btnContribute; }

private:
    void bind(engine::SceneBindings& scene) override;
    ProductBoxNode* box() const override { return m_itemNode; }
    void initLayer();
    void updateRemainTime(float seconds = 0);
    void changeResNum();
    void addProduct(int fid) override;
    void hide();

    /// A draw answered after the wheel closed has spent a ticket.
    void onDrawn(std::optional<int> level) override;

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnContribute;
    engine::Ref<engine::MenuItem> m_btnBox;
    engine::Ref<engine::Sprite> m_progressBG;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Sprite> m_progressIconBG;
    engine::Ref<engine::Sprite> m_spriteProgressIcon;
    engine::Ref<engine::Sprite> m_spritePlate;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::Label> m_labelTitle;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Label> m_bmLabelDesc;
    engine::Ref<engine::Sprite> m_spriteActivityIcon;
    engine::Ref<engine::Label> m_labelScore;
    engine::Ref<engine::Label> m_labelTickets;
    engine::Ref<engine::Label> m_labelRemainNum;

    int m_selectedFID = -1;
    engine::Ref<CLotteryGetTicketItemNode> m_itemNode;
    engine::Ref<MyControlStepper> m_stepper;
    engine::Ref<engine::ProgressTimer> m_progress;
};
