/*
 * Runs the screen where bought packs give tickets and tickets draw presents. A completed purchase
 * credits tickets in the shared lottery system, readyToLottery() swaps the packs for the result
 * panel, and beginLottery() spends a ticket and settles the reward before the highlight moves. The
 * timer then plays the prepared path, and onLotteryComplete() leads to onAddRewardEffect(), which
 * uncovers the screen a second later. The cover listener doubles as the busy flag. Tickets,
 * uncollected rewards and the last drawn present are kept in the system under string keys, so a
 * reopened screen resumes from them.
 */
#include "events/iaplottery/CIapLotteryActivityLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/iaplottery/CIapLotteryActivityGameLayer.h"
#include "store/shop/IapPacks.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/neanim/NEAnimNode.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
// Tags are looked up under one parent at a time, so several constants here share a number. The
// holder of present 4 is tag 10004 in the sprite container.
constexpr int kPresentHolderTag = 10000;
// Of the body's scale, on small devices.
constexpr float kSmallDeviceShare = 0.83f;
// Equals kPresentHolderTag + 3, so the opening burst plays at the holder of present 3.
constexpr int kOpeningParticleSpot = 10003;
constexpr int kPackTag = 30000;
constexpr int kPopStarsTag = 40000;
constexpr int kStarsTag = 40001;
constexpr int kSnowTag = 40002;
constexpr int kDaysNumberTag = 10000;
constexpr int kDaysWordTag = 10001;
// Six digit labels follow from here, in pairs for seconds, minutes and hours, with the units
// before the tens.
constexpr int kFirstDigitTag = 20000;
// The result panel's icons and labels are found by adding the absolute value of the resource type
// to these two bases.
constexpr int kResultIconTag = 10000;
constexpr int kResultLabelTag = 20000;
constexpr int kHighlightZ = 100;
constexpr int kReadyToLotteryTag = 1;

// Two full laps of eight steps and two more, so the highlight travels a while even when the target
// is close to the start.
constexpr size_t kLeastSteps = 18;
// Bounds the search when the target is not on the lap. A valid target needs at most 32 entries: 7
// to reach the start, 18 for the least length and 7 more to reach the target.
constexpr size_t kMostLapEntries = 100;
constexpr size_t kSlowDownSteps = 5;
constexpr float kFirstInterval = 0.2f;
constexpr float kIntervalIncrease = 0.1f;
constexpr float kIntervalMax = 0.7f;
constexpr float kTickSeconds = 0.1f;
constexpr float kSlideSeconds = 1;
constexpr int64_t kSecondsInThreeDays = 259200;

/// The pending rewards that the result panel lists, by resource type.
struct PendingKind {
    int type;
    std::string_view key;
};
// Both the result panel and onCollect() walk this table, so a type left out of it would be neither
// shown nor paid out.
constexpr std::array<PendingKind, 4> kPending{{{kResTypeChips, "rewardChips"},
                                               {kResTypeGems, "rewardGems"},
                                               {kResTypeFarmCoins, "rewardCoins"},
                                               {kResTypeGameTicket, "rewardIapLotteryTicket"}}};

CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }
int64_t value(std::string_view key) { return lottery().getValueWithPropertyName(key); }
} // namespace

std::vector<int> iapLotteryGearPath(int start, int target)
{
    // Without this fallback an unknown start would never match a step, and the path would come
    // back empty.
    if (std::ranges::find(kIapLotteryLap, start) == kIapLotteryLap.end())
        start = kIapLotteryLap.front();
    std::vector<int> path;
    bool started = false;
    for (size_t entry = 0; entry < kMostLapEntries; ++entry) {
        const int step = kIapLotteryLap[entry % kIapLotteryLap.size()];
        started = started || step == start;
        if (!started)
            continue;
        // The start itself is the first step, so the highlight lights up again where it last
        // stopped before moving on.
        path.push_back(step);
        // The sign counts in the comparison: 3 and -3 are different stops of the lap. From 0 to 4,
        // the 18th step is 2, so the path runs on through 3 and ends at 4 after 20 steps.
        if (path.size() >= kLeastSteps && step == target)
            break;
    }
    return path;
}

// The screen

