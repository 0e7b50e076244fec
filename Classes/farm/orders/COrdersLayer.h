/*
 * Declares the order board and the cards it is made of. A card draws one product with its counts
 * and reports taps through COrderDelegate; the board implements that interface, keeps the
 * selection and does the delivering and paying. It also receives the debug panel's settings, and
 * tells an optional COrderLayerDelegate when an order is delivered or a set is finished. Cards
 * hold no order data beyond index and product, so the board has to refresh them after a change.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "farm/orders/COrderDebugLayer.h"
#include "farm/orders/COrderDelegates.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

class COrdersNode;
class CProductTip;

/// One order on the board: the product, held and asked counts, and its pin.
class COrdersNode : public engine::Layer, public engine::SceneOwner {
public:
    static COrdersNode* createLayer() { return engine::create<COrdersNode>(); }

    COrdersNode();
    // Takes the tip down with the card, since the tip is a separate object that would otherwise
    // stay on screen.
    ~COrdersNode() override { hideInfo(); }

    void setDelegate(COrderDelegate* delegate) { m_delegate = delegate; }
    void setOrderIndex(int index, int productFID, int needed);
    int getOrderIndex() const { return m_index; }
    void setCompleted(bool completed);
    void setCanCompleted(bool canComplete);
    void onSelect(bool selected);
    // The highlight's visibility is the only record of the selection within a card.
    bool isSelected() const { return m_spriteSelect->isVisible(); }
    bool isAnimating() const { return m_animating; }
    void runCompletedAction(float delay);
    void runResetAction(float delay);
    void showInfo();
    void hideInfo();
    engine::Rect getWorldRect() const { return m_spriteBg->getWorldBoundingBox(); }

    void onOrder(engine::Control* sender, engine::ControlEvent event);

private:
    void bind(engine::SceneBindings& scene) override;
    void playTapAnimation();

    engine::Ref<engine::ControlButton> m_btnOrder;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteDing;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Sprite> m_spriteNumBg;
    engine::Ref<engine::Sprite> m_spriteSelect;
    engine::Ref<engine::Sprite> m_spriteReady;
    engine::Ref<engine::Sprite> m_spriteCompleted;
    engine::Ref<engine::Label> m_labelHasNum;
    engine::Ref<engine::Label> m_labelNeedNum;

    // Resting places of the card and its pin, read once from the loaded scene.
    engine::Vec2 m_home;
    engine::Vec2 m_dingHome;
    // Not owned. The board sets itself here and is also the one that removes the card.
    COrderDelegate* m_delegate = nullptr;
    // Counts from 1 like the stored orders; 0 until setOrderIndex has been called.
    int m_index = 0;
    int m_productFID = 0;
    // While true, onOrder ignores touches.
    bool m_animating = false;
    // Weak, so the card does not keep alive a tip that closes by itself.
    engine::Weak<CProductTip> m_tip;
};

/// The order board: one card per order, the delivery of the chosen one, gems for what is missing, and the car that
/// pays the set's bonus once every order is delivered.
class COrdersLayer : public ScaleInLayer,
                     public engine::SceneOwner,
                     public COrderDelegate,
                     public COrderDebugDelegate,
                     public OpenInstance<COrdersLayer> {
public:
    static COrdersLayer* create() { return engine::create<COrdersLayer>(); }

    ~COrdersLayer() override;

    void setOrderLayerDelegate(COrderLayerDelegate* delegate) { m_orderDelegate = delegate; }

    void onOrderSelect(int index, COrdersNode* node) override;
    void onDebugAutoOrders(int time, int capacity, int level, int num, int reward) override;

    void setCompletedOrderWithIndex(int index, bool completed);
    void updateAllOrderState(bool animate);
    // Makes new cards from the stored set, whereas updateAllOrderState only refreshes those
    // already there.
    void resetAllOrder(bool animate);
    // Plays the exit of the old cards and schedules resetAllOrder, so the new set must be stored
    // by the time that runs.
    void removeAllOrder();
    void checkCompletedAllOrder();
    void costGemsCompleteOrder();
    void show();
    void hide();

    int getSelectedIndex() const { return m_selected; }
    const std::vector<engine::Ref<COrdersNode>>& getCards() const { return m_cards; }
    // The bonus as displayed and paid, doubled while the activity is on.
    int64_t getShownBonus() const;

    void onClose() { hide(); }
    void onSubClaim();
    void onOrderCar();
    void onDebugMenu();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void checkGameGuide();
    void onActivityEnd();
    COrdersNode* cardOf(int index) const;
    void showCarPicture(bool doubled);

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::ControlButton> m_btnOrderDebug;
    engine::Ref<engine::Sprite> m_spriteCompleted;
    engine::Ref<engine::Sprite> m_spriteTextDouble;
    engine::Ref<engine::Label> m_labelSubFarmCoins;
    engine::Ref<engine::MenuItem> m_btnSubClaim;
    engine::Ref<engine::Label> m_labelFarmCoins;
    engine::Ref<engine::Label> m_labelCompletedNum;
    engine::Ref<engine::Label> m_labelTotalNum;
    engine::Ref<engine::MenuItem> m_btnOrderCar;

    // Not owned and not cleared by the board, so the receiver must outlive it or be reset to null
    // first. Null means nobody is told.
    COrderLayerDelegate* m_orderDelegate = nullptr;
    // Null until the first onEnter, which uses it to tell whether the board is already built.
    engine::Ref<engine::Node> m_root;
    // In the order of the set: the card of order 1 is element 0. cardOf does the conversion and
    // the range check.
    std::vector<engine::Ref<COrdersNode>> m_cards;
    // Index of the order that a claim acts on, from 1. It can point at no order when the set is
    // empty, so users look the order up and test the result.
    int m_selected = 1;
    bool m_selectedDelivered = false;
    // Price of the missing goods, worked out when the dialog opens and charged once the player
    // agrees.
    int m_gemCost = 0;
};
