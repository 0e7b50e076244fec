#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "store/wheel/CIapWheelSystem.h"
#include "ui/popups/ScaleInLayer.h"

#include <span>

/// The wheel that offers the pack just bought once more: bought again, it spins to the multiplier that the host drew,
/// and the result screen pays the pack times that.
class CIapWheelSpinLayer : public ScaleInLayer, public engine::SceneOwner, public IapWheelDisplay {
public:
    enum State { kBeforeSpin = 0, kSpinning = 1, kSpinOver = 2 };
    static constexpr int kSegmentCount = 18;

    static CIapWheelSpinLayer* createIapWheelSpinLayer() { return engine::create<CIapWheelSpinLayer>(); }

    /// The segments that show a multiplier; empty for one that the wheel lacks.
    static std::span<const int> segmentsOf(int multiplier);

    /// One of the segments of the multiplier, or of the lowest one.
    static int caculateTargetIndex(int multiplier);

    /// The wheel's rotation, in degrees, at which the segment stands under the pointer.
    static float restAngleOf(int segment);

    CIapWheelSpinLayer();

    void setBoughtIapItemName(std::string_view productId);
    void showSpinInfo();
    void closeLayer();

    State getState() const { return m_state; }
    int getTargetIndex() const { return m_targetIndex; }

    void onSpinPaid() override;
    void update(float seconds) override;

private:
    enum Phase { kIdle = 0, kSpeedingUp = 1, kSlowingDown = 2, kStopped = 3 };

    void bind(engine::SceneBindings& scene) override;
    void setSpinAngleWithIndex(int segment);
    void stopSpin();
    void playTicks(float rotation);
    void pulse(engine::Node* node, uint8_t low, float down, float up);
    void useFont(std::initializer_list<engine::Label*> labels, std::string_view font);

    void onClose();
    void onSpin();
    void onCollect() { closeLayer(); }

    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_sprBeforeSpin;
    engine::Ref<engine::Sprite> m_sprIapType;
    engine::Ref<engine::Label> m_labelBeiValue;
    engine::Ref<engine::Label> m_labelSpendMoney;
    engine::Ref<engine::Sprite> m_sprSpinOver;
    engine::Ref<engine::Label> m_labelBay;
    engine::Ref<engine::Label> m_labelTimes;
    engine::Ref<engine::Label> m_labelTotal;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::MenuItem> m_btnSpin;
    engine::Ref<engine::MenuItem> m_btnWait;
    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::Sprite> m_sprBtnMask;
    engine::Ref<engine::Node> m_spriteGuangNode;
    engine::Ref<engine::Sprite> m_spirteWhell;
    engine::Ref<engine::Sprite> m_spriteLight;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Node> m_spriteWheelNode;
    engine::Ref<engine::Sprite> m_sprBigEffect;
    engine::Ref<engine::Sprite> m_sprSmallEffect;

    std::string m_productId;
    bool m_isGems = false;
    State m_state = kBeforeSpin;
    Phase m_phase = kIdle;
    int m_targetIndex = 0;
    float m_targetAngle = 0;
    float m_speed = 0;
    int m_lastTick = 0;
    int m_tickFrames = 0;
    bool m_spinGuard = false;
    bool m_isClosing = false;
};