CIapLotteryActivityLayer* CIapLotteryActivityLayer::popLayer()
{
    if (!lottery().activityIsOpened())
        return nullptr;
    // An open screen is handed back as it is, so a second call doesn't stack another one on the
    // scene.
    if (auto* open = getInstance())
        return open;
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    auto* screen = engine::create<CIapLotteryActivityLayer>();
    scene->addChild(screen);
    return screen;
}

void CIapLotteryActivityLayer::onBuyCompleteByInstance()
{
    CIapLotteryActivityLayer* screen = getInstance();
    // Taken before popLayer() can create the screen, because the branch at the end treats a screen
    // that is still opening differently.
    const bool wasOpen = screen != nullptr;
    if (!screen)
        screen = popLayer();
    if (!screen)
        return;
    // A negative index means that no purchase is waiting. The index is put back to -1 once the
    // tickets are credited, so a repeated report for the same purchase adds nothing.
    const int pack = static_cast<int>(value("lastIapIdx"));
    CIapLotteryActivityIapNode* node = pack < 0 ? nullptr : screen->iapNodeWithIdx(pack);
    if (!node)
        return;

    // The tickets are the player's from here on, whatever the screen is doing; they are drawn once it is free.
    lottery().setValueWithPropertyName(pack, "lastPurchasedIapIdx");
    lottery().setValueWithPropertyName(value("lotteryTickets") + node->getRewardTickets(), "lotteryTickets");
    // Cleared before the save, so the stored data holds the new tickets and the finished purchase
    // together.
    lottery().setValueWithPropertyName(-1, "lastIapIdx");
    CGameData::saveGameData();
    screen->setCurrentIapNode(node);
    CDataCollectSystem::umEvent("IapLotteryActivity_BuyComplete", std::to_string(pack));
    node->playAnim();

    // There are three ways to the draw: a screen created just now starts it from appearOver(), a
    // busy one leaves it to the next applyCover(false), and a free one starts at once.
    if (!wasOpen)
        screen->setIsOnBuyComplete(true);
    else if (isCoverLayer())
        screen->m_isDrawPending = true;
    else
        screen->onBuyComplete();
}

void CIapLotteryActivityLayer::setIsCoverLayer(bool on)
{
    if (auto* open = getInstance())
        open->applyCover(on);
}

bool CIapLotteryActivityLayer::isCoverLayer()
{
    // The listener's enabled flag is the one record of whether the screen is busy; no separate
    // field has to be kept in step with it.
    const CIapLotteryActivityLayer* open = getInstance();
    return open && open->m_coverListener->isEnabled();
}

