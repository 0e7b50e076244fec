#pragma once

#include "engine/scene/Layer.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "farm/objects/CFarmObject.h"
#include "farm/products/ProductDrag.h"
#include "farm/town/CFarmVilleOrderSystem.h"
#include "ui/OpenInstance.h"
#include "ui/neanim/NEAnimCallback.h"

#include <optional>

class CFarmMachineBar;
class CFarmMachineItemCell;

/// A town customer beside its building: the order of the building's slot machine in a bubble over its head, with the
/// time to the next order and a gem button that brings it at once.
class CFarmBuildingVilleNPC : public CFarmObject, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    static constexpr int kSpeedupGems = 3;
    static constexpr std::string_view kShowNotification = "farmVilleOrderNPCShow";

    static CFarmBuildingVilleNPC* create(const Record& mapInfo);

    ~CFarmBuildingVilleNPC() override;

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override;
    void executeFunc(engine::Vec2 point) override;
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    int getMachineFID() const { return getRelatedSlotsMachineFID(); }
    void updateSpriteIcon(const engine::Value& order);
    void updateRemainTime();
    void showIfOpened(const engine::Value& machineFID);
    void hideSpeedupBtn();
    void onSpeedup();

private:
    void bind(engine::SceneBindings& scene) override;
    void showOrder();

    engine::Ref<engine::Node> m_tipNode;
    engine::Ref<engine::Sprite> m_spriteTipBG;
    engine::Ref<engine::Node> m_nodeAwardCoins;
    engine::Ref<engine::Node> m_nodeSpeedup;
    engine::Ref<engine::Node> m_nodeNeededProduct;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelOrderRefreshRemainTime;
    engine::Ref<engine::Label> m_labelOrderRefreshRemainTimeInTip;
    engine::Ref<engine::Label> m_labelOrderAwardCoins;
    engine::Ref<engine::MenuItem> m_btnSpeedup;
    engine::Ref<engine::Label> m_labelSpeedupNeedGems;
    bool m_speedupLocked = false;
};

/// The goods a town customer asks for, on a bar beside it: dragged onto the customer, they are handed in together.
class CFarmVilleCollectionLayer : public engine::Layer, public OpenInstance<CFarmVilleCollectionLayer> {
public:
    static constexpr std::string_view kCloseNotification = "farmVilleCollectionLayerClose";

    /// The open popup, or a new one for the customer on the running scene.
    static CFarmVilleCollectionLayer* popLayer(CFarmBuildingVilleNPC* npc);

    explicit CFarmVilleCollectionLayer(CFarmBuildingVilleNPC* npc);
    ~CFarmVilleCollectionLayer() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void update(float seconds) override;

    CFarmBuildingVilleNPC* getNPC() const { return m_npc; }
    CFarmMachineBar* getBar() const { return m_bar; }
    engine::Vec2 getTargetPos() const { return m_target; }
    void setTargetPos(engine::Vec2 target) { m_target = target; }

    /// Closes the popup when the order is its customer's, or it has none.
    void closeLayer(const Record& order);
    void close();
    int getNeedGems() const;
    void consumeProducts();
    void addProductUseGems();
    void deleteProducts();
    void onAddProductComplete();
    engine::Vec2 revisePos();
    engine::Rect getRangeRect() const;
    void cleanupForFarmMap();

private:
    void onOrderCreated(const engine::Value& order);

    engine::Ref<CFarmBuildingVilleNPC> m_npc;
    engine::Ref<CFarmMachineBar> m_bar;
    std::vector<Record> m_needed;
    std::optional<TownOrder> m_order;
    std::optional<TownOrder> m_pendingOrder;
    engine::Weak<CFarmMachineItemCell> m_pressedCell;
    ProductCellDrag m_drag;
    std::vector<CFarmMachineItemCell*> m_otherCells;
    bool m_closed = false;
    engine::Vec2 m_target;
    engine::Ref<engine::TouchListener> m_listener;
};
