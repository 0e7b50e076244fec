#pragma once

#include "WateringGame/CWateringLogic.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimCallback.h"

#include <string>

namespace neanim {
class NEAnimNode;
}

/// What grows on one plot: a seed crop or the multiplier, still under the soil until its plot is watered.
class CWateringGoods : public engine::Node, public neanim::NEAnimCallback {
public:
    static CWateringGoods* create() { return engine::create<CWateringGoods>(); }

    CWateringGoods();

    void setGoodsType(EGoodsType type);
    void setGoodsTypeAndScore(EGoodsType type, int score);
    EGoodsType getGoodsType() const { return m_type; }
    int getScore() const { return m_score; }

    void playJingzhiAni();
    /// Grows the crop out of the soil, and shows what it is worth.
    void playClickedAni();
    void playScoreAni();
    engine::Label* getScoreLabel() const { return m_scoreLabel; }
    neanim::NEAnimNode* getAnimNode() const { return m_anim; }

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

private:
    EGoodsType m_type = kGoodsSeed;
    int m_score = 0;
    std::string m_uncoverAnimation;
    std::string m_loopAnimation;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::Ref<engine::Label> m_scoreLabel;
};
