#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"

/// The square button of the slot screen that shows the hearts collected on this machine, 0 to 5, and opens its pay
/// table when tapped.
class CSlotsFreeNode : public engine::Node, public engine::SceneOwner {
public:
    /// The effect of a new heart, on the button's parent; a newer one replaces it.
    static constexpr int kEffectTag = 100;

    static CSlotsFreeNode* createNode() { return engine::create<CSlotsFreeNode>(); }

    CSlotsFreeNode();
    ~CSlotsFreeNode() override;

    void setFreeCount(int count, bool animate);
    void addFreeCount(bool /*animate*/) { setFreeCount(m_count + 1, true); }
    void resetFreeCount(bool /*animate*/) { setFreeCount(0, true); }
    int getFreeCount() const { return m_count; }

    void updateBg(bool animate);
    void setEnable(bool on);

    /// The background picture for so many hearts.
    static std::string_view backgroundFrame(int count);

private:
    void bind(engine::SceneBindings& scene) override;
    void onFreeNode();

    int m_machineFID = 0;
    engine::Ref<engine::ControlButton> m_btnFreeNode;
    engine::Ref<engine::Sprite> m_spriteIcon;
    int m_count = 0;
};
