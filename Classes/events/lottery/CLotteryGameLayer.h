#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/lottery/CLotteryRequests.h"
#include "events/wheel/WheelSpin.h"
#include "ui/popups/TouchBlockLayer.h"

#include <array>

/// The prize lottery's wheel: one lottery ticket a spin. The server draws the award level, and the wheel turns to the
/// segment of that level; the award itself waits in the list of won prizes. Closing it returns to the ticket screen.
class CLotteryGameLayer : public TouchBlockLayer, public engine::SceneOwner, public CLotteryRequests::Listener {
public:
    /// The segment of each award level, from level 1.
    static constexpr std::array<int, 10> Lottery_Turntable_AwardLevelIdx = {0, 5, 2, 7, 3, 8, 1, 4, 9, 6};
    /// Degrees a frame that the wheel gains while it speeds up.
    static constexpr float lotteryRotateAcc = WheelSpin::kAcceleration;

    static CLotteryGameLayer* createLayer() { return engine::create<CLotteryGameLayer>(); }
    static CLotteryGameLayer* showWheelLayer();

    CLotteryGameLayer();
    ~CLotteryGameLayer() override;

    void show();
    void onSpin();
    void onClose();
    void onAddLottery() {}

    int getSpinState() const { return m_spin->getState(); }
    int getWonLevel() const { return m_wonLevel; }
    engine::Sprite* getWheel() const { return m_spirteWhell; }
    engine::ControlButton* getSpinButton() const { return m_btnSpin; }
    engine::MenuItem* getCloseButton() const { return m_btnClose; }
    engine::Label* getAwardList() const { return m_label_desc; }

private:
    void bind(engine::SceneBindings& scene) override;
    void updateLotteryNum();
    void setSpinButtonState(bool ready);
    void setSpinAngleWithIndex(int segment);
    void update(float seconds) override;
    void onRewardWithIndex(int segment);
    void showLandedAlert();
    void showNetworkAlert(bool closes);
    void showAlert(std::string_view message, const engine::Callback& onConfirm = {});

    void onAwardLevels(const std::optional<std::vector<lottery_answers::AwardLevel>>& levels) override;
    void onDrawn(std::optional<int> level) override;
    void onDrawRefused() override;

    engine::Ref<engine::ControlButton> m_btnSpin;
    engine::Ref<engine::ControlButton> m_btnAddLottery;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::LayerColor> m_layerBg;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spirteWhell;
    engine::Ref<engine::Sprite> m_spriteWheelNode;
    engine::Ref<engine::Sprite> m_spriteLight;
    engine::Ref<engine::Sprite> m_spriteLine;
    engine::Ref<engine::Node> m_spinPosNode;
    engine::Ref<engine::Node> m_spriteGuangNode;
    engine::Ref<engine::Label> m_labelLotteryNum;
    engine::Ref<engine::Label> m_label_Instrustion;
    engine::Ref<engine::Label> m_label_desc;

    std::optional<WheelSpin> m_spin;
    int m_wonLevel = 0;
    bool m_closing = false;
    /// Which levels answer is this wheel's: an earlier wheel's, failing late, must not close this one.
    int m_levelsAnswer = 0;
};
