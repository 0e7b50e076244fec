/*
 * Shows the warehouse in three places: a list of goods, an upgrade popup and a gauge button on the
 * slot screen. Each loads a scene file that fills its members through bind, the popups on first
 * entry and the button in its constructor, so a popup's node members are empty until it has
 * entered a scene. In the popups m_root also tells whether that building is done. The list feeds
 * its table as a TableSource, the upgrade popup receives purchases as a CProductDelegate, and the
 * button is told of stock changes as a WarehouseDisplay.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "farm/products/CProductNode.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/TouchBlockLayer.h"

/// A row of the warehouse list: three product cells, tagged 0 to 2.
class CWarehouseCell : public engine::Node {
public:
    static constexpr int kProducts = 3;

    CWarehouseCell();

    // The place has to be 0 to 2; it is not checked.
    CProductNode1* getProduct(int place) const { return m_products[place]; }

private:
    std::array<engine::Ref<CProductNode1>, kProducts> m_products;
};

/// What the warehouse holds, most first, and how full it is.
class CWarehouseLayer : public TouchBlockLayer,
                        public engine::SceneOwner,
                        public engine::TableSource,
                        public OpenInstance<CWarehouseLayer> {
public:
    static CWarehouseLayer* create() { return engine::create<CWarehouseLayer>(); }
    static CWarehouseLayer* createLayer() { return create(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    int getCellCount() override;
    engine::Size getCellSize() override { return m_cellSize; }
    engine::Node* createCell() override { return engine::create<CWarehouseCell>(); }
    void fillCell(engine::Node* cell, int index) override;
    void onCellRecycled(engine::Node* cell) override;

    // Needs the popup to have entered a scene once, since the label and the bar do not exist
    // before.
    void updateWarehouse();
    const std::vector<int>& getSortedKeys() const { return m_keys; }

    void onClose();
    void onIncrease();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void show();
    void hide();

    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::MenuItem> m_btnIncrease;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::LayerColor> m_layerBg;

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::TableView> m_table;
    // Product ids in display order, taken once in initLayer. Row and place index into it, while
    // the amounts are looked up when a row is filled.
    std::vector<int> m_keys;
    engine::Size m_cellSize;
    engine::Ref<engine::ProgressTimer> m_bar;
    // Set when the popup starts to leave and never cleared; both button handlers return early on
    // it.
    bool m_closing = false;
};

/// The tools that the next warehouse level asks for, their purchase with gems, and the upgrade itself.
class CWarehouseUpgradeLayer : public TouchBlockLayer,
                               public engine::SceneOwner,
                               public CProductDelegate,
                               public OpenInstance<CWarehouseUpgradeLayer> {
public:
    static CWarehouseUpgradeLayer* createLayer() { return engine::create<CWarehouseUpgradeLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    void onBuyProductWithFID(int productFID, int count, int gems) override;
    // As in the list popup, valid only after the first entry. It also sets the enabled state that
    // offerGuide reads.
    void updateWarehouse();

    void onUpgrade();
    void onClose();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void initLayer();
    void offerGuide();
    // The removal alone, shared by onClose and by a purchase that fails for lack of gems.
    void close();

    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::MenuItem> m_btnUngrade;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::Sprite> m_spriteUpgrade;
    engine::Ref<engine::Label> m_labelCapacity;

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::ProgressTimer> m_bar;
    // Fixed slots for the tools of a level; those not needed are hidden.
    std::array<engine::Ref<CProductNode2>, 3> m_tools;
};

/// The slot screen's warehouse button: a gauge of how full it is, a pulse when goods land, a sign when it is full.
class CWarehouseNode : public engine::Node, public engine::SceneOwner, public WarehouseDisplay {
public:
    // Equal to kFullSignTag, which works while the two hang under different parents: the landing
    // animation under the button's parent, the sign under this node.
    static constexpr int kLandingTag = 100;
    static constexpr int kFullSignTag = 100;

    static CWarehouseNode* createNode() { return engine::create<CWarehouseNode>(); }

    CWarehouseNode();

    // Updates the gauge and the full sign in either case; animate adds the button's pulse and the
    // landing animation.
    void onUpdate(bool animate) override;
    void enableButtonState(bool enabled);

    engine::ProgressTimer* getGauge() const { return m_gauge; }
    // Null until the warehouse has been full once; after that the sign stays and may be hidden, so
    // test its visibility too.
    engine::Sprite* getFullSign() const { return m_fullSign; }

    void onWarehouse();

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void showFullSign();

    engine::Ref<engine::ControlButton> m_btnWarehouse;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::ProgressTimer> m_gauge;
    engine::Ref<engine::Sprite> m_fullSign;
};
