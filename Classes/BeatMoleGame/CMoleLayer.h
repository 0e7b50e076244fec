#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimCallback.h"

namespace neanim {
class NEAnimNode;
}

/// One hole of whack-a-mole: the mole that rises and sinks, and what a hit looks like.
class CMoleLayer : public engine::Layer, public neanim::NEAnimCallback {
public:
    static CMoleLayer* create() { return engine::create<CMoleLayer>(); }

    CMoleLayer();

    /// A mole rises for so long.
    void setMoleLayerInfo(int score, float life);
    /// Hit: the score rises, the mole is knocked flat.
    void onClicked();
    /// Another mole of the same wave was hit: this one ducks away.
    void onClicked_SameRound();

    bool isClickable() const { return m_clickable; }
    engine::Sprite* getMoleSprite() const { return m_mole; }
    engine::Label* getScoreLabel() const { return m_scoreLabel; }

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

private:
    void playShow_MoveTo();
    void playScoreAni();
    void playBeatenAni();

    int m_score = 0;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::Ref<engine::Label> m_scoreLabel;
    float m_riseSeconds = 0;
    float m_fallSeconds = 0;
    float m_staySeconds = 0;
    bool m_clickable = false;
    engine::Ref<engine::Sprite> m_mole;
    engine::Ref<engine::Sprite> m_beaten;
    engine::Ref<engine::Sprite> m_flash;
};
