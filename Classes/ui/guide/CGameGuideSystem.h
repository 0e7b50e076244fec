#pragma once

#include "core/Record.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

enum _tGameGuideStatus : int { kGuideUnknown = -1, kGuideClosed = 0, kGuideOpen = 1, kGuideDone = 2 };

/// Plus a step's FID, the tag of its overlay or badge.
constexpr int kGameGuideTagBase = 80000;
constexpr int kTipBadgeTag = 90000;
constexpr int kGuideRepeatCheckActionTag = 100000;
constexpr int kWarningTipTag = 110000;

/// What the tutorial asks of the node that darkens the screen for a step.
class GuideOverlay {
public:
    /// Pays the step's gems, runs its callback and leaves. The step may be done already.
    virtual void completeGameGuide() = 0;

protected:
    virtual ~GuideOverlay() = default;
};

/// What it asks of a farm object that a step points at: the overlay takes the touches and hands the taps on.
class GuidedFarmObject {
public:
    /// Acts as a tap on the farm at this point of the window would, when the point lies on the object.
    virtual void tapFromGuide(engine::Vec2 location) = 0;

protected:
    virtual ~GuidedFarmObject() = default;
};

/// What it asks of the slot screen, which it may interrupt.
class GuidedSlotScreen {
public:
    virtual bool isCanRunForcibleGameGuide() const = 0;
    virtual void stopAutoSpin() = 0;

protected:
    virtual ~GuidedSlotScreen() = default;
};

/// The tutorial. Screens offer its steps at their hot spots, as an overlay or a badge, and say when one is done. A step
/// opens when it is read and its condition is met. Nothing here saves.
class CGameGuideSystem {
public:
    static CGameGuideSystem* config();

    CGameGuideSystem();

    // Progress

    void setSavedDict(Record save) { setSavedDataDict(std::move(save)); }

    /// Every step reads as closed while the tutorial is switched off.
    _tGameGuideStatus getGameGuideStatusWithFID(int fid);
    bool isOpen(int fid) { return getGameGuideStatusWithFID(fid) == kGuideOpen; }
    void setGameGuideStatusWithFID(int fid, int status);

    Record getGameGuideBaseDataWithFID(int fid) const;
    Record getGameGuideSavedDataWithFID(int fid);
    std::vector<Record> getGameGuideStatusGroup(int group) const;

    /// Closes the group for good once each of its steps is done.
    bool checkGameGuideStatusGroupIsComplete(int group);

    /// The step that this one opens, or -1.
    int getNextGameGuide(int fid) const;

    /// Counts paid spins.
    int getPlayerSpinNum();
    void addPlayerSpinNum(int spins);

    // Offers

    /// Shows an open step as an overlay on `parent`, or on the running scene, and answers whether it is open. It is
    /// refused while another overlay shows, and when the target is hidden or disabled.
    bool checkForAddGameGuide(int fid, engine::Node* target, engine::Node* parent = nullptr,
                              const engine::Callback& onDone = {});

    /// Shows an open step as a badge on `node`, and answers whether that added one.
    bool checkForAddGameGuide(int fid, engine::Node* node, engine::Vec2 position);

    /// The same; with `alertWhenDone`, a plain badge takes its place once the step is done.
    void checkForAddGameGuideWithAlert(int fid, engine::Node* node, engine::Vec2 position, bool alertWhenDone);
    static void removeAlert(engine::Node* node);

    /// Completes an open step and takes its overlay or badge away. Answers the status that the step had.
    _tGameGuideStatus completeGameGuide(int fid);

    // The badge for goods that wait on the farm

    void beginRepeatCheck(engine::Node* node, bool withGuide);
    static void stopRepeatCheck(engine::Node* node);
    static void onceCheckForRepeat(engine::Node* node);
    void onceCheckForRepeatWithGameGuide(engine::Node* node);
    static void addWarningTip(engine::Node* node);

    // Steps of the slot screen

    /// The screen is not held.
    void setSlotScreen(GuidedSlotScreen* screen) { m_slotScreen = screen; }
    GuidedSlotScreen* getSlotScreen() const { return m_slotScreen; }

    /// Offers a beginner who is out of chips a button with free ones, and answers whether it shows.
    bool checkForPresentedChips(engine::Node* node);
    void onClickPresentedChips(engine::Node* sender);
    void checkForSlotMachineNoOrder(engine::Node* parent);
    bool checkForWarehouseFull();
    static void moveGemsComplete();

    const std::vector<Record>& getBaseDataArray() const { return m_steps; }
    void setBaseDataArray(std::vector<Record> rows) { m_steps = std::move(rows); }
    const Record& getSavedDataDict() const { return m_save; }
    void setSavedDataDict(Record save) { m_save = std::move(save); }

    /// The overlay that shows now, if any.
    engine::Node* getGuideLayer() const { return m_overlay; }
    void setGuideLayer(engine::Node* overlay) { m_overlay = overlay; }

private:
    bool isConditionMet(const Record& step);
    bool canInterruptSlotScreen() const { return m_slotScreen && m_slotScreen->isCanRunForcibleGameGuide(); }
    std::optional<int> getOpenFreeChipsStep();
    void restartGroup(int group);
    void showOverlay(const Record& step, engine::Node* target, engine::Node* parent, const engine::Callback& onDone);

    std::vector<Record> m_steps;
    Record m_save;
    engine::Weak<engine::Node> m_overlay;
    engine::Weak<GuidedSlotScreen> m_slotScreen;
    std::map<int, engine::Weak<engine::Node>> m_holders; ///< By step, the node that holds its overlay or badge.
    std::vector<int> m_stepsBeingRead;
};
