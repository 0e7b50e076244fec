#pragma once

#include "casino/guesswhereis/CGuessWhereIsCell.h"
#include "core/Delegates.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "ui/OpenInstance.h"

#include <array>
#include <string>
#include <vector>

/// The guess-where-is bonus game: three hens show which of them sit on eggs, change places faster and faster, and
/// the player picks one. An egg pays its coins and, up to the third level, leads to the next; no egg ends the game.
class CGuessWhereIs : public engine::Layer,
                      public CGameInfoDelegate,
                      public CGuessWhereIsCellDelegate,
                      public engine::SceneOwner,
                      public OpenInstance<CGuessWhereIs> {
public:
    enum State : int { kStateTapToStart = 0, kStateShuffling = 1, kStatePicking = 2, kStateRevealing = 3 };
    static constexpr int kHenCount = 3;
    static constexpr int kLastLevel = 3;
    static constexpr int kSwapsPerLevel = 15;

    static CGuessWhereIs* create() { return engine::create<CGuessWhereIs>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }

    /// A level's three values, drawn by the rows' weights from the design table; empty without a row for the level.
    static std::vector<int> drawRewardCoins(int level);
    /// How long a swap takes, by the level and the swaps still to come.
    static float swapSeconds(int level, int swapsLeft);

    CGuessWhereIs();

    void setRewardCoinArray(std::vector<std::string> values) { m_rewardCoins = std::move(values); }
    const std::vector<std::string>& getRewardCoinArray() const { return m_rewardCoins; }

    int getState() const { return m_state; }
    int getLevel() const { return m_level; }
    int getTotalScore() const { return m_totalScore; }
    const std::vector<engine::Ref<CGuessWhereIsCell>>& getCells() const { return m_cells; }

    /// Plays so many games on the design table, for the developers.
    void simulateResult(int games);

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // CGameInfoDelegate
    void OnGameInfoUpdate() override {}
    // CGuessWhereIsCellDelegate
    void onSelectCellComplete(CGuessWhereIsCell* /*cell*/, bool /*hasReward*/) override {}

private:
    void bind(engine::SceneBindings& scene) override;
    void readyForBegin();
    void readyForGame();
    void initGameLevel();
    void refreshLayer();
    void refreshRewardCoinArray();
    void refreshRewardCoins();
    void beginGameLevel();
    void moveCells();
    CGuessWhereIsCell* isCollisionCell(engine::Vec2 point) const;
    void changeCellsEffectStatus(_GuessWhereIsCellEffectStatus status);
    void onClickCell(CGuessWhereIsCell* cell);
    void addAward(CGuessWhereIsCell* cell);
    void updateTotalScoreLabel();
    void back();

    std::vector<std::string> m_rewardCoins;
    engine::Ref<engine::Sprite> m_cellSprite1;
    engine::Ref<engine::Sprite> m_cellSprite2;
    engine::Ref<engine::Sprite> m_cellSprite3;
    engine::Ref<engine::Sprite> m_spriteTotalScoreTitle;
    engine::Ref<engine::Label> m_labelTotalScore;
    engine::Ref<engine::Node> m_middleLayer;
    engine::Ref<engine::Sprite> m_tapToContinue;
    engine::Ref<engine::Sprite> m_keepPicking;
    engine::Ref<engine::ControlButton> m_btnDebug;
    int m_state = kStateTapToStart;
    std::vector<engine::Ref<CGuessWhereIsCell>> m_cells;
    int m_level = 1;
    int m_totalScore = 0;
    int m_swapsLeft = 0;
    float m_swapSeconds = 0;
    std::vector<CGuessWhereIsCell*> m_lastPair;
    bool m_built = false;
    bool m_finished = false;
};
