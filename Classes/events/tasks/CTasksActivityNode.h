#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/tasks/ActivityTask.h"

/// A card of the tasks screen: what the task asks, how far it has come, what it pays, and its collect button.
class CTasksActivityNode : public engine::Node, public engine::SceneOwner {
public:
    struct GridPos {
        int column = 0;
        int row = 0;
    };

    static CTasksActivityNode* create(GridPos gridPos) { return engine::create<CTasksActivityNode>(gridPos); }

    explicit CTasksActivityNode(GridPos gridPos);

    GridPos getGridPos() const { return m_gridPos; }
    const ActivityTask& getTask() const { return m_task; }
    engine::MenuItem* getCollectButton() const { return m_btnCollect; }

    void updateNode(const ActivityTask& task);
    void refreshNode();

    /// What the card says of a task: its text, and the share of its goal that is done.
    static std::string descriptionOf(const ActivityTask& task);
    static int percentDoneOf(const ActivityTask& task);

private:
    void bind(engine::SceneBindings& scene) override;
    void onCollect();

    GridPos m_gridPos;
    ActivityTask m_task;

    engine::Ref<engine::Sprite> m_spriteBG;
    engine::Ref<engine::Sprite> m_spriteTypeIcon;
    engine::Ref<engine::Sprite> m_progressBG;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Sprite> m_spriteCompleted;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Label> m_labelRewardProgress;
    engine::Ref<engine::Label> m_labelRewardCoins;
    engine::Ref<engine::Sprite> m_spriteRewardCoins;
    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::ProgressTimer> m_progress;
};

/// A gem step under the bar of the tasks screen: a marker, the reward's icon and its amount.
class CTasksActivityRewardNode : public engine::Node {
public:
    static CTasksActivityRewardNode* create(int stepProgress, int resType, int resNum)
    {
        return engine::create<CTasksActivityRewardNode>(stepProgress, resType, resNum);
    }

    CTasksActivityRewardNode(int stepProgress, int resType, int resNum);

    int getStepProgress() const { return m_stepProgress; }
    int getRewardResType() const { return m_resType; }
    int getRewardResNum() const { return m_resNum; }

    /// Where the reward flies from.
    engine::Vec2 getIconWorldPosition() const;

private:
    int m_stepProgress;
    int m_resType;
    int m_resNum;
    engine::Ref<engine::Sprite> m_icon;
};