CIapLotteryActivityLayer::CIapLotteryActivityLayer()
{
    // Loading the scene file has to come first: it fills the members named in bind(), and the rest
    // of the constructor uses them.
    addChild(CGameConfig::createNode("ccb/ui_iaplotteryactivity.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnCollect);
    GameUtils::setButtonSelectImage(m_btnDrawAgain);
    m_btnGetReward->setVisible(false);
    GameUtils::setStrValueWithLabel(m_nodeRemainDays->getChildByTag(kDaysWordTag),
                                    CGameConfig::getLocalizedString("days"));

    // The visible panel sits at half the height of this window. The hidden one waits its own
    // height lower, which is the distance that the slides cover.
    const float window = m_nodeDesc->getContentSize().height;
    m_nodeIap->setPositionY(window / 2);
    m_nodeIap->setVisible(true);
    m_nodeResult->setPositionY(window / 2 - m_nodeResult->getContentSize().height);
    m_nodeResult->setVisible(false);

    initIap();
    initRewardNodes();
    updateRemainTime();

    m_coverListener = TouchListener::create();
    // Claims any touch while enabled. The smallest possible priority value keeps it apart from the
    // listeners of the widgets below the cover.
    m_coverListener->onBegan = [](const Touch&) { return true; };
    touchDispatcher().addListener(m_coverListener, std::numeric_limits<int>::min());

    m_labelDesc->setText(
        CGameConfig::getLocalizedString("Upgrade the level of Christmas presents below to get even more rewards!"));
    // Needs the nodes from initIap(), and has to come before resetDescNode(), which shows this
    // pack's amount.
    m_currentIapNode = iapNodeWithIdx(static_cast<int>(value("lastPurchasedIapIdx")));

    // -1 means that nothing drawn is left to collect. With another value the screen opens straight
    // on the result panel, and the present is restored so that onCollect() accepts the tap.
    const int drawn = static_cast<int>(value("rewardIdx"));
    if (drawn != -1) {
        m_currentPresent = lottery().getRewardDict(drawn);
        resetDescNode();
        m_nodeResult->setPositionY(window / 2);
        m_nodeResult->setVisible(true);
        m_nodeIap->setVisible(false);
    }
    updateResultNode();
    // Covered during the opening animation; appearOver() lifts it.
    applyCover(true);
    appear("open_pay.mp3", kSmallDeviceShare);
    if (Node* spot = m_spriteContainer->getChildByTag(kOpeningParticleSpot)) {
        ParticleSystem* stars = GameUtils::playParticleWithFile("part_iapactivity_popstars.plist", spot->getParent(),
                                                                10, spot->getPosition());
        if (stars) {
            stars->setTag(kPopStarsTag);
            stars->runAction(sequence(delay(2), call([stars] { stars->stop(); })));
        }
    }
    schedule(&CIapLotteryActivityLayer::updateLayerOnTimer, kTickSeconds);
}

CIapLotteryActivityLayer::~CIapLotteryActivityLayer()
{
    notifications().removeAllObservers(this);
    // The listener was handed to the touch dispatcher and is not a child of this node, so it has
    // to be taken off by hand.
    m_coverListener->remove();
    forgetInstance();
}

// The names have to match those in the scene file, since members and tap handlers are connected by
// string.
void CIapLotteryActivityLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_nodeRemainDays", m_nodeRemainDays);
    scene.member("m_nodeRemainTime", m_nodeRemainTime);
    scene.member("m_btnGetReward", m_btnGetReward);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelDesc", m_labelDesc);
    scene.member("m_nodeDesc", m_nodeDesc);
    scene.member("m_nodeIap", m_nodeIap);
    scene.member("m_nodeResult", m_nodeResult);
    scene.member("m_spriteBaseResult", m_spriteBaseResult);
    scene.member("m_labelBaseResult", m_labelBaseResult);
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_btnDrawAgain", m_btnDrawAgain);
    scene.member("m_nodeRewards", m_nodeRewards);
    scene.onTap("onGetReward", [] {});
    scene.onTap("onClose", this, &CIapLotteryActivityLayer::onClose);
    scene.onTap("onCollect", this, &CIapLotteryActivityLayer::onCollect);
    scene.onTap("onDrawAgain", this, &CIapLotteryActivityLayer::onDrawAgain);
}

void CIapLotteryActivityLayer::initIap()
{
    const Size panel = m_nodeIap->getContentSize();
    for (size_t i = 0; i < Coins_Iap_Info.size(); ++i) {
        // A reference, so the amounts worked out for the current prices are written back into the
        // shared pack table whenever the screen is built.
        IapLotteryPack& pack = Coins_Iap_Info[i];
        pack.amount = int64_t{Base_Bet_Coins_Num} * SNSFunction_getIAPCoin(pack.price, 1);
        pack.bonusPercent = SNSFunction_getIAPAddRate(pack.price, 1);
        CIapLotteryActivityIapNode* node = CIapLotteryActivityIapNode::create();
        // The table index identifies the pack from here on: it is what lastIapIdx and
        // lastPurchasedIapIdx store and what iapNodeWithIdx() searches for.
        node->setIdx(static_cast<int>(i));
        node->updateNode(pack.price, pack.amount, pack.bonusPercent, pack.rewardTickets);
        node->setPosition({static_cast<float>(i) * 0.315f * panel.width, 0.03f * panel.height});
        node->setTag(kPackTag + static_cast<int>(i));
        m_nodeIap->addChild(node);
        m_iapNodes.emplace_back(node);
    }
}

void CIapLotteryActivityLayer::initRewardNodes()
{
    for (const IapLotteryPresent& present : lottery().getDataArray()) {
        Node* holder = m_spriteContainer->getChildByTag(kPresentHolderTag + present.rewardIdx);
        // A present without a holder gets no node. If it is drawn, onLotteryComplete() finds none
        // and skips the flight.
        if (!holder)
            continue;
        CIapLotteryActivityRewardNode* node = CIapLotteryActivityRewardNode::create(present);
        holder->addChild(node);
        m_rewardNodes.emplace_back(node);
    }
}

CIapLotteryActivityIapNode* CIapLotteryActivityLayer::iapNodeWithIdx(int idx) const
{
    for (const Ref<CIapLotteryActivityIapNode>& node : m_iapNodes)
        if (node->getIdx() == idx)
            return node;
    return nullptr;
}

CIapLotteryActivityRewardNode* CIapLotteryActivityLayer::rewardNodeWithIdx(int present) const
{
    for (const Ref<CIapLotteryActivityRewardNode>& node : m_rewardNodes)
        if (node->getNodeData().rewardIdx == present)
            return node;
    return nullptr;
}

void CIapLotteryActivityLayer::appearOver()
{
    applyCover(false);
    if (Scene* scene = director().getRunningScene()) {
        // The effects belong to the scene and can outlast the screen, as onClose() merely stops
        // them. Leftovers of an earlier opening are removed so that they don't pile up.
        scene->removeChildByTag(kStarsTag);
        scene->removeChildByTag(kSnowTag);
        const Vec2 top{scene->getContentSize().width / 2, scene->getContentSize().height};
        if (ParticleSystem* stars = GameUtils::createParticleWithFile("part_iapactivity_stars.plist")) {
            stars->setPosition(top);
            scene->addChild(stars, 0, kStarsTag);
        }
        if (ParticleSystem* snow = GameUtils::createParticleWithFile("part_iapactivity_snow.plist")) {
            snow->setPosition(top);
            scene->addChild(snow, 0, kSnowTag);
            // The loop runs on this layer while the scene owns the snow, so the snow may be gone
            // first. It falls for 3 seconds, then pauses for 5.
            Weak<ParticleSystem> weak = snow;
            runAction(repeatForever(sequence(delay(3), call([weak] {
                                                 if (weak)
                                                     weak->stop();
                                             }),
                                             delay(5), call([weak] {
                                                 if (weak)
                                                     weak->restart();
                                             }))));
        }
    }
    // A purchase that opened the screen goes first. Otherwise leftover tickets start a draw,
    // unless a reward is still uncollected; then the result panel is up and its buttons decide
    // what happens next.
    if (m_isOnBuyComplete)
        onBuyComplete();
    else if (value("rewardIdx") == -1 && value("lotteryTickets") > 0)
        readyToLottery();
}

// Switches the busy state. The two buttons share one place: Draw Again shows while tickets remain,
// Collect when none do.
void CIapLotteryActivityLayer::applyCover(bool on)
{
    m_coverListener->setEnabled(on);
    m_btnCollect->setEnabled(!on);
    m_btnDrawAgain->setEnabled(!on);
    const bool tickets = value("lotteryTickets") > 0;
    m_btnDrawAgain->setVisible(tickets);
    m_btnCollect->setVisible(!tickets);
    // The order of the tests matters. Covering leaves a pending draw untouched, while uncovering
    // clears the flag before acting on it. readyToLottery() calls applyCover(false) when there are
    // no tickets, and a flag still set would make the two call each other without end.
    if (on || !std::exchange(m_isDrawPending, false) || m_isClosing)
        return;
    // Tickets bought while the screen was busy.
    if (m_nodeResult->isVisible())
        beginLottery();
    else
        readyToLottery();
}

void CIapLotteryActivityLayer::onBuyComplete()
{
    m_isOnBuyComplete = false;
    // Covered already during the one-second wait, so no tap can start a draw or another purchase
    // in between.
    applyCover(true);
    scheduleOnce("readyToLottery", 1, [this] { readyToLottery(); });
}

void CIapLotteryActivityLayer::readyToLottery()
{
    // Only one draw is readied at a time: a purchase reported while the screen opens asks for it a second time.
    if (getActionByTag(kReadyToLotteryTag))
        return;
    if (value("lotteryTickets") < 1) {
        applyCover(false);
        return;
    }
    applyCover(true);
    CGameConfig::playSoundWithName("get_award_times.mp3");
    const float window = m_nodeDesc->getContentSize().height;
    const float packHeight = m_nodeIap->getContentSize().height;
    const float resultHeight = m_nodeResult->getContentSize().height;
    // The slides are relative moves. One still running would go on adding its offset to the
    // positions set below and leave a panel out of place.
    m_nodeIap->stopAllActions();
    m_nodeResult->stopAllActions();
    m_nodeIap->setPositionY(window / 2);
    m_nodeIap->setVisible(true);
    m_nodeResult->setPositionY(window / 2 - resultHeight);
    m_nodeResult->setVisible(false);
    CGameConfig::playSoundWithName("module_move.mp3");
    m_nodeIap->runAction(sequence(moveBy(kSlideSeconds, {0, -packHeight}), hide()));
    // The packs leave during the first second, the window stays empty for the next, and then the
    // result panel comes in while the draw is already starting.
    Action* slide = sequence(delay(2 * kSlideSeconds), call([this, resultHeight] {
                                 resetDescNode();
                                 m_nodeIap->setVisible(false);
                                 m_nodeResult->setVisible(true);
                                 CGameConfig::playSoundWithName("module_move.mp3");
                                 m_nodeResult->runAction(moveBy(kSlideSeconds, {0, resultHeight}));
                                 beginLottery();
                             }));
    // The tag is what the check at the top looks for, and it is found for as long as this
    // two-second action runs.
    slide->setTag(kReadyToLotteryTag);
    runAction(slide);
}

// Settles one draw completely in the stored values; the highlight that follows only shows a result
// already decided. It expects the current pack to be set, since the reward amount is derived from
// that pack and is 0 without one.
void CIapLotteryActivityLayer::beginLottery()
{
    if (value("lotteryTickets") < 1)
        return;
    lottery().setValueWithPropertyName(value("lotteryTickets") - 1, "lotteryTickets");
    // Called after the ticket is spent, so that the choice of button reflects what is left.
    // Drawing with the last ticket brings up Collect.
    applyCover(true);

    m_currentPresent = lottery().getRandomReward();
    const int present = m_currentPresent ? m_currentPresent->rewardIdx : 0;
    const int type = m_currentPresent ? m_currentPresent->rewardResType : 0;
    m_rewardResNum = m_currentPresent && m_currentIapNode
                         ? lottery().getRewardResActualNum(present, m_currentIapNode->getActualNum())
                         : 0;
    lottery().setValueWithPropertyName(present, "rewardIdx");
    lottery().addRewardRes(type, m_rewardResNum);
    // Raised after the amount was worked out, so the level gained by this draw has no effect on
    // its own reward.
    lottery().addRewardLevel(present);

    // The lap holds 1 and 5 only as -1 and -5, so their sign is flipped. Present 3 is passed twice
    // a lap, and a coin toss picks the pass to stop on. The others are on the lap as they are.
    int target = present;
    if (present == 1 || present == 5)
        target = -present;
    else if (present == 3)
        target = GameUtils::getRandValue(0, 1) == 1 ? -3 : 3;
    const std::vector<int> path = iapLotteryGearPath(static_cast<int>(value("lastGearIdx")), target);
    lottery().setValueWithPropertyName(target, "lastGearIdx");
    m_path.assign(path.begin(), path.end());
    // Zero makes the first step light on the next timer tick.
    m_timeToStep = 0;
    m_stepInterval = kFirstInterval;
    m_intervalIncrease = kIntervalIncrease;
    m_intervalMax = kIntervalMax;
    m_slowDownCount = static_cast<int>(kSlowDownSteps);
}

void CIapLotteryActivityLayer::updateLayerOnTimer(float dt)
{
    m_timeToStep -= dt;
    if (m_timeToStep <= 0 && !m_path.empty()) {
        const int step = m_path.front();
        m_path.pop_front();
        const int position = std::abs(step);
        float hold = 1;
        // The size is read after the pop, so with a count of 5 the last six steps slow down: from
        // 0.2 the interval goes to 0.3, 0.4, 0.5, 0.6, 0.7 and stays at 0.7.
        if (m_path.size() <= static_cast<size_t>(m_slowDownCount)) {
            m_stepInterval = std::min(m_stepInterval + m_intervalIncrease, m_intervalMax);
            // Twice the interval keeps a light on while the next one is already lit, which gives
            // the slow steps a trail.
            hold = 2;
        }
        if (Node* spot = m_nodeRewards->getChildByTag(position)) {
            neanim::NEAnimNode* light =
                GameUtils::playAnimWithFile(fmt::format("iaplotteryactivity_rewardnode_{}.ani", position), "normal",
                                            m_nodeRewards, kHighlightZ, spot->getPosition(), false);
            if (light)
                light->runAction(sequence(delay(m_stepInterval * hold), removeSelf()));
        }
        CGameConfig::playSoundWithName("choose_award.mp3");
        CGameConfig::playSoundWithName("shine.mp3");
        // The wait of a second leaves the final light visible before the reward flies off.
        if (m_path.empty())
            scheduleOnce("lotteryComplete", 1, [this, position] { onLotteryComplete(position); });
        m_timeToStep = m_stepInterval;
    }
    updateRemainTime();
}

void CIapLotteryActivityLayer::updateRemainTime()
{
    const int64_t left = lottery().getActivityEndRemainTime();
    m_nodeRemainDays->setVisible(false);
    m_nodeRemainTime->setVisible(false);
    // At exactly three days the clock takes over, showing 72 hours, so two digits are enough for
    // the hours.
    if (left > kSecondsInThreeDays) {
        m_nodeRemainDays->setVisible(true);
        GameUtils::setStrValueWithLabel(m_nodeRemainDays->getChildByTag(kDaysNumberTag), std::to_string(left / 86400));
        return;
    }
    m_nodeRemainTime->setVisible(true);
    const int64_t seconds = std::max<int64_t>(left, 0);
    // With 7384 seconds left the parts are 4, 3 and 2, which the six labels show as 02:03:04.
    const std::array<int64_t, 3> parts{seconds % 60, seconds % 3600 / 60, seconds / 3600};
    for (size_t part = 0; part < parts.size(); ++part) {
        const int tag = kFirstDigitTag + static_cast<int>(2 * part);
        GameUtils::setStrValueWithLabel(m_nodeRemainTime->getChildByTag(tag), std::to_string(parts[part] % 10));
        GameUtils::setStrValueWithLabel(m_nodeRemainTime->getChildByTag(tag + 1),
                                        std::to_string(parts[part] / 10 % 10));
    }
    // The timer calls this about ten times a second, so the tick sounds only when the remaining
    // time has dropped since the last call. The initial -1 keeps the first call silent, and so
    // does a negative time once stored.
    if (m_lastRemainTime >= 0 && left < m_lastRemainTime)
        CGameConfig::playSoundWithName("clock.mp3");
    m_lastRemainTime = left;
}

void CIapLotteryActivityLayer::onLotteryComplete(int position)
{
    const int present = m_currentPresent ? m_currentPresent->rewardIdx : position;
    CIapLotteryActivityRewardNode* node = rewardNodeWithIdx(present);
    Scene* scene = director().getRunningScene();
    // With nothing to fly, the reward step still has to run, because it schedules the uncovering
    // of the screen.
    if (!node || !scene || !m_currentPresent) {
        onAddRewardEffect();
        return;
    }
    const Vec2 from = node->convertToWorldSpace({});
    const Vec2 to = m_nodeResult->getParent()->convertToWorldSpace(
        m_nodeResult->getPosition() - Vec2{0, 0.05f * m_nodeResult->getContentSize().height});
    // The effect runs in the scene and may finish after this screen is gone.
    Weak<CIapLotteryActivityLayer> self = this;
    CFarmGetResEffect::create(m_currentPresent->rewardResType, m_rewardResNum, from, to, scene, [self] {
        if (self)
            self->onAddRewardEffect();
    });
}

void CIapLotteryActivityLayer::onAddRewardEffect()
{
    updateResultNode();
    const int type = m_currentPresent ? m_currentPresent->rewardResType : 0;
    if (auto* label = m_nodeResult->getChildByTag<Label>(kResultLabelTag + std::abs(type))) {
        const int64_t pending = lottery().getRewardRes(type);
        // The total already includes this draw, so the label is set back and counts up: with 500
        // pending and 200 just drawn it runs from 300 to 500.
        GameUtils::setStrValueWithLabel(label,
                                        GameUtils::getFormatWithValue(std::max<int64_t>(pending - m_rewardResNum, 0)));
        GameUtils::runLabelNumberTo(label, pending, 1, 0, true);
    }
    CGameConfig::playSoundWithName("get_award.mp3");
    scheduleOnce("uncover", 1, [this] { applyCover(false); });
    // Tells the reward nodes which present went up; the one that matches plays its effect and
    // refreshes.
    notifications().post(kRefreshRewardNode, Value(m_currentPresent ? m_currentPresent->rewardIdx : 0));
}

void CIapLotteryActivityLayer::updateResultNode()
{
    std::vector<Node*> shown;
    for (const PendingKind& kind : kPending) {
        Node* icon = m_nodeResult->getChildByTag(kResultIconTag + std::abs(kind.type));
        auto* label = m_nodeResult->getChildByTag<Label>(kResultLabelTag + std::abs(kind.type));
        if (!icon || !label)
            continue;
        // Kinds with less than 1 pending are hidden and left out of the row, so the remaining
        // pairs are centred without gaps.
        const int64_t amount = value(kind.key);
        const bool has = amount >= 1;
        icon->setVisible(has);
        label->setVisible(has);
        if (!has)
            continue;
        label->setText(GameUtils::getFormatWithValue(amount));
        shown.push_back(icon);
        shown.push_back(label);
    }
    GameUtils::alignNodeArray(shown, m_nodeResult->getContentSize().width / 2, 1, CGameConfig::autoLength(6));
}

void CIapLotteryActivityLayer::resetDescNode()
{
    m_labelBaseResult->setText(GameUtils::getFormatWithValue(m_currentIapNode ? m_currentIapNode->getActualNum() : 0));
    GameUtils::alignNodeArray({m_spriteBaseResult.get(), m_labelBaseResult.get()},
                              m_nodeResult->getContentSize().width / 2, 1, CGameConfig::autoLength(6));
}

void CIapLotteryActivityLayer::onDrawAgain()
{
    if (isCoverLayer())
        return;
    // The result panel is already in place, so the draw starts directly, without the slide of
    // readyToLottery().
    resetDescNode();
    beginLottery();
}

void CIapLotteryActivityLayer::onCollect()
{
    if (isCoverLayer() || !m_currentPresent || m_isClosing)
        return;
    applyCover(true);
    bool gameTickets = false;
    for (const PendingKind& kind : kPending) {
        const int64_t amount = value(kind.key);
        if (amount < 1)
            continue;
        gameTickets = gameTickets || kind.type == kResTypeGameTicket;
        GameUtils::addRes(kind.type, amount, true, true);
        // Takes off exactly what was paid out, so the same amount can't be collected twice.
        lottery().addValueWithPropertyName(-amount, kind.key);
    }
    updateResultNode();
    // Back to -1 so that the next opening starts on the packs.
    lottery().setValueWithPropertyName(-1, "rewardIdx");
    CGameData::saveGameData();
    m_currentPresent.reset();

    // Game tickets lead on to their own screen, so this one closes instead of sliding back to the
    // packs.
    if (gameTickets) {
        CIapLotteryActivityGameLayer::popLayer();
        onClose();
        return;
    }
    const float height = m_nodeResult->getContentSize().height;
    const float packHeight = m_nodeIap->getContentSize().height;
    CGameConfig::playSoundWithName("module_move.mp3");
    m_nodeResult->runAction(moveBy(kSlideSeconds, {0, -height}));
    // The cover stays on for the full four seconds. The result panel is hidden before it lifts,
    // which makes applyCover(false) bring a pending draw in through readyToLottery().
    runAction(sequence(delay(2 * kSlideSeconds), call([this, packHeight] {
                           m_nodeIap->setPositionY(m_nodeDesc->getContentSize().height / 2 - packHeight);
                           m_nodeIap->setVisible(true);
                           m_nodeResult->setVisible(false);
                           CGameConfig::playSoundWithName("module_move.mp3");
                           m_nodeIap->runAction(moveBy(kSlideSeconds, {0, packHeight}));
                       }),
                       delay(2 * kSlideSeconds), call([this] { applyCover(false); })));
}

void CIapLotteryActivityLayer::onClose()
{
    if (m_isClosing)
        return;
    // Set before anything else, so a second tap is ignored and a later applyCover(false) starts no
    // draw on a screen that is going away.
    m_isClosing = true;
    if (Scene* scene = director().getRunningScene())
        for (const int tag : {kStarsTag, kSnowTag})
            if (auto* effect = scene->getChildByTag<ParticleSystem>(tag))
                effect->stop();
    m_coverListener->setEnabled(false);
    disappear(0);
}
