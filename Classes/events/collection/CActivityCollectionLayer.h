#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "events/Reward.h"
#include "events/StandBoard.h"
#include "farm/products/CProductNode.h"
#include "ui/OpenInstance.h"

#include <vector>

class CollectionEvent;
class CFarmMachineBar;
class CFarmMachineItemCell;

/// The hand-in box: the product chosen and how many units go in.
class CActivityCollectionItemNode : public ProductBoxNode {
public:
    static CActivityCollectionItemNode* create() { return engine::create<CActivityCollectionItemNode>(); }

    CActivityCollectionItemNode() : ProductBoxNode(0.6f, 0, std::nullopt) {}
};

/// A reward on the progress bar, paid when the count passes its threshold.
class CActivityCollectionRewardNode : public engine::Node {
public:
    static CActivityCollectionRewardNode* create(const Reward& reward);

    virtual bool initWithReward(const Reward& reward);
    virtual int getResFID() const { return m_resType; }
    virtual int64_t getResNum() const { return m_resNum; }
    virtual int getCollectNum() const { return m_collectNum; }
    virtual void setCollectNum(int threshold) { m_collectNum = threshold; }

    engine::Sprite* getBubble() const { return m_bubble; }
    engine::Label* getLabel() const { return m_label; }

    /// A reward already paid wears a tick.
    void setReached(bool reached) { m_tick->setVisible(reached); }
    bool isReached() const { return m_tick->isVisible(); }

private:
    engine::Ref<engine::Sprite> m_bubble;
    engine::Ref<engine::Sprite> m_tick;
    engine::Ref<engine::Label> m_label;
    int m_resType = -1;
    int64_t m_resNum = 0;
    int m_collectNum = 0;
};

/// The screen of a collection event's stand: products dragged from the picker into the box are handed in for their
/// farm-coin value, and the rewards along the bar are paid as the count passes them. The screen belongs to the event
/// that ran when it opened; once that has ended or given way to another, it takes and pays nothing.
class CActivityCollectionLayer : public StandBoard, public OpenInstance<CActivityCollectionLayer> {
public:
    /// The open screen, or a new one on the running scene; none when no running event owns the stand.
    static CActivityCollectionLayer* popLayer(int objectType);

    explicit CActivityCollectionLayer(int objectType);

    /// Chooses a product for the box. Only the event's own products with a farm-coin value are taken.
    void addProduct(int fid) override;
    void updateLayer();

    void onClose() override;
    void onContribute() override;
    void onClickBox() override;

    int getObjectType() const { return m_objectType; }
    int getChosenProduct() const { return m_productFID; }
    CActivityCollectionItemNode* getItemNode() const { return m_itemNode; }
    const std::vector<engine::Ref<CActivityCollectionRewardNode>>& getRewardNodes() const { return m_rewardNodes; }

private:
    void bind(engine::SceneBindings& scene) override;
    ProductBoxNode* box() const override { return m_itemNode; }
    /// The event of this screen while it still runs, else null.
    CollectionEvent* runningEvent() const;
    void initLayer();
    void updateRemainTime(float seconds = 0);
    void changeResNum() override;

    int m_objectType;
    int m_eventFID = 0;
    int m_shownCount = -1;
    int m_maxNum = 0;
    int m_productFID = -1;

    engine::Ref<engine::Sprite> m_spriteBoxHint;
    engine::Ref<CActivityCollectionItemNode> m_itemNode;
    std::vector<engine::Ref<CActivityCollectionRewardNode>> m_rewardNodes;
};
