/*
 * Declares the popup that follows a finished spin: it is created, given its figures through
 * setResultInfo, and then waits for the player's OK.
 */
#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "ui/popups/ScaleInLayer.h"

/// What the wheel has won, and the balance that it makes. Its OK pays the prize.
class CIapWheelResultLayer : public ScaleInLayer, public engine::SceneOwner {
public:
    static CIapWheelResultLayer* createIapWheelResultLayer() { return engine::create<CIapWheelResultLayer>(); }

    CIapWheelResultLayer();

    // Call once after creation and before the prize is paid, because the balance shown as the
    // previous one is read here.
    void setResultInfo(bool isGems, int64_t amount, int64_t total);

private:
    void bind(engine::SceneBindings& scene) override;
    void onOK();

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::MenuItem> m_btnOK;
    engine::Ref<engine::Sprite> m_sprIapType;
    engine::Ref<engine::Label> m_labelPrevious;
    engine::Ref<engine::Label> m_labelBought;
    engine::Ref<engine::Label> m_labelBeiValue;
    engine::Ref<engine::Label> m_labelCoupon;
    engine::Ref<engine::Label> m_labelBalance;
    bool m_isGems = false;
    // Set by the first OK and not cleared again, so one layer asks for payment once.
    bool m_isPaid = false;
    float m_previousWidth = 0;
    float m_balanceWidth = 0;
};
