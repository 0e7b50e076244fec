#pragma once

#include "farm/objects/CFarmObjectLeveled.h"

namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
} // namespace engine

class CFarmBuilding;

/// The bar over a building site: the construction countdown with its gem speed-up, or the download percentage.
class CFarmBuildingProgressBar : public engine::Node {
public:
    static CFarmBuildingProgressBar* create(CFarmBuilding* building);

    explicit CFarmBuildingProgressBar(CFarmBuilding* building);

    void updateProgress(int totalSeconds, int secondsLeft);
    void updateProgress(int percent);
    void onSpeedup();
    void checkForAddGameGuide();

    int getSecondsLeft() const { return m_secondsLeft; }
    engine::MenuItem* getSpeedupItem() const { return m_speedup; }
    engine::Label* getLabel() const { return m_label; }
    float getPercentage() const;

private:
    engine::Weak<CFarmBuilding> m_building;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::MenuItem> m_speedup;
    engine::Ref<engine::Label> m_gemLabel;
    engine::Ref<engine::Sprite> m_waitSign;
    engine::Ref<engine::Sprite> m_downloadSign;
    int m_secondsLeft = -1;
};

/// The plate of an open slot building with its three mastery stars; a tap on it opens the star dialog.
class CFarmBuildingSlotsNameplate : public engine::Node {
public:
    static CFarmBuildingSlotsNameplate* create(CFarmBuilding* building);

    explicit CFarmBuildingSlotsNameplate(CFarmBuilding* building);

    CFarmBuilding* getFarmBuilding() const { return m_building.get(); }
    void setFarmBuilding(CFarmBuilding* building) { m_building = building; }
    bool isCollisionBuildingNameplate(engine::Vec2 windowPoint) const;
    void updateStarLevels(float seconds = 0);
    int getShownStars() const;

private:
    // The building holds its plate, so the plate only refers back.
    engine::Weak<CFarmBuilding> m_building;
    engine::Ref<engine::Sprite> m_plate;
    std::vector<engine::Ref<engine::Sprite>> m_stars;
};

/// A plot on which the player builds a slot machine (or, through `CFarmMachine`, a processing machine): wasteland,
/// construction with its countdown, the download of its art, and the open building.
class CFarmBuilding : public CFarmObjectLeveled {
public:
    static CFarmBuilding* create(const Record& mapInfo);

    bool initWithMapInfo(const Record& mapInfo) override;
    bool checkForCollision(engine::Vec2 point) override;
    void executeFunc(engine::Vec2 point) override;
    void onClickOut() override {}
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

    CFarmBuildingProgressBar* getProgressBar() const { return m_progressBar; }
    const std::string& getRemoteFileID() const { return m_remoteFileID; }
    void setRemoteFileID(std::string_view id) { m_remoteFileID = id; }
    bool getIsLoadComplete() const { return m_loadComplete; }
    void setIsLoadComplete(bool complete) { m_loadComplete = complete; }
    bool isTransitionDone() const { return m_transitionDone; }
    const Record& getBuildingRow() const { return m_buildingRow; }
    engine::Sprite* getGroundSprite() const { return m_ground; }
    CFarmBuildingSlotsNameplate* getNameplate() const { return m_nameplate; }

    void changeStatus(_tFarmBuildingStatus status, bool animated);
    using CFarmObject::changeStatus;
    void refreshForStatus() override { refreshForStatus(false); }
    void refreshForStatus(bool withSound);
    void updateBuilding(float seconds = 0);
    void startDownload();
    void onOpenBuilding();
    void openBuilding();
    void openBuildingUseGems();
    void completeFarmBuilding();
    void createProgressBar();
    void removeProgress();
    int getDownloadProgress() const;
    void showTip();
    void popStarLevelLayer();
    bool isCollisionBuildingNameplate(engine::Vec2 windowPoint) const;

    /// The transition between two construction statuses.
    void runBuildTransition();

    /// The farm-object type whose look stands for this building while it is not open.
    int getGroundLookType() const;

protected:
    /// Completes the tutorial steps that wait for a tap on this building.
    void completeTapGuides() const;
    /// Tells the player, at the window point `point`, the level that unlocks this building.
    void showUnlockLevel(engine::Vec2 point) const;

private:
    void scheduleUpdates();
    void onBuildTransitionMidway();
    int costGemsForMissingCoins() const;

    engine::Ref<CFarmBuildingProgressBar> m_progressBar;
    std::string m_remoteFileID;
    bool m_loadComplete = false;
    Record m_buildingRow;
    engine::Ref<engine::Sprite> m_ground;
    engine::Vec2 m_groundAnchor;
    engine::Ref<CFarmBuildingSlotsNameplate> m_nameplate;
    engine::Ref<neanim::NEAnimNode> m_buildTransition;
    bool m_downloading = false;
    bool m_transitionPending = false;
};
