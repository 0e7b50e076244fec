/*
 * Holds the nodes that show the purchase lottery's packs and presents. The two pack nodes take
 * their numbers through updateNode, while a present node is built from a table row and keeps its
 * own copy of it. The inline setters store a value and nothing more, so redrawing is a separate
 * step.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"

/// One chip pack of the purchase lottery, with the tickets it brings.
class CIapLotteryActivityIapNode : public engine::Node, public engine::SceneOwner {
public:
    static CIapLotteryActivityIapNode* create() { return engine::create<CIapLotteryActivityIapNode>(); }

    CIapLotteryActivityIapNode();

    void updateNode(int price, int64_t amount, int64_t bonusPercent, int tickets);

    /// The pieces of the pack fall into place.
    void playAnim();

    int getIdx() const { return m_idx; }
    void setIdx(int idx) { m_idx = idx; }
    int64_t getActualNum() const { return m_amount; }
    // Changes the stored number only; m_labelActualNum keeps its text until it is set itself.
    void setActualNum(int64_t amount) { m_amount = amount; }
    int getRewardTickets() const { return m_rewardTickets; }
    void setRewardTickets(int tickets) { m_rewardTickets = tickets; }
    // The Ref member keeps its hold on the sprite, so the plain pointer is for use while this node
    // lives.
    engine::Sprite* getSpriteJigsaw() const { return m_spriteJigsaw; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onBuy();

    engine::Ref<engine::Label> m_labelPrice;
    engine::Ref<engine::Label> m_labelOriginalNum;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Label> m_labelActualNum;
    engine::Ref<engine::Sprite> m_spriteJigsaw;
    engine::Ref<engine::Label> m_labelRewardTickets;
    engine::Ref<engine::MenuItem> m_btnBuy;

    int m_price = 0;
    // Starts at -1 because 0 is a valid index: a node that was given no index cannot pass for the
    // first pack.
    int m_idx = -1;
    int64_t m_amount = 0;
    int m_rewardTickets = 0;
    bool m_isAsking = false;
};

/// A pack as a plain cell: its price and its chips, in the pack's own frame. It sells nothing.
class CIapLotteryActivityResultNode : public engine::Node, public engine::SceneOwner {
public:
    static CIapLotteryActivityResultNode* create() { return engine::create<CIapLotteryActivityResultNode>(); }

    CIapLotteryActivityResultNode();

    void updateNode(int price, int64_t amount);

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Label> m_labelPrice;
    engine::Ref<engine::Label> m_labelOriginalNum;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Label> m_labelActualNum;
    engine::Ref<engine::Node> m_nodeTickets;
};

/// One present of the ring, with its level and what it pays at that level.
class CIapLotteryActivityRewardNode : public engine::Node, public engine::SceneOwner {
public:
    static CIapLotteryActivityRewardNode* create(const IapLotteryPresent& present)
    {
        return engine::create<CIapLotteryActivityRewardNode>(present);
    }

    explicit CIapLotteryActivityRewardNode(const IapLotteryPresent& present);
    ~CIapLotteryActivityRewardNode() override;

    // Refers to the member itself, so what the caller sees changes with the next setNodeData, and
    // the reference must not outlive the node.
    const IapLotteryPresent& getNodeData() const { return m_present; }
    void setNodeData(const IapLotteryPresent& present) { m_present = present; }

    void refreshNode();

private:
    // Takes nothing from a scene file by name, so m_shape and m_levelNode have to be filled by
    // other means.
    void bind(engine::SceneBindings& /*scene*/) override {}
    void onLevelUp(const engine::Value& present);

    IapLotteryPresent m_present;
    engine::Ref<engine::Node> m_shape;
    engine::Ref<engine::Node> m_levelNode;
};
