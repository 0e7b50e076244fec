#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "ui/popups/TouchBlockLayer.h"

#include <cstdint>

/// The common end of the bonus games: it pays the game's score times the one-line bet in chips, counts the win up
/// and returns to the slot machine a few seconds after it opened.
class CSmallGameResultLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    static constexpr float kReturnSeconds = 4;

    static CSmallGameResultLayer* create() { return engine::create<CSmallGameResultLayer>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    /// The chips that a score pays at a one-line bet, without overflow.
    static int64_t coinsFor(int score, int oneLineBet) { return int64_t{score} * oneLineBet; }

    /// Opens on the running scene and pays: the usual end of a bonus game.
    static CSmallGameResultLayer* showResult(int score, int oneLineBet, int smallGameType);

    CSmallGameResultLayer();

    /// Pays once; a second call only shows the figures again.
    void setGameResult(int score, int oneLineBet, int smallGameType);
    int64_t getPaidCoins() const { return m_paidCoins; }

    void showMoreCoins() { m_moreCoins = true; }
    void playScaleAction();

private:
    void bind(engine::SceneBindings& scene) override;
    void updateParticle();
    void schedUpdate(float seconds);

    engine::Ref<engine::Sprite> m_spriteBg;
    engine::Ref<engine::Label> m_labelBonusNum;
    engine::Ref<engine::Label> m_labelGameScoreNum;
    engine::Ref<engine::Label> m_labelBetType;
    engine::Ref<engine::Node> m_area;
    float m_returnClock = 0;
    int m_tick = 0;
    int64_t m_paidCoins = 0;
    bool m_paid = false;
    bool m_moreCoins = false;
    bool m_returned = false;
};
