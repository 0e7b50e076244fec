/*
 * Declares the plane's order board and the pieces it is built of: order cells, gifts, the
 * stretches of line between cells, and a help layer. A cell carries one PlaneOrder, while the gift
 * tiers are a type of CAdvancedLimitedOrderSystem. The board holds its pieces through Ref, and a
 * stretch of line holds the two cells it joins, so a cell can outlive its place in the board's
 * list. A static pointer gives other code access to the board, and it must be checked for null.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/plane/PlaneOrder.h"
#include "ui/popups/ScaleInLayer.h"
#include "ui/popups/TouchBlockLayer.h"

#include <vector>

/// One order of the plane's board.
class CAdvancedLimitedOrderNode : public engine::Node, public engine::SceneOwner {
public:
    // The grid position is given once, at creation, and has no setter. The order can be replaced
    // later.
    static CAdvancedLimitedOrderNode* create(engine::Vec2 gridPos)
    {
        return engine::create<CAdvancedLimitedOrderNode>(gridPos);
    }

    explicit CAdvancedLimitedOrderNode(engine::Vec2 gridPos);

    virtual PlaneOrder getNodeData() const { return m_order; }
    // Stores the order and does nothing else: the sprites and the number label keep what they
    // showed before.
    virtual void setNodeData(const PlaneOrder& order) { m_order = order; }
    virtual engine::Vec2 getGridPos() const { return m_gridPos; }
    virtual engine::MenuItem* getm_btnClickNode() const { return m_btnClickNode; }

    void updateNode(const PlaneOrder& order);
    void setIsSelected(bool selected);
    // The sprite's visibility is the record of the selection, with no separate flag to keep in
    // step. The call reads through m_spriteSelected, so the scene must be bound first.
    bool isSelected() const { return m_spriteSelected->isVisible(); }
    void onClickNode();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Vec2 m_gridPos;
    PlaneOrder m_order;
    engine::Ref<engine::Sprite> m_spriteSelected;
    engine::Ref<engine::Sprite> m_spriteProduct;
    engine::Ref<engine::Label> m_labelProductNum;
    engine::Ref<engine::MenuItem> m_btnClickNode;
    engine::Ref<engine::Sprite> m_spriteClosed;
    engine::Ref<engine::Sprite> m_spriteComplete;
};

/// A gift over the bar of completed lines, opened by so many lines.
class CAdvancedLimitedOrderRewardNode : public engine::Node, public engine::SceneOwner {
public:
    using Tier = CAdvancedLimitedOrderSystem::GiftTier;

    static CAdvancedLimitedOrderRewardNode* create(const Tier& tier)
    {
        return engine::create<CAdvancedLimitedOrderRewardNode>(tier);
    }

    explicit CAdvancedLimitedOrderRewardNode(const Tier& tier);

    // Returns a copy, so changing the result leaves this gift's own tier as it was. A tier such as
    // {3, 0.2f} stands for three completed lines and a reward ratio of 0.2.
    virtual Tier getRewardData() const { return m_tier; }

    void updateNode(bool animate);
    bool isOpened() const { return m_opened; }

private:
    void bind(engine::SceneBindings& scene) override;

    Tier m_tier;
    bool m_opened = false;
    engine::Ref<engine::Sprite> m_spriteGift;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Label> m_labelRewardCoins;
};

/// A stretch of a line between two neighbouring cells.
class CAdvancedLimitedOrderLine : public engine::Node {
public:
    // With a single enumerator, the direction tells one line from another in no way. No field
    // keeps it either, so it cannot be read back after construction.
    enum _tDirection : int { kDirectionAny = 0 };

    static CAdvancedLimitedOrderLine* create(CAdvancedLimitedOrderNode* begin, CAdvancedLimitedOrderNode* end,
                                             _tDirection direction)
    {
        return engine::create<CAdvancedLimitedOrderLine>(begin, end, direction);
    }

    CAdvancedLimitedOrderLine(CAdvancedLimitedOrderNode* begin, CAdvancedLimitedOrderNode* end, _tDirection direction);

    virtual CAdvancedLimitedOrderNode* getBeginNode() const { return m_begin; }
    // Swaps the reference only; the sprite is neither moved nor redrawn for the new cell.
    virtual void setBeginNode(CAdvancedLimitedOrderNode* cell) { m_begin = cell; }
    virtual CAdvancedLimitedOrderNode* getEndNode() const { return m_end; }
    virtual void setEndNode(CAdvancedLimitedOrderNode* cell) { m_end = cell; }

    void setIsCompleted(bool completed);

private:
    engine::Ref<engine::Sprite> m_sprite;
    // Held by Ref, so both cells live at least as long as the line, even if the board drops them
    // from its list first. The cell class has no field that points back to a line, so these
    // references alone form no cycle.
    engine::Ref<CAdvancedLimitedOrderNode> m_begin;
    engine::Ref<CAdvancedLimitedOrderNode> m_end;
};

/// How the plane's board works. A touch that ends closes it.
class CAdvancedLimitedOrderDescLayer : public TouchBlockLayer {
public:
    static CAdvancedLimitedOrderDescLayer* create() { return engine::create<CAdvancedLimitedOrderDescLayer>(); }

    CAdvancedLimitedOrderDescLayer();

    // Removal from the parent can release the last reference to this layer, so nothing that uses
    // its members should be added after the call.
    void onTouchEnded(const engine::Touch& /*touch*/) override { removeFromParent(); }
};

