#pragma once

#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/tasks/CTasksActivityNode.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

/// The tasks screen of the 30-day activity: the trailer as far as it is repaired, the bar with its gem steps, a card
/// for each task on offer and the time to the next set. A card shows the task it was given; once the set has been
/// replaced (by the 05:00 change or another save), the screen shows the new one within a tick.
class CTasksActivityLayer : public ScaleInLayer, public engine::SceneOwner, public OpenInstance<CTasksActivityLayer> {
public:
    /// The open screen, or a new one on the running scene.
    static CTasksActivityLayer* popLayer();
    static CTasksActivityLayer* create() { return engine::create<CTasksActivityLayer>(); }

    CTasksActivityLayer();
    ~CTasksActivityLayer() override;

    void updateLayer();

    /// Whether a card may pay `task` now: the screen is open, the activity runs, and the task is complete and one of
    /// the current set.
    bool canCollectTask(const ActivityTask& task) const;

    /// Adds a collected task's progress, pays the gem steps it passes and replaces it; the card has paid its coins.
    void onCollectTask(const ActivityTask& task);

    const std::vector<engine::Ref<CTasksActivityNode>>& getTaskNodes() const { return m_taskNodes; }
    const std::vector<engine::Ref<CTasksActivityRewardNode>>& getRewardNodes() const { return m_rewardNodes; }

private:
    void bind(engine::SceneBindings& scene) override;
    void initRewardNodes();
    void initNodes();
    void updateOnTimer();
    void payStepsBetween(int before, int after);
    void close();
    void onClose() { close(); }
    void onRefreshTasks();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::ControlButton> m_btnRefreshTasks;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Sprite> m_progressFG;
    engine::Ref<engine::Label> m_labelProgress;
    engine::Ref<engine::Label> m_labelResetRemainTime;
    engine::Ref<engine::Node> m_nodePage;
    engine::Ref<engine::ProgressTimer> m_progress;

    std::vector<engine::Ref<CTasksActivityNode>> m_taskNodes;
    std::vector<engine::Ref<CTasksActivityRewardNode>> m_rewardNodes;
    std::vector<ActivityTask> m_shownTasks;
};
