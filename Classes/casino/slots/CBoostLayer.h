#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/MenuItem.h"

/// The owner of the boost panel: it applies the chosen multiplier and opens the gem shop.
class CBoostLayerDelegate {
public:
    virtual void onBoostSelected(int multiplier) = 0;
    virtual void onBoostBuyGems() = 0;

protected:
    ~CBoostLayerDelegate() = default;
};

/// A panel of line-win boosts (2x to 5x, each costing its multiplier in gems) and a button to buy gems. It slides up
/// above the screen's bottom banner and back down.
class CBoostLayer : public engine::Node, public engine::SceneOwner {
public:
    static constexpr int kLowestBoost = 2;
    static constexpr int kHighestBoost = 5;

    static CBoostLayer* createLayer() { return engine::create<CBoostLayer>(); }

    CBoostLayer();

    void setDelegate(CBoostLayerDelegate* delegate) { m_delegate = delegate; }
    void setBannerHeight(float height) { m_bannerHeight = height; }
    bool isEnable() const { return m_shown; }
    void show();
    void hide();
    /// The boost in force shows lit.
    void updateButtonState();

    /// The sender's tag is the multiplier and its price in gems.
    void onBoost(engine::Node* sender);
    void onBuyGems();

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Sprite> m_spriteBg;
    std::array<engine::Ref<engine::MenuItem>, kHighestBoost - kLowestBoost + 1> m_btnBoost;
    engine::Ref<engine::MenuItem> m_btnBuyGems;
    CBoostLayerDelegate* m_delegate = nullptr;
    float m_bannerHeight = 0;
    bool m_shown = false;
};
