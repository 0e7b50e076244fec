/*
 * Declares the shop window, its stalls, the sale window with its cells and the popup for taking
 * goods back. The windows build themselves from scene files whose nodes arrive through bind as Ref
 * members. One window of each kind is registered at a time: the shop in its own static pointer,
 * the other two through OpenInstance. Stalls belong to the shop window, while the sale window and
 * the popup are given a stall number, by which they find the goods in CPlayerShopSystem.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/TableView.h"
#include "farm/products/CProductNode.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

class MyControlStepper;

/// One stall of the player's shop: closed, empty, selling or sold.
class CFarmPlayerShopSlot : public engine::Node, public engine::SceneOwner {
public:
    static CFarmPlayerShopSlot* create(int stall) { return engine::create<CFarmPlayerShopSlot>(stall); }

    explicit CFarmPlayerShopSlot(int stall);

    engine::Size getContentSize() const override;

    int getStall() const { return m_stall; }
    // The status as last drawn by updateSlot; the tap handlers ask CPlayerShopSystem afresh
    // instead.
    int getSlotStatus() const { return m_status; }
    void updateSlot();
    void setIsCanIncrease(bool canIncrease);
    bool getIsCanIncrease() const { return m_canIncrease; }
    bool isCollision(engine::Vec2 worldPoint) const;
    engine::MenuItem* getClickSlotButton() const { return m_btnClickSlot; }

    void onClickSlot();
    void onIncreaseSlot();

private:
    void bind(engine::SceneBindings& scene) override;

    int m_stall;
    // -1 until the first updateSlot, which the constructor runs.
    int m_status = -1;
    // True for at most one stall of the window, the first closed one, after updateSlots.
    bool m_canIncrease = false;
    engine::Ref<engine::Sprite> m_spriteEnabledBG;
    engine::Ref<engine::Sprite> m_spriteDisabledBG;
    engine::Ref<engine::Node> m_nodeLockedStatus;
    engine::Ref<engine::Node> m_nodeEmptyStatus;
    engine::Ref<engine::Node> m_nodeOnSaleStatus;
    engine::Ref<engine::Node> m_nodeSaleCompleteStatus;
    engine::Ref<engine::Node> m_nodeSaledPrice;
    engine::Ref<engine::Label> m_labelSaledPrice;
    engine::Ref<engine::Label> m_labelSaledNum;
    engine::Ref<engine::Sprite> m_spriteSaledGoods;
    engine::Ref<engine::MenuItem> m_btnIncreaseSlot;
    engine::Ref<engine::Label> m_labelIncreaseCost;
    engine::Ref<engine::MenuItem> m_btnClickSlot;
};

/// The shop's window with its eight stalls. It takes every touch.
class CFarmPlayerShop : public engine::Layer, public engine::SceneOwner {
public:
    /// The open window, or a new one.
    static CFarmPlayerShop* getInstance();
    // Null when no window is open and also while one fades away, so callers have to test it.
    static CFarmPlayerShop* openInstance() { return s_instance; }
    static CFarmPlayerShop* create() { return engine::create<CFarmPlayerShop>(); }

    CFarmPlayerShop();
    ~CFarmPlayerShop() override;

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    engine::LayerColor* getLayerBG() const { return m_layerBG; }
    const std::vector<engine::Ref<CFarmPlayerShopSlot>>& getSlots() const { return m_slots; }
    void updateSlots();
    void show();
    void hide();
    void onClose() { hide(); }

private:
    void bind(engine::SceneBindings& scene) override;
    void initShopSlots();

    // Not owning: set by the constructor, cleared by hide or the destructor.
    static inline CFarmPlayerShop* s_instance = nullptr;

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Node> m_layerContainer;
    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::MenuItem> m_btnClose;
    // In stall order, so that the front one is stall 0, where the tutorial begins.
    std::vector<engine::Ref<CFarmPlayerShopSlot>> m_slots;
    // Set by the first hide; later calls then return at once.
    bool m_closing = false;
};

/// A product of the sale window: in the list with its stock, or the chosen goods with the quantity for sale.
class CFarmPlayerShopSaleCell : public CProductNode {
public:
    static CFarmPlayerShopSaleCell* create(bool isSelectedGoods)
    {
        return engine::create<CFarmPlayerShopSaleCell>(isSelectedGoods);
    }

    explicit CFarmPlayerShopSaleCell(bool isSelectedGoods);
    // Takes down info the cell may still be showing, so it does not outlive the cell.
    ~CFarmPlayerShopSaleCell() override { hideInfo(); }

    void updateCell(int productFID, int count);
    // The stock when the row was filled, or for the chosen goods the quantity that onSale will put
    // up.
    int getResNum() const { return m_count; }
    void setResNum(int count) { m_count = count; }
    bool isCollision(engine::Vec2 worldPoint) const;
    void showInfo() override;

private:
    bool m_isSelectedGoods;
    int m_count = 0;
    engine::Ref<engine::Label> m_label;
    // Room for the count in the list; updateCell scales wider text down to it.
    float m_labelWidth = 0;
};

/// Puts goods from the warehouse on sale at an empty stall.
class CFarmPlayerShopSale : public engine::Layer,
                            public engine::SceneOwner,
                            public engine::TableSource,
                            public OpenInstance<CFarmPlayerShopSale> {
public:
    // Cap for one stall's sale, whatever the stock: with 80 in the warehouse the stepper stops at
    // 50.
    static constexpr int kMaxOnSale = 50;

    static CFarmPlayerShopSale* create(int stall) { return engine::create<CFarmPlayerShopSale>(stall); }

    explicit CFarmPlayerShopSale(int stall);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    int getCellCount() override;
    engine::Size getCellSize() override { return m_rowSize; }
    engine::Node* createCell() override;
    void fillCell(engine::Node* cell, int index) override;

    void updateWarehouse();
    void changeResNum();
    void selectCell(CFarmPlayerShopSaleCell* cell);
    MyControlStepper* getStepper() const { return m_stepper; }
    CFarmPlayerShopSaleCell* getSelectedGoods() const { return m_selectedGoods; }
    const std::vector<engine::Ref<CFarmPlayerShopSaleCell>>& getListCells() const { return m_listCells; }
    CFarmPlayerShopSaleCell* isCollisionSlot(engine::Vec2 worldPoint) const;
    void show();
    void hide();

    void onSale();
    void onClose() { hide(); }

private:
    void bind(engine::SceneBindings& scene) override;

    int m_stall;
    engine::Ref<engine::Sprite> m_spriteContent;
    engine::Ref<engine::Sprite> m_spriteWarehouseIcon;
    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Node> m_nodeSaledCell;
    /// The empty place's hint, until a good is chosen.
    engine::Ref<engine::Sprite> m_spriteChooseHint;
    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::MenuItem> m_btnMinus;
    engine::Ref<engine::MenuItem> m_btnPlus;
    engine::Ref<engine::Label> m_labelSaledPrice;
    engine::Ref<engine::MenuItem> m_btnSale;
    engine::Ref<engine::Node> m_nodeControlStepper;

    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::TableView> m_table;
    // Product ids in the warehouse's sort order, taken once in the constructor.
    std::vector<int> m_products;
    // A third of the page's height, so three rows fit.
    engine::Size m_rowSize;
    // Every list cell made by createCell, two for each row; hidden ones stay in it.
    std::vector<engine::Ref<CFarmPlayerShopSaleCell>> m_listCells;
    engine::Ref<MyControlStepper> m_stepper;
    // Has product -1 until selectCell sets one, which keeps onSale from doing anything.
    engine::Ref<CFarmPlayerShopSaleCell> m_selectedGoods;
    // Weak, so a cell that goes away during the touch reads as null.
    engine::Weak<CFarmPlayerShopSaleCell> m_pressedCell;
    engine::Vec2 m_touchStart;
    // Set once the finger travels past the limit, turning the tap into a scroll.
    bool m_moved = false;
    bool m_closing = false;
};

/// Takes goods on sale back into the warehouse, for gems.
class CEditSaleLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CEditSaleLayer> {
public:
    // The fee in gems for each take-back, regardless of the number of goods.
    static constexpr int kRecoverGems = 3;

    static CEditSaleLayer* create() { return engine::create<CEditSaleLayer>(); }

    CEditSaleLayer();

    void setEditSaleProductInfo(int stall);

    void onRecover();
    void onClose();

private:
    void bind(engine::SceneBindings& scene) override;

    // -1 until setEditSaleProductInfo names a stall.
    int m_stall = -1;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_ProductIcon;
    engine::Ref<engine::Label> m_label_ProductNum;
    engine::Ref<engine::Label> m_label_PriceValue;
    engine::Ref<engine::MenuItem> m_btn_Recover;
    engine::Ref<engine::MenuItem> m_btn_Close;
};
