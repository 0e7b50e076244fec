#pragma once

#include "core/Record.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimCallback.h"

namespace neanim {
class NEAnimNode;
}

/// The overlay of one tutorial step: the screen darkens but for a hole over the target, the guide girl brings the
/// step's text, and an arrow points at the target. It leaves when the step is done.
class CGameGuideLayer : public engine::Layer, public neanim::NEAnimCallback, public GuideOverlay {
public:
    /// Seconds after which the overlay starts to take taps.
    static constexpr float kOpeningDelay = 1.0f;

    static CGameGuideLayer* create(const Record& row, engine::Node* target, const engine::Callback& onDone);

    CGameGuideLayer(const Record& row, engine::Node* target, const engine::Callback& onDone);
    ~CGameGuideLayer() override;

    void completeGameGuide() override;
    /// Switches the whole tutorial off.
    void closeGameGuide();

    engine::Callback getCompleteCallFunc() const { return m_onDone; }
    void setCompleteCallFunc(const engine::Callback& onDone) { m_onDone = onDone; }
    int getFID() const { return m_fid; }
    bool isTouchOpen() const { return m_touchOpen; }
    engine::Node* getTarget() const { return m_target; }

    void animationEnded(neanim::NEAnimNode* node, std::string_view name) override;

protected:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void clipLayer();
    void addGirlAndBubble();
    void runCustomAction();
    void openLayerTouch();
    void playGirlAnimation();
    void randomPlayGirlAnimation();
    engine::Vec2 getHoleOffset(float scale) const;
    float getHoleWidth() const;
    float getBubbleRise() const;
    bool hasTarget() const;
    bool isTargetCovered() const;
    void stepAsideWhileCovered();

    Record m_row;
    int m_fid = 0;
    // The target is held, so that a step whose target has left the scene can still complete.
    engine::Ref<engine::Node> m_target;
    engine::NodeCallback m_onDone{this};
    bool m_girlBubble = true;
    engine::Ref<neanim::NEAnimNode> m_girl;
    engine::Ref<engine::Node> m_bubbleHolder;
    engine::Ref<engine::NineSliceSprite> m_bubble;
    engine::Ref<engine::Node> m_hole;
    GuidedFarmObject* m_farmTarget = nullptr;
    bool m_touchOpen = false;
    bool m_covered = false;
    bool m_completed = false;
};
