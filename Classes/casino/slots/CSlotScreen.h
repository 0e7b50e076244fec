#pragma once

#include "casino/debug/CSpinDebugLayer.h"
#include "casino/machine/CSlotMachine.h"
#include "casino/machine/SpinResult.h"
#include "casino/slots/CAutoSpinNode.h"
#include "casino/slots/CBetDesc.h"
#include "casino/slots/CLineLayer.h"
#include "casino/slots/SpinTable.h"
#include "core/Delegates.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/buttons/CActivityButtons.h"
#include "ui/fly/CFlyEffectLayer.h"

/// Seconds and speeds of the reels, in window heights a second.
struct SpinTiming {
    float duration;
    float columnDuration;
    float velocity;
    float resultVelocity;
};

extern const SpinTiming Spin_Base;
extern const SpinTiming Spin_Auto;
extern const SpinTiming Spin_Free;
extern const float Spin_Quick_Duration;
extern const float Spin_Quick_Column_Duration;

/// What both slot screens share: the bet, the chips check, the reels and their timing, quick stop, auto spin, free
/// spins, the last win and the line display. A screen adds its layout and what happens after a result.
class CSlotScreen : public engine::Layer,
                    public engine::SceneOwner,
                    public SpinTableDelegate,
                    public CIapLayerDelegate,
                    public CGameInfoDelegate,
                    public CAutoSpinNodeDelegate,
                    public CFlyDelegate,
                    public CSpinDebugDelegate {
public:
    enum SpinState : int { kSpinIdle = 0, kSpinRunning = 1, kSpinResult = 2 };
    enum SpinButtonLook : int { kButtonSpin = 0, kButtonAuto = 1, kButtonFree = 2 };

    ~CSlotScreen() override;

    int64_t getTotalBet() const;
    int getSpinState() const { return m_spinState; }
    bool isAutoSpin() const { return m_autoSpin; }
    int getAutoSpinsLeft() const { return m_autoSpinsLeft; }
    bool isFreeSpinMode() const { return m_freeSpinMode; }
    SpinTable* getSpinTable() const { return m_table; }
    CLineLayer* getLineLayer() const { return m_lineLayer; }

    /// The looping sound of the turning reels, or 0.
    unsigned getReelLoopSound() const { return m_reelLoop; }

    /// What the running free spins have won so far.
    int64_t getFreeSpinWin() const;

    // Buttons
    void onSpinButton();
    void onQuickSpin();
    void onSelectAutoSpinWithNum(int count) override;
    void stopAutoSpin();

    /// Developers' test actions, only while the reels wait.
    void onSpinDebugWithType(int type) override;
    int getDebugSpinType() const { return m_debugSpinType; }
    void onSpinDebugMenu();

    /// The badge on the achievements button while one of them waits to be collected.
    void checkForCanCollectedAwardAlert();
    static constexpr int kTagAchievementBadge = 11111;

    /// One spin, unless the screen is busy or the chips do not suffice.
    void onSpin();

    // SpinTableDelegate
    int getCellType(SpinTable* table, int row, int column) override;
    void cellWillSpinInTable(SpinTable* table, SpinTableCell* cell, int index, int column) override;
    float spinVelocity(int column) override;
    float spinVelocityShowResult(int column) override;
    float spinDuration(int column) override;
    bool spinCanOver(int column) override;
    float spinOverDelayDuration(SpinTable* table) override;

    // CIapLayerDelegate, CGameInfoDelegate
    void onIapPurchaseSucceed(int amount) override;
    void OnGameInfoUpdate() override;

    void onFlyOver(int type, int amount) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    CSlotScreen();

    /// Binds the members that both layouts have.
    void bindShared(engine::SceneBindings& scene);

    /// After the scene file: backgrounds, widgets and the reels.
    void buildScreen(engine::Node* scene);
    void addAutoSpinNode();
    virtual SpinTable* createTable(engine::Size frame) = 0;
    virtual CLineLayer* createLineLayer(engine::Size frame) = 0;

    void setSpinButtonState(int look);
    void resetSpinState();
    virtual void enableButtonState(bool enable);
    /// In place of the seven-day task button, once that has gone.
    void addTasksActivityButton();
    /// The seven-day task button as the screen opens: or the tasks activity's in its place, once the seven days are
    /// over. Either way the guide may point at it, and a tip tells when a day's reward waits.
    void showTaskButton();
    /// After a level up, which may have brought the seven-day tasks.
    void offerTaskButton();

    void updateTotalBet();
    void updateLastWinNum(bool animate, int64_t win);
    void resetLastWin();
    void updateFreeSpinNum();
    void updateAutoSpinNum();
    void updateCoinsNum(bool animate);
    void updateGemsNum(bool animate);
    void updateExp();

    /// Pays into the chips, or into the free-spin total. Reported amounts are capped to what the counters hold.
    void payWin(int64_t win);
    static int reportedAmount(int64_t amount);

    // Hooks of the spin
    virtual void onBetTypeChanged() {}
    virtual bool checkChips(int64_t totalBet);
    virtual void onSpinStarted() {}
    virtual void flySpinExp();
    /// Takes the bet, and what the boost costs, for a paid spin; false when the chips do not reach.
    bool payForSpin(int64_t totalBet);
    void countSpinForTasks(int64_t totalBet);
    virtual void onFreeSpinsOver() {}

    // The result, in the order of the after-spin chain
    /// Resets the spin's result and counts the symbols that came in for the achievements; `onNewCell` sees each of
    /// them first.
    void beginResult(SpinTable* table);
    virtual void onNewCell(SpinTableCell* /*cell*/) {}
    /// Reads and draws the winning lines and sets the five-of-a-kind flag; returns their win in chips.
    int64_t readLines(SpinTable* table, std::vector<CLine>* found = nullptr);
    /// Pays the spin's win, logs it and goes on to the level-up check after `delay`.
    void finishResult(int64_t spinWin, float delay);
    /// Level-up with its popup and rewards, or straight on to `checkSpinOver2`.
    void checkSpinOver();
    virtual void onLevelUpShown() {}
    virtual void upLevelCB() = 0;
    virtual void checkSpinOver2() = 0;
    /// The class of big win that a win earns, and the five-of-a-kind line drawn when only that earns one; 0 for none.
    int takeBigWinType(int64_t win);

    // Buttons of both layouts
    void onPayTable();
    void onBetDec();
    void onBetAdd();
    void onAutoSpinButton();
    void onAchievement();
    void onTask();
    virtual void showBetDescLayer(bool up) = 0;
    virtual CBetDescTip* getBetDescTip() const = 0;
    virtual void onBetRaised() {}
    virtual void onAutoSpinShown() {}
    /// Counts for the machine's achievements, and shows the badge at once when that completes one.
    void addAchievementNumWithType(int type, int subtype, int64_t amount);
    void addAchievementNumWithType(int type, int64_t amount) { addAchievementNumWithType(type, 0, amount); }

    void continueFreeSpin();
    void startFreeSpin();
    void freeSpinFinish();
    void showFreeSpinTip();
    void endFreeSpins();
    virtual void showFreeSpinEffect() { showFreeSpinFrame("free_spin_frame.png", {0.5f, 0.5f}); }
    /// The frame that tints round the reels during free spins, at a share of the background's size.
    void showFreeSpinFrame(std::string_view picture, engine::Vec2 share);
    /// Gives a symbol that comes into view the looks of this screen.
    virtual void decorateCell(SpinTableCell* /*cell*/) {}
    void hideFreeSpinEffect();

    void onAutoSpin();

    /// The end of every spin: the ghost, then the line display or the next spin.
    void spinCheckFinish();
    void startShowLine();
    void updateShowLine(float seconds);
    void stopShowLine();

    void playReelLoop(std::string_view file);
    void stopReelLoop();

    // Bound from the scene file
    engine::Ref<engine::ControlButton> m_btnSpin;
    engine::Ref<engine::Node> m_nodeSpinTable;
    engine::Ref<engine::Node> m_spinPosNode;
    engine::Ref<engine::Node> m_nodeTasksActivity;
    engine::Ref<CTasksActivityButton> m_tasksActivityButton;
    engine::Ref<engine::LayerColor> m_tableRectLayer;
    engine::Ref<engine::Label> m_labelFreeSpin;
    engine::Ref<engine::Layer> m_layerEffect;
    engine::Ref<engine::Node> m_nodeMainMenu;
    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spriteMask;
    engine::Ref<engine::Node> m_nodeAutoSpin;
    engine::Ref<engine::Label> m_labelTotalBet;
    engine::Ref<engine::Label> m_labelLastWin;
    engine::Ref<engine::MenuItem> m_btnPayTable;
    engine::Ref<engine::MenuItem> m_btnBetDec;
    engine::Ref<engine::MenuItem> m_btnBetAdd;
    engine::Ref<engine::ControlButton> m_btnAutoSpin;
    engine::Ref<engine::MenuItem> m_btnAchievement;
    engine::Ref<engine::MenuItem> m_btnTask;
    engine::Ref<engine::MenuItem> m_btnSpinDebug;
    engine::Ref<engine::Node> m_nodeLastwin;

    engine::Ref<CSlotMachine> m_machine;
    engine::Ref<SpinTable> m_table;
    engine::Ref<CLineLayer> m_lineLayer;
    engine::Ref<CFlyEffectLayer> m_flyLayer;
    engine::Ref<CAutoSpinNode> m_autoSpinNode;

    int m_spinState = kSpinIdle;
    /// The spin type that the debug menu forces on the next spin, until its result.
    int m_debugSpinType = 0;
    bool m_autoSpin = false;
    int m_autoSpinsLeft = 0;
    bool m_freeSpinMode = false;
    int m_freeSpinsLeft = 0;
    SpinTiming m_timing{};
    bool m_quickStop = false;
    int m_freeSpinBet = 0;
    int m_lineCount = 0;
    bool m_fiveOfAKind = false;
    bool m_ghostHook = false;
    int64_t m_spinWin = 0;
    int m_lineIndex = 0;
    int m_lineShowCount = 0;
    float m_totalBetWidth = 0;
    float m_lastWinWidth = 0;
    unsigned m_reelLoop = 0;
};
