#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "events/iaplottery/CIapLotteryActivityNodes.h"
#include "events/iaplottery/CIapLotteryActivitySystem.h"
#include "ui/OpenInstance.h"
#include "ui/popups/ScaleInLayer.h"

#include <deque>

/// The steps of one lap of the highlight around the ring of presents. A step lights the ring position of its absolute
/// value; present 3 is passed twice a lap, and the sign tells its passes apart.
inline constexpr std::array<int, 8> kIapLotteryLap{0, 2, 3, 4, 6, -5, -3, -1};

/// The steps that a draw lights: from where the last draw stopped, at least 18, ending on `target`. A start that is
/// not on the lap starts at its first step.
std::vector<int> iapLotteryGearPath(int start, int target);

/// The purchase lottery: three packs to buy, the ring of presents that each ticket draws from, and the rewards that
/// wait to be collected. Only one lives at a time.
class CIapLotteryActivityLayer : public ScaleInLayer,
                                 public engine::SceneOwner,
                                 public OpenInstance<CIapLotteryActivityLayer> {
public:
    static constexpr std::string_view kRefreshRewardNode = "iapLotteryActivityRefreshRewardNode";

    /// Null while the event is closed.
    static CIapLotteryActivityLayer* popLayer();

    /// The host has completed the purchase of the pack under way: its tickets are credited once, and drawn as soon as
    /// the screen is free.
    static void onBuyCompleteByInstance();

    static void setIsCoverLayer(bool on);
    static bool isCoverLayer();

    CIapLotteryActivityLayer();
    ~CIapLotteryActivityLayer() override;

    void beginLottery();

    CIapLotteryActivityIapNode* getCurrentIapNode() const { return m_currentIapNode; }
    void setCurrentIapNode(CIapLotteryActivityIapNode* node) { m_currentIapNode = node; }
    int64_t getRewardResNum() const { return m_rewardResNum; }
    void setRewardResNum(int64_t amount) { m_rewardResNum = amount; }
    bool getIsOnBuyComplete() const { return m_isOnBuyComplete; }
    void setIsOnBuyComplete(bool on) { m_isOnBuyComplete = on; }
    engine::TouchListener* getCoverListener() const { return m_coverListener; }
    engine::MenuItem* getBtnCollect() const { return m_btnCollect; }
    engine::MenuItem* getBtnDrawAgain() const { return m_btnDrawAgain; }
    const std::deque<int>& getGearPath() const { return m_path; }

protected:
    void appearOver() override;

private:
    void bind(engine::SceneBindings& scene) override;
    void initIap();
    void initRewardNodes();
    CIapLotteryActivityIapNode* iapNodeWithIdx(int idx) const;
    CIapLotteryActivityRewardNode* rewardNodeWithIdx(int present) const;

    void onBuyComplete();
    void readyToLottery();
    void resetDescNode();
    void updateResultNode();
    void updateLayerOnTimer(float dt);
    void updateRemainTime();
    void onLotteryComplete(int present);
    void onAddRewardEffect();
    void applyCover(bool on);
    void showResultPanel();

    void onCollect();
    void onDrawAgain();
    void onClose();

    engine::Ref<engine::LayerColor> m_layerBG;
    engine::Ref<engine::Sprite> m_spriteContainer;
    engine::Ref<engine::Node> m_nodeRemainDays;
    engine::Ref<engine::Node> m_nodeRemainTime;
    engine::Ref<engine::MenuItem> m_btnGetReward;
    engine::Ref<engine::MenuItem> m_btnClose;
    engine::Ref<engine::Sprite> m_spriteIcon;
    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Node> m_nodeDesc;
    engine::Ref<engine::Node> m_nodeIap;
    engine::Ref<engine::Node> m_nodeResult;
    engine::Ref<engine::Sprite> m_spriteBaseResult;
    engine::Ref<engine::Label> m_labelBaseResult;
    engine::Ref<engine::MenuItem> m_btnCollect;
    engine::Ref<engine::MenuItem> m_btnDrawAgain;
    engine::Ref<engine::Node> m_nodeRewards;

    std::vector<engine::Ref<CIapLotteryActivityIapNode>> m_iapNodes;
    std::vector<engine::Ref<CIapLotteryActivityRewardNode>> m_rewardNodes;
    engine::Ref<CIapLotteryActivityIapNode> m_currentIapNode;
    std::optional<IapLotteryPresent> m_currentPresent;
    int64_t m_rewardResNum = 0;
    bool m_isOnBuyComplete = false;
    /// Tickets credited while the screen was covered, to be drawn once it is free.
    bool m_isDrawPending = false;
    bool m_isClosing = false;
    engine::Ref<engine::TouchListener> m_coverListener;

    std::deque<int> m_path;
    float m_timeToStep = 0;
    float m_stepInterval = 0;
    float m_intervalIncrease = 0;
    float m_intervalMax = 0;
    int m_slowDownCount = 0;
    int64_t m_lastRemainTime = -1;
};
