#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/Reward.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

/// One face-down card of the ladder.
class CIapLotteryActivityGameResult : public engine::Node, public engine::SceneOwner {
public:
    static CIapLotteryActivityGameResult* create() { return engine::create<CIapLotteryActivityGameResult>(); }

    CIapLotteryActivityGameResult();
    ~CIapLotteryActivityGameResult() override;

    int getRewardIdx() const { return m_row; }
    void setRewardIdx(int row) { m_row = row; }
    int getIdx() const { return m_idx; }
    void setIdx(int idx) { m_idx = idx; }

    /// Face up: right or wrong; a card the player did not pick is dimmed.
    void updateNode(bool right, bool picked);
    void turnDown();
    bool isFaceUp() const { return !m_spriteUnknown->isVisible(); }
    engine::Sprite* getSpriteBG() const { return m_spriteBG; }

private:
    void bind(engine::SceneBindings& scene) override;

    engine::Ref<engine::Sprite> m_spriteBG;
    engine::Ref<engine::Sprite> m_spriteCorrect;
    engine::Ref<engine::Sprite> m_spriteWrong;
    engine::Ref<engine::Sprite> m_spriteUnknown;
    int m_row = -1;
    int m_idx = -1;
};

/// One row of the ladder: its cards, and the rewards of a climb that ends there. The top row has only its rewards.
class CIapLotteryActivityGameBar : public engine::Node {
public:
    static CIapLotteryActivityGameBar* create(int row) { return engine::create<CIapLotteryActivityGameBar>(row); }

    explicit CIapLotteryActivityGameBar(int row);
    ~CIapLotteryActivityGameBar() override;

    int getRow() const { return m_row; }
    const std::vector<engine::Ref<CIapLotteryActivityGameResult>>& getCards() const { return m_cards; }

    /// A pick of the card at that position in the current row.
    void onLottery(int card);
    void refreshBar();

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    CIapLotteryActivityGameResult* cardAt(engine::Vec2 point) const;
    engine::Vec2 rewardRowMiddle() const;
    void onMiss(int card);

    int m_row = -1;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Sprite> m_selected;
    std::vector<engine::Ref<CIapLotteryActivityGameResult>> m_cards;
    std::vector<engine::Node*> m_rewardNodes;
    engine::Ref<CIapLotteryActivityGameResult> m_touchedCard;
    engine::Ref<engine::TouchListener> m_listener;
};

/// The ladder game of the purchase lottery, paid with its game tickets: a right card climbs a row, a wrong one pays
/// the row where the climb ended.
class CIapLotteryActivityGameLayer : public ScaleInLayer,
                                     public engine::SceneOwner,
                                     public OpenInstance<CIapLotteryActivityGameLayer> {
public:
    static constexpr std::string_view kRefreshGameBar = "iapLotteryActivityRefreshGameBar";
    static constexpr std::string_view kResetGameResult = "resetIapLotteryActivityGameResult";

    static CIapLotteryActivityGameLayer* popLayer();
    static void closeLayer();
    static void setIsCoverLayer(bool on);
    static bool isCoverLayer();
    static void updateLayer();

    /// Icons and amounts of the rewards in one row at `position` of the parent, aligned by `align`.
    static std::vector<engine::Node*> addRewardNodeArray(const std::vector<Reward>& rewards, engine::Node* parent,
                                                         engine::Vec2 position, int align);

    CIapLotteryActivityGameLayer();
    ~CIapLotteryActivityGameLayer() override;

    int getCurrentRewardIdx() const { return m_currentRow; }
    void setCurrentRewardIdx(int row) { m_currentRow = row; }
    engine::TouchListener* getCoverListener() const { return m_coverListener; }
    const std::vector<engine::Ref<CIapLotteryActivityGameBar>>& getBars() const { return m_bars; }

private:
    void bind(engine::SceneBindings& scene) override;
    void onClose();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Label> m_labelTicketsTitle;
    engine::Ref<engine::Label> m_labelTicketsNum;
    engine::Ref<engine::MenuItem> m_btnAddTicket;
    engine::Ref<engine::MenuItem> m_btnDrawSuccess;
    std::vector<engine::Ref<CIapLotteryActivityGameBar>> m_bars;
    int m_currentRow = -1;
    engine::Ref<engine::TouchListener> m_coverListener;
};

/// What a climb has won.
class CIapLotteryActivityGameRewardLayer : public ScaleInLayer,
                                           public engine::SceneOwner,
                                           public OpenInstance<CIapLotteryActivityGameRewardLayer> {
public:
    static CIapLotteryActivityGameRewardLayer* popLayer(int row);

    explicit CIapLotteryActivityGameRewardLayer(int row);

private:
    void bind(engine::SceneBindings& scene) override;
    void onCollect();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Sprite> m_spriteTitle;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::MenuItem> m_btnCollect;
    std::vector<Reward> m_rewards;
    engine::Vec2 m_rewardPosition;
    bool m_collected = false;
};