/// The plane's nine orders on a 3 x 3 board. Lines of three delivered orders open gifts of farm coins. Once the
/// period is over, or the orders were replaced by a purchase or another save, the board takes nothing for what it
/// shows: it shows the current orders, and after the period's end it only shows.
class CAdvancedLimitedOrderLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    /// Opens the board, or what stands in its place while no period runs.
    static CAdvancedLimitedOrderLayer* popLayer();
    static CAdvancedLimitedOrderLayer* getInstance();
    // Hands out the stored pointer as it is and never opens a board, so callers must be ready for
    // null.
    static CAdvancedLimitedOrderLayer* getShown() { return s_board; }

    CAdvancedLimitedOrderLayer();
    ~CAdvancedLimitedOrderLayer() override;

    // The list is returned by reference and belongs to the board. A caller that may outlive the
    // board, or that triggers a rebuild while looping, needs its own copy.
    const std::vector<engine::Ref<CAdvancedLimitedOrderNode>>& getNodes() const { return m_nodes; }
    const std::vector<engine::Ref<CAdvancedLimitedOrderRewardNode>>& getRewardNodes() const { return m_rewardNodes; }
    CAdvancedLimitedOrderNode* getSelectedNode() const { return m_selected; }

    void updateLayer();

    void onClose();
    void onDesc();
    void onOK();
    void onSubmit();
    void onRefresh();
    void onClickNode(CAdvancedLimitedOrderNode* cell);

private:
    // A plain pointer, because a Ref here would keep the board alive after it has left the scene.
    static inline CAdvancedLimitedOrderLayer* s_board = nullptr;

    void bind(engine::SceneBindings& scene) override;
    void initNodes();
    void initRewardNodes();
    // The default argument allows a direct call as well as one from a timer that passes the
    // elapsed seconds.
    void updateLayerOnTimer(float seconds = 0);
    void updateLines();
    void updateDetail();
    /// False when the board may take nothing; it then shows the current orders.
    bool checkBoard();
    void reloadOrders();
    void costGemsCompleteOrder();
    void onCompleteOrder();
    void onGiveUp();
    void refreshOrders();
    int completedLines() const;

    // These widgets come from the loaded scene and are null until bind() has run.
    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnDesc;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Label> m_labelTotalReward;
    engine::Ref<engine::Label> m_labelOrderReward;
    engine::Ref<engine::Sprite> m_spriteProduct;
    engine::Ref<engine::Label> m_labelProductNum;
    engine::Ref<engine::Label> m_labelNeededProductNum;
    engine::Ref<engine::MenuItem> m_btnSubmit;
    engine::Ref<engine::Sprite> m_spriteDisabledShip;
    engine::Ref<engine::Sprite> m_spriteOrderFarmCoins;
    engine::Ref<engine::Label> m_labelRewardLotteries;
    engine::Ref<engine::Label> m_labelRemainTime;
    engine::Ref<engine::Label> m_lable_ShipTime;
    engine::Ref<engine::Label> m_label_ShipReward;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelCompletedLines;
    engine::Ref<engine::Sprite> m_spriteLinesNum;
    engine::Ref<engine::Sprite> m_spriteTextLines;
    engine::Ref<engine::MenuItem> m_btnRefresh;

    engine::Ref<engine::ProgressTimer> m_progress;
    std::vector<engine::Ref<CAdvancedLimitedOrderNode>> m_nodes;
    std::vector<engine::Ref<CAdvancedLimitedOrderRewardNode>> m_rewardNodes;
    std::vector<engine::Ref<CAdvancedLimitedOrderLine>> m_lines;
    // A second reference to a cell that m_nodes may also hold. Clearing or refilling m_nodes does
    // not reset it, so it has to be updated along with the list.
    engine::Ref<CAdvancedLimitedOrderNode> m_selected;
    bool m_submitted = false;
};
