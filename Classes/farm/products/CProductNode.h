#pragma once

#include "core/Record.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

#include <array>

class CCustomLabel;
class CProductTip;

/// Buys the units of a product that the player lacks.
class CProductDelegate {
public:
    virtual void onBuyProductWithFID(int productFID, int count, int gems) = 0;

protected:
    ~CProductDelegate() = default;
};

/// A product's icon that shows the product's name and description in a bubble while a finger rests on it. Its own
/// listener starts switched off: the ready-made cells switch it on, other owners call the handlers themselves.
class CProductNode : public engine::Layer {
public:
    static CProductNode* create() { return engine::create<CProductNode>(); }

    CProductNode();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    virtual void showInfo();
    void updateInfo();
    void hideInfo();

    /// The icon's box in the window; empty without an icon.
    engine::Rect getWorldRect() const;

    int getProductFID() const { return m_productFID; }
    bool isShowingInfo() const { return m_showingInfo; }
    engine::Sprite* getIcon() const { return m_spriteIcon; }

    // For an owner that builds the cell itself.
    void setIcon(engine::Sprite* icon) { m_spriteIcon = icon; }
    void setRestingScale(float x, float y);
    void setProductFIDOnly(int productFID) { m_productFID = productFID; }
    void setListening(bool listening) { setTouchEnabled(listening); }

protected:
    /// Takes the icon's present scale as the one it returns to.
    void keepRestingScale();

    engine::Ref<engine::Sprite> m_spriteIcon;
    bool m_showingInfo = false;
    int m_productFID = -1;
    float m_iconScaleX = 1;
    float m_iconScaleY = 1;
    engine::Weak<CProductTip> m_tip;
};

/// An icon with the count held, as the warehouse lists it.
class CProductNode1 : public CProductNode, public engine::SceneOwner {
public:
    static CProductNode1* createNode() { return engine::create<CProductNode1>(); }

    CProductNode1();
    ~CProductNode1() override { hideInfo(); }

    void setProductFID(int productFID, int count);
    int getCount() const { return m_count; }

protected:
    void onEnter() override;

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Label> m_labelNum;
    float m_labelWidth = 0;
    int m_count = 0;
};

/// A cell with held and needed counts that reads its scene file once, when it enters or is first filled, whichever
/// comes first.
class CProductCountNode : public CProductNode, public engine::SceneOwner {
public:
    ~CProductCountNode() override { hideInfo(); }

protected:
    explicit CProductCountNode(std::string_view sceneFile) : m_sceneFile(sceneFile) {}

    void onEnter() override;
    void load();
    /// Called once the scene file has been read.
    virtual void onLoaded() {}
    /// Binds the icon and the two counts.
    void bindCounts(engine::SceneBindings& scene);

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::Label> m_labelNum2;

private:
    std::string_view m_sceneFile;
};

/// An icon with held and needed counts, and a gem button that buys what is missing.
class CProductNode2 : public CProductCountNode {
public:
    static CProductNode2* createNode() { return engine::create<CProductNode2>(); }

    CProductNode2() : CProductCountNode("ccb/product_node2.ccbi") {}

    void setDelegate(CProductDelegate* delegate) { m_delegate = delegate; }
    void setProductFID(int productFID, int needed, int owned, int gemsPerUnit);
    int getGemCost() const { return m_gems; }

    void onAdd();

protected:
    void onLoaded() override;

private:
    void bind(engine::SceneBindings& scene) override;

    CProductDelegate* m_delegate = nullptr;
    engine::Ref<engine::Sprite> m_spriteAddBg;
    engine::Ref<engine::MenuItem> m_btnAdd;
    engine::Ref<engine::Label> m_labelGems;
    engine::Ref<engine::Sprite> m_spriteOk;
    float m_gemsWidth = 0;
    int m_owned = 0;
    int m_needed = 0;
    int m_gems = 0;
};

/// An icon with held and needed counts, or the needed count alone, and a tick.
class CProductNode3 : public CProductCountNode {
public:
    static CProductNode3* createNode() { return engine::create<CProductNode3>(); }

    CProductNode3() : CProductCountNode("ccb/product_node3.ccbi") {}

    void setProductInfo(int productFID, int needed, int owned, bool countOnly);
    void setHasProduct(bool has);

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteHas;
};

/// Places a bubble next to a box of the window: above it, else to its left, else to its right, else above and left.
void placeTipBeside(engine::Node& tip, engine::Size tipSize, const engine::Rect& anchor);

/// The bubble with a product's name and description. It lives on the running scene.
class CProductTip : public engine::Node, public engine::SceneOwner {
public:
    static CProductTip* showWithRect(const engine::Rect& rect, std::string_view name, std::string_view description);

    CProductTip();

    void setInfo(std::string_view name, std::string_view description);
    void updatePositionWithRect(const engine::Rect& rect);
    engine::Rect getWorldRect() const;
    void hide() { removeFromParent(); }

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelDes;
};

/// The bubble with what making a product takes: batch, time, ingredients and stock.
class CProductMakeTip : public engine::Node, public engine::SceneOwner {
public:
    static CProductMakeTip* showWithProductFID(int productFID, const engine::Rect& rect);

    CProductMakeTip();

    void setProductFID(int productFID);
    void updatePositionWithRect(const engine::Rect& rect);
    engine::Rect getWorldRect() const;
    void hide() { removeFromParent(); }

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelName;
    engine::Ref<engine::Label> m_labelTime;
    std::array<engine::Ref<engine::Label>, 4> m_labelNum;
    engine::Ref<engine::Label> m_labelHasNum;
    std::array<engine::Ref<engine::Sprite>, 4> m_spirteIcon;
    engine::Ref<engine::Sprite> m_spriteMaskBG;
    engine::Ref<engine::Label> m_labelUnlockLevel;
    std::array<engine::Ref<CCustomLabel>, 4> m_counts;
};
