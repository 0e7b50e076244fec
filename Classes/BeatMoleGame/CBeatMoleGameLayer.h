#pragma once

#include "BeatMoleGame/CBeatMoleLogic.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimCallback.h"

#include <array>
#include <memory>

class CMoleLayer;

/// The whack-a-mole bonus game: nine holes, eight waves of moles, and a hammer.
class CBeatMoleGameLayer : public engine::Layer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    /// The result opens so long after the logic says that the game is over.
    static constexpr float kResultSeconds = 1;

    static CBeatMoleGameLayer* create() { return engine::create<CBeatMoleGameLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    /// The hole centres in the background's design units, row by row.
    static engine::Vec2 holeCentre(int hole);
    /// A hole's hit area in the background's design units.
    static engine::Rect holeRect(int hole);
    /// The field's scale on a screen of that size: as large as designed, or smaller until every hole can be seen
    /// below the top bar.
    static float fieldScale(engine::Size screen);

    CBeatMoleGameLayer();
    ~CBeatMoleGameLayer() override;

    void clickSchedUpdate(float seconds);

    bool isWaitingForFirstTap() const { return m_waitingForFirstTap; }
    const CBeatMoleLogic& getLogic() const { return *m_logic; }
    /// Plays with these waves in place of drawn ones; for a game that must go the same way every time.
    void setLogic(std::unique_ptr<CBeatMoleLogic> logic) { m_logic = std::move(logic); }
    CMoleLayer* getHole(int hole) const { return m_holes.at(hole); }
    /// A hole's centre as a point of the window.
    engine::Vec2 getHoleWorldPosition(int hole) const;
    engine::Sprite* getHammer() const { return m_hammer; }

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* /*node*/, std::string_view /*animationName*/) override {}

private:
    void bind(engine::SceneBindings& scene) override;
    void initCCB();
    void initMoleHoleShow();
    void playTapMoveToAni();
    void callback_Tap_Ani();
    void hitAt(engine::Vec2 point);
    void setHammerState(engine::Vec2 point);
    void playHammerRotateAni();

    engine::Ref<engine::Sprite> m_sg1_spriteBg;
    engine::Ref<engine::Sprite> m_spriteTotal;
    engine::Ref<engine::Sprite> m_spriteKeepPicking;
    engine::Ref<engine::Sprite> m_spriteTap;
    engine::Ref<engine::Label> m_labelTotalScore;
    engine::Ref<engine::Label> m_labelScore;
    engine::Ref<engine::Sprite> m_spr_bm_mask;
    engine::Ref<engine::Sprite> m_hammer;
    std::unique_ptr<CBeatMoleLogic> m_logic;
    engine::Ref<neanim::NEAnimNode> m_background;
    bool m_waitingForFirstTap = true;
    bool m_over = false;
    float m_gameOverClock = 0;
    std::array<engine::Rect, CBeatMoleLogic::kHoleCount> m_holeRects{};
    std::array<engine::Ref<CMoleLayer>, CBeatMoleLogic::kHoleCount> m_holes;
};
