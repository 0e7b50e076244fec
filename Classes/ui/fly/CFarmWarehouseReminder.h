#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"

/// The badge that shows the warehouse's fill while products fly into it.
class CFarmWarehouseReminder : public engine::Sprite, public engine::SceneOwner {
public:
    /// Shows the badge, and keeps it on the screen for three seconds from now.
    static CFarmWarehouseReminder* getInstance();

    CFarmWarehouseReminder();

    /// Where products fly to, in the world.
    engine::Vec2 getTargetPos() const { return m_spriteWarehouseIcon->getWorldPosition(); }

    void addResNum(int64_t amount);
    int64_t getCurrentWarehouseNum() const { return currentWarehouseNum; }
    void setCurrentWarehouseNum(int64_t total) { currentWarehouseNum = total; }

private:
    void bind(engine::SceneBindings& scene) override;
    void initNode();
    void updateWarehouse();
    void updateRemove();
    void remove() { removeFromParent(); }

    int64_t currentWarehouseNum;
    engine::Ref<engine::Sprite> m_spriteContent;
    engine::Ref<engine::Sprite> m_spriteWarehouseIcon;
    engine::Ref<engine::Sprite> m_spriteProgressBg;
    engine::Ref<engine::Label> m_labelNum;
    engine::Ref<engine::ProgressTimer> m_bar;
};
