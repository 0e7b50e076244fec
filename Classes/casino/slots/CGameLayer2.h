#pragma once

#include "casino/slots/CBetDesc.h"
#include "casino/slots/CSlotScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "ui/OpenInstance.h"

#include <array>
#include <vector>

/// The slot machine of the fire-and-ice machine: five reels of four rows, diamonds that pay a multiple of the bet,
/// and a meter that fills with fire after a line win and with ice after a spin without one. Seven fire steps pay
/// gems, seven ice steps ten free spins at their average bet.
class CGameLayer2 : public CSlotScreen, public CSpinDebugEditBoxDelegate, public OpenInstance<CGameLayer2> {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 5;
    static constexpr int kMeterSteps = 7;

    static CGameLayer2* createLayer() { return engine::create<CGameLayer2>(); }
    static engine::Scene* createScene() { return engine::Scene::create(createLayer()); }

    CGameLayer2();
    ~CGameLayer2() override;

    // The meter's rules
    /// "spin_progress_<type>_1.png", and "_2.png" for the seventh step of either side.
    static std::string getSpinProgressHintSpriteName(int step, int type);
    static int getGemsForProgressType(int type);
    int64_t getFreeBetForProgressType(int type) const;
    /// The fire reward of seven steps: the gems of their average type, rounded.
    static int getFireRewardGems(const std::vector<int>& types);
    /// The ice reward's one-line bet: the average total bet of the steps, shared among the lines.
    int getIceFreeSpinBet(const std::vector<int>& types) const;
    /// The bet type plus one: what a step added now remembers.
    static int getCurSpinProgressType();

    /// +n with n fire steps, -n with n ice steps.
    int getSpinProgressValue() const;
    std::vector<int> getSpinProgressTypes() const;
    int64_t getSpecialCellReward() const { return m_specialReward; }

    // SpinTableDelegate
    SpinTableCell* getCell(SpinTable* table, int row, int column) override;
    void cellWillSpinInTableAndShowResult(SpinTable* table, SpinTableCell* cell, int index, int column) override;
    void columnSpinOver(SpinTable* table, int column) override;
    void spinOverShowResult(SpinTable* table) override;

    void onEnter() override;

    /// The developers' typed-cell box; its spin starts only while the reels wait.
    void onSpinDebugInput();
    void onSpinDebugEditBoxStart() override;

private:
    void bind(engine::SceneBindings& scene) override;
    SpinTable* createTable(engine::Size frame) override;
    CLineLayer* createLineLayer(engine::Size frame) override;
    void decorateCell(SpinTableCell* cell) override;
    void onSpinStarted() override;
    void onNewCell(SpinTableCell* cell) override;
    void showFreeSpinEffect() override { showFreeSpinFrame("free_spin_frame_2.png", {0.48f, 0.51f}); }
    void showBetDescLayer(bool up) override;
    CBetDescTip* getBetDescTip() const override { return m_betDesc; }

    void resetFlyEffect(int mode);
    void showSpinSpeedUpHalo(int column);
    void hideSpinSpeedUpHalo();

    // After the result
    void upLevelCB() override;
    void checkSpinOver2() override { checkSpecialWin(); }
    void checkSpecialWin();
    void checkBigWin();
    void finishSpin();

    // The meter
    void initSpinProgress();
    void updateSpinProgress();
    void addStep(bool fire, int type);
    void spinProgressReachTop();
    void spinProgressReachBottom();
    void saveSpinProgressTypes();
    void showSpinProgressBgAnim(int side);
    void hideSpinProgressBgAnim();
    void showSpinProgressFullScreenAnim(int value);
    void setShowHalo(bool on, int value);
    void setSpinTableShake(bool on);
    void showRewardParticle(std::string_view file, float rotation);
    void stopRewardParticle();

    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::MenuItem> m_btnSpinDebugInput;
    engine::Ref<CBetDesc2> m_betDesc;
    engine::Ref<CSpinDebugEditBox> m_debugEditBox;

    int64_t m_specialReward = 0;
    std::array<int, 3> m_specialColumns{};
    std::vector<engine::Ref<engine::Sprite>> m_fireSteps;
    std::vector<engine::Ref<engine::Sprite>> m_iceSteps;
    engine::Ref<engine::ParticleSystem> m_rewardParticle;
};
