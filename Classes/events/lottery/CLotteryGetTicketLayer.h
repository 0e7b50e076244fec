#pragma once

#include "engine/widgets/Label.h"
#include "events/StandBoard.h"
#include "events/lottery/CLotteryRequests.h"
#include "farm/products/CProductNode.h"
#include "ui/OpenInstance.h"

class CFarmMachineBar;
class CFarmMachineItemCell;

/// The big product cell in the ticket screen's box: the product to hand in and how many units.
class CLotteryGetTicketItemNode : public ProductBoxNode {
public:
    static CLotteryGetTicketItemNode* create() { return engine::create<CLotteryGetTicketItemNode>(); }

    CLotteryGetTicketItemNode() : ProductBoxNode(0.6f, 6, 70.0f) {}
};

/// The prize lottery's stand: goods handed in earn score, every 5000 points a ticket for the prize wheel. It offers
/// the running collection event's goods beside the one the stand asks for, and opens the wheel and the won prizes.
class CLotteryGetTicketLayer : public StandBoard,
                               public CLotteryRequests::Listener,
                               public OpenInstance<CLotteryGetTicketLayer> {
public:
    /// The open screen, or a new one on the running scene.
    static CLotteryGetTicketLayer* popLayer();
    static CLotteryGetTicketLayer* create() { return engine::create<CLotteryGetTicketLayer>(); }

    CLotteryGetTicketLayer();
    ~CLotteryGetTicketLayer() override;

    void updateLayer();

    void onClose() override { hide(); }
    void onContribute() override;
    void onClickBox() override;
    void openGame();
    void openBouns();

    int getSelectedProduct() const { return m_selectedFID; }
    CLotteryGetTicketItemNode* getItemNode() const { return m_itemNode; }

private:
    void bind(engine::SceneBindings& scene) override;
    ProductBoxNode* box() const override { return m_itemNode; }
    void initLayer();
    void updateRemainTime(float seconds = 0);
    void changeResNum() override;
    void addProduct(int fid) override;
    void hide();

    /// A draw answered after the wheel closed has spent a ticket.
    void onDrawn(std::optional<int> level) override;

    engine::Ref<engine::Label> m_labelScore;
    engine::Ref<engine::Label> m_labelTickets;
    engine::Ref<engine::Label> m_labelRemainNum;

    int m_selectedFID = -1;
    engine::Ref<CLotteryGetTicketItemNode> m_itemNode;
};
