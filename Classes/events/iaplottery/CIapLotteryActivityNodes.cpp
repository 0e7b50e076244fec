/*
 * Provides the cells of the lottery screen: a pack that can be bought, the same pack as a plain
 * cell, and a present on the ring. Buying records the pack in the shared lottery system and then
 * asks the store; the screen reads that record when the purchase completes and credits the
 * tickets. A present's node reads its level and amount from the same system, and refreshes when
 * the screen posts that this present was drawn.
 */
#include "events/iaplottery/CIapLotteryActivityNodes.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/NotificationCenter.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "store/wheel/CIapWheelSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace {
// After this time the buy button reacts again, so a purchase that came to nothing can be retried.
constexpr float kBuyGuardSeconds = 0.5f;

CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }

/// The shape that a present's number takes: the big one, the small ones on the left, or the rest.
int shapeTagFor(int present) { return present == 3 ? 10000 : present < 3 ? 10001 : 10002; }
} // namespace

// A pack

CIapLotteryActivityIapNode::CIapLotteryActivityIapNode()
{
    addChild(CGameConfig::createNode("ccb/ui_iaplotteryactivity_iapnode.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnBuy);
}

void CIapLotteryActivityIapNode::bind(SceneBindings& scene)
{
    scene.member("m_labelPrice", m_labelPrice);
    scene.member("m_labelOriginalNum", m_labelOriginalNum);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_labelActualNum", m_labelActualNum);
    scene.member("m_spriteJigsaw", m_spriteJigsaw);
    scene.member("m_labelRewardTickets", m_labelRewardTickets);
    scene.member("m_btnBuy", m_btnBuy);
    scene.onTap("onBuy", this, &CIapLotteryActivityIapNode::onBuy);
}

void CIapLotteryActivityIapNode::updateNode(int price, int64_t amount, int64_t bonusPercent, int tickets)
{
    m_price = price;
    m_amount = amount;
    m_rewardTickets = tickets;
    // Prices are whole numbers one above the dollars shown: 5 becomes $4.99.
    m_labelPrice->setText(fmt::format("${}.99", price - 1));
    // Takes the bonus back out of the full amount: 1500 with 50 percent gives 1000. Fractions are
    // cut off.
    const auto before =
        static_cast<int64_t>(static_cast<double>(amount) / (1 + static_cast<double>(bonusPercent) / 100));
    m_labelOriginalNum->setText(GameUtils::getFormatWithValue(before));
    const float lineWidth = m_spriteLine->getContentSize().width;
    if (lineWidth > 0)
        m_spriteLine->setScaleX(m_labelOriginalNum->getContentSize().width * m_labelOriginalNum->getScale() /
                                lineWidth);
    m_labelActualNum->setText(GameUtils::getFormatWithValue(amount));
    m_labelRewardTickets->setText(fmt::format("+{}\nunit", tickets));
    m_labelRewardTickets->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
}

void CIapLotteryActivityIapNode::playAnim()
{
    GameUtils::playAnimWithFile("iaplotteryactivity_jigsaw.ani", m_spriteJigsaw->getParent(),
                                m_spriteJigsaw->getZOrder() - 1, m_spriteJigsaw->getPosition(), false)
        ->setScale(1.2f);
}

void CIapLotteryActivityIapNode::onBuy()
{
    CIapLotteryActivityLayer* screen = CIapLotteryActivityLayer::getInstance();
    if (!screen || CIapLotteryActivityLayer::isCoverLayer())
        return;
    // A second tap before the host's store has opened is the same purchase.
    if (std::exchange(m_isAsking, true))
        return;
    scheduleOnce("buyGuard", kBuyGuardSeconds, [this] { m_isAsking = false; });

    CIapWheelSystem::config()->setIapItemID(std::nullopt);
    // Stored and saved before the store is asked, because onBuyCompleteByInstance() learns from
    // this value alone which pack was paid for.
    lottery().setValueWithPropertyName(m_idx, "lastIapIdx");
    CGameData::saveGameData();
    CDataCollectSystem::umEvent("IapLotteryActivity_Buy", std::to_string(m_idx));
    // No store is involved here, so the chips are added on the spot and the completion is reported
    // directly. It takes the same path as a real purchase from there on.
    if (CGameConfig::canDebugAddIap()) {
        CGameData::data()->addCoinsAndCheckBet(m_amount);
        CGameConfig::updateCoins(true);
        CIapLotteryActivityLayer::onBuyCompleteByInstance();
    } else {
        SNSFunction_buyIAPItem(SNSFunction_getIAPItemID(m_price, 1));
    }
}

// A pack as a plain cell

CIapLotteryActivityResultNode::CIapLotteryActivityResultNode()
{
    // Shares the scene file with the buyable pack but connects neither the buy button nor its
    // handler.
    addChild(CGameConfig::createNode("ccb/ui_iaplotteryactivity_iapnode.ccbi", this));
    // Only the price and the chips: no amount before a bonus, and no tickets.
    m_labelOriginalNum->setVisible(false);
    m_spriteLine->setVisible(false);
    m_nodeTickets->setVisible(false);
}

void CIapLotteryActivityResultNode::bind(SceneBindings& scene)
{
    scene.member("m_labelPrice", m_labelPrice);
    scene.member("m_labelOriginalNum", m_labelOriginalNum);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_labelActualNum", m_labelActualNum);
    scene.member("m_nodeTickets", m_nodeTickets);
}

void CIapLotteryActivityResultNode::updateNode(int price, int64_t amount)
{
    m_labelPrice->setText(fmt::format("${}.99", price - 1));
    m_labelActualNum->setText(GameUtils::getFormatWithValue(amount));
}

// A present

CIapLotteryActivityRewardNode::CIapLotteryActivityRewardNode(const IapLotteryPresent& present) : m_present(present)
{
    Node* root = CGameConfig::createNode("ccb/ui_iaplotteryactivity_rewardnode.ccbi", this);
    addChild(root);
    // The scene file holds three shapes. They are all hidden first, then the one for this present
    // is shown: 10000 for present 3, 10001 for 0 to 2, 10002 for 4 and up.
    for (const int tag : {10000, 10001, 10002})
        if (Node* shape = root->getChildByTag(tag))
            shape->setVisible(false);
    m_shape = root->getChildByTag(shapeTagFor(present.rewardIdx));
    if (m_shape) {
        m_shape->setVisible(true);
        // The same tags mean something else one level down: inside a shape, 10000 is the level,
        // 10001 the amount and 10002 the mark shown below level 10.
        m_levelNode = m_shape->getChildByTag(10000);
    }
    notifications().addObserver(this, CIapLotteryActivityLayer::kRefreshRewardNode,
                                &CIapLotteryActivityRewardNode::onLevelUp);
    refreshNode();
}

// The observer was registered with a plain this, so it has to be gone before the node is.
CIapLotteryActivityRewardNode::~CIapLotteryActivityRewardNode() { notifications().removeAllObservers(this); }

void CIapLotteryActivityRewardNode::refreshNode()
{
    if (!m_shape)
        return;
    // The display stops at 10, even if the stored level is higher, and the mark disappears there
    // too.
    const int level = std::min(lottery().getRewardLevel(m_present.rewardIdx), 10);
    if (m_levelNode)
        GameUtils::setStrValueWithLabel(m_levelNode->getChildByTag(10001), std::to_string(level));
    if (Node* amount = m_shape->getChildByTag(10001)) {
        const int64_t count = lottery().getRewardResNum(m_present.rewardIdx);
        // A present tied to the pack shows a share such as +15%, the others a formatted amount.
        GameUtils::setStrValueWithLabel(amount->getChildByTag(10000), m_present.isPercentOfPack
                                                                          ? fmt::format("+{}%", count)
                                                                          : "+" + GameUtils::getFormatWithValue(count));
        if (auto* icon = amount->getChildByTag<Sprite>(10001))
            icon->setPicture(CDataConfig::getResSmallImgNameWithType(m_present.rewardResType));
    }
    if (Node* mark = m_shape->getChildByTag(10002))
        mark->setVisible(level < 10);
}

void CIapLotteryActivityRewardNode::onLevelUp(const Value& present)
{
    // The notification reaches the nodes of all presents, so those that were not drawn drop out
    // here.
    if (present.asInt() != m_present.rewardIdx || !m_levelNode)
        return;
    GameUtils::playParticleWithFile("part_iapactivity_levelup.plist", m_levelNode, 10, {});
    CGameConfig::playSoundWithName("award_up.mp3");
    // The new level is already stored by now; the half second lets the particles start before the
    // number changes.
    scheduleOnce("levelUp", 0.5f, [this] { refreshNode(); });
}
