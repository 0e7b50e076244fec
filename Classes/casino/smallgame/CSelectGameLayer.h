#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "ui/neanim/NEAnimCallback.h"

#include <array>

class CSelectGameSpinView;

/// The small lever machine that picks the bonus game: the player pulls the lever, or it pulls itself, its three reels
/// all stop on the same game, and the game opens in place of the slot screen.
class CSelectGameLayer : public engine::Layer, public engine::SceneOwner, public neanim::NEAnimCallback {
public:
    /// The picker's games, by index; each index plus 2 is the game's `tSmallGameType`.
    enum Game : int { kGameWatering = 0, kGameGuessWhereIs = 1, kGameBeatMole = 2, kGameCount = 3 };
    static constexpr int kReelCount = 3;
    /// Without a pull, the lever pulls itself after so long.
    static constexpr float kAutoPullSeconds = 6;

    static CSelectGameLayer* create() { return engine::create<CSelectGameLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    /// The `tSmallGameType` of a picker index, and its name in analytics.
    static int smallGameTypeOf(int index) { return index + 2; }
    static std::string_view analyticsNameOf(int index);

    CSelectGameLayer();

    void clickLaGan();
    void clickSchedUpdate(float seconds);
    void delayPlaySpin(int unused = 0);
    void callback_delayPlay(int reel);
    void spinOver();
    void debugPlay(int index);

    bool isArmed() const { return m_armed; }
    int getChosenIndex() const { return m_chosen; }
    engine::Rect getLeverRect() const { return m_leverRect; }
    engine::Sprite* getReelParent() const { return m_spr_spinBg01; }
    CSelectGameSpinView* getReel(int index) const { return m_reels.at(index); }

    bool onTouchBegan(const engine::Touch& touch) override;

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

private:
    void bind(engine::SceneBindings& scene) override;
    void choose();

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Sprite> m_spr_spinBg00;
    engine::Ref<engine::Sprite> m_spr_spinBg01;
    std::array<engine::Ref<CSelectGameSpinView>, kReelCount> m_reels;
    engine::Ref<neanim::NEAnimNode> m_lever;
    engine::Rect m_leverRect;
    int m_finishedReels = 0;
    int m_chosen = kGameWatering;
    bool m_armed = true;
    bool m_switching = false;
    float m_autoPullClock = 0;
    engine::Ref<engine::ControlButton> m_Debugbtn_Water;
    engine::Ref<engine::ControlButton> m_Debugbtn_Guess;
    engine::Ref<engine::ControlButton> m_Debugbtn_BeatMole;
};
