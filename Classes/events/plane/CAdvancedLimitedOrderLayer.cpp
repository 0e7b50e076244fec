#include "events/plane/CAdvancedLimitedOrderLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/plane/CAdvancedLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/facebook/CFacebookLeaderBoardLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CDialogAlertLayer.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/popups/RunningScene.h"

#include <fmt/printf.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr const char* kClickNotification = "advancedLimitedOrderClickNode";
constexpr int kRefreshGems = 20;
constexpr int kLineCount = 8;
constexpr float kRadiansToDegrees = 57.29578f;

CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }
} // namespace

// The order cell

CAdvancedLimitedOrderNode::CAdvancedLimitedOrderNode(Vec2 gridPos) : m_gridPos(gridPos)
{
    spriteFrames().addSheet("icon_product.plist");
    addChild(CGameConfig::createNode("ccb/ui_advancedlimitedorder_node.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClickNode);
    m_spriteSelected->setVisible(false);
}

void CAdvancedLimitedOrderNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteSelected", m_spriteSelected);
    scene.member("m_spriteProduct", m_spriteProduct);
    scene.member("m_labelProductNum", m_labelProductNum);
    scene.member("m_btnClickNode", m_btnClickNode);
    scene.member("m_spriteClosed", m_spriteClosed);
    scene.member("m_spriteComplete", m_spriteComplete);
    scene.onTap("onClickNode", this, &CAdvancedLimitedOrderNode::onClickNode);
}

void CAdvancedLimitedOrderNode::updateNode(const PlaneOrder& order)
{
    setNodeData(order);
    const bool delivered = order.isCompleted();
    m_spriteClosed->setVisible(delivered);
    m_spriteComplete->setVisible(delivered);
    // A delivered order keeps its good under the stamp.
    if (order.getProductFID() != -1)
        m_spriteProduct->setPicture(CDataConfig::getProductIconNameWithFID(order.getProductFID()));
    m_labelProductNum->setVisible(!delivered);
    if (!delivered)
        m_labelProductNum->setText(std::to_string(order.getProductNum()));
}

void CAdvancedLimitedOrderNode::setIsSelected(bool selected) { m_spriteSelected->setVisible(selected); }

void CAdvancedLimitedOrderNode::onClickNode() { notifications().post(kClickNotification, Value(this)); }

// The gift

CAdvancedLimitedOrderRewardNode::CAdvancedLimitedOrderRewardNode(const Tier& tier) : m_tier(tier)
{
    addChild(CGameConfig::createNode("ccb/ui_advancedlimitedorder_rewardnode.ccbi", this));
    updateNode(false);
}

void CAdvancedLimitedOrderRewardNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteGift", m_spriteGift);
    scene.member("m_spriteLine", m_spriteLine);
    scene.member("m_labelRewardCoins", m_labelRewardCoins);
}

void CAdvancedLimitedOrderRewardNode::updateNode(bool animate)
{
    const int lines = static_cast<int>(plane().getCompletedLines().size());
    m_opened = lines >= m_tier.lines;
    m_spriteGift->setPicture(m_opened ? "advancedlimitedorder_gift_opened.png"
                                      : "advancedlimitedorder_gift_closed.png");
    if (m_opened && animate) {
        Sprite* light = Sprite::create("sp_lightcircle.png");
        light->setScale(0.3f);
        light->setPosition(m_spriteGift->getPosition());
        m_spriteGift->getParent()->addChild(light, std::numeric_limits<int>::min());
        light->runAction(
            sequence(spawn(rotateBy(1, 90), scaleTo(1, 0.6f)), spawn(rotateBy(2, 180), scaleTo(2, 0)), removeSelf()));
    }
    m_spriteLine->setPicture(fmt::sprintf("advancedlimitedorder_lines_%i.png", m_tier.lines));
    m_labelRewardCoins->setText(std::to_string(plane().getOrderRewardCoins(m_tier.lines)));
}

// A stretch of a line

CAdvancedLimitedOrderLine::CAdvancedLimitedOrderLine(CAdvancedLimitedOrderNode* begin, CAdvancedLimitedOrderNode* end,
                                                     _tDirection /*direction*/)
    : m_begin(begin), m_end(end)
{
    m_sprite = Sprite::create("advancedlimitedorder_line_gray1.png");
    addChild(m_sprite);
    setPosition((begin->getPosition() + end->getPosition()) * 0.5f);
    const Vec2 d = end->getPosition() - begin->getPosition();
    const float a = std::atan2(d.y, d.x) * kRadiansToDegrees;
    m_sprite->setRotation(d.y < 0 ? -a : a);
}

void CAdvancedLimitedOrderLine::setIsCompleted(bool completed)
{
    m_sprite->setPicture(completed ? "advancedlimitedorder_line_red.png" : "advancedlimitedorder_line_gray1.png");
}

// The help

CAdvancedLimitedOrderDescLayer::CAdvancedLimitedOrderDescLayer()
{
    addChild(LayerColor::create({0, 0, 0}, 125, CGameConfig::gameScreenSize()));
    Sprite* picture = Sprite::create("advancedlimitedorder_desc.png");
    picture->setPosition(CGameConfig::gameScreenCenterPos());
    addChild(picture);
}

// The board

CAdvancedLimitedOrderLayer* CAdvancedLimitedOrderLayer::getInstance()
{
    return s_board ? s_board : engine::create<CAdvancedLimitedOrderLayer>();
}

CAdvancedLimitedOrderLayer* CAdvancedLimitedOrderLayer::popLayer()
{
    if (!plane().isOpenLimitedOrder()) {
        CAdvancedLimitedOrderBuildingLayer::popLayer();
        return nullptr;
    }
    if (!plane().isBeginOrders()) {
        CLimitedOrderWaittingLayer::popLayer(kLimitedOrderPlane);
        return nullptr;
    }
    if (plane().getOrders().empty())
        return nullptr;
    if (s_board)
        return s_board;
    return addToRunningScene(getInstance());
}

CAdvancedLimitedOrderLayer::CAdvancedLimitedOrderLayer()
{
    s_board = this;
    addChild(CGameConfig::createNode("ccb/ui_advancedlimitedorder.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnClose, m_btnDesc, m_btnOK, m_btnRefresh})
        GameUtils::setButtonSelectImage(button);
    spriteFrames().addSheet("icon_product.plist");

    initNodes();
    m_progress = ProgressTimer::replaceWithBar(m_progressFG);
    m_progress->setMidpoint({0, 0});
    m_progress->setBarChangeRate({1, 0});
    initRewardNodes();
    CFacebookLeaderBoardLayer::createLeaderBoard(m_spriteContainer, CGameConfig::autoPosition(694, 34),
                                                 kSortedByAdvancedTimeLimitedOrder);

    notifications().addObserver(this, kClickNotification,
                                [this](const Value& cell) { onClickNode(cell.asObject<CAdvancedLimitedOrderNode>()); });
    schedule(&CAdvancedLimitedOrderLayer::updateLayerOnTimer, 0.1f);
    updateLayerOnTimer();
    updateLayer();
    appear();
}

CAdvancedLimitedOrderLayer::~CAdvancedLimitedOrderLayer()
{
    if (s_board == this)
        s_board = nullptr;
    notifications().removeAllObservers(this);
}

void CAdvancedLimitedOrderLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnDesc", m_btnDesc);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_labelTotalReward", m_labelTotalReward);
    scene.member("m_labelOrderReward", m_labelOrderReward);
    scene.member("m_spriteProduct", m_spriteProduct);
    scene.member("m_labelProductNum", m_labelProductNum);
    scene.member("m_labelNeededProductNum", m_labelNeededProductNum);
    scene.member("m_btnSubmit", m_btnSubmit);
    scene.member("m_spriteDisabledShip", m_spriteDisabledShip);
    scene.member("m_spriteOrderFarmCoins", m_spriteOrderFarmCoins);
    scene.member("m_labelRewardLotteries", m_labelRewardLotteries);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_lable_ShipTime", m_lable_ShipTime);
    scene.member("m_label_ShipReward", m_label_ShipReward);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelCompletedLines", m_labelCompletedLines);
    scene.member("m_spriteLinesNum", m_spriteLinesNum);
    scene.member("m_spriteTextLines", m_spriteTextLines);
    scene.member("m_btnRefresh", m_btnRefresh);
    scene.onTap("onClose", this, &CAdvancedLimitedOrderLayer::onClose);
    scene.onTap("onDesc", this, &CAdvancedLimitedOrderLayer::onDesc);
    scene.onTap("onOK", this, &CAdvancedLimitedOrderLayer::onOK);
    scene.onTap("onSubmit", this, &CAdvancedLimitedOrderLayer::onSubmit);
    scene.onTap("onRefresh", this, &CAdvancedLimitedOrderLayer::onRefresh);
}

void CAdvancedLimitedOrderLayer::initNodes()
{
    const Size page = m_nodePage->getContentSize();
    const std::vector<PlaneOrder> orders = plane().getOrders();
    for (size_t i = 0; i < orders.size(); ++i) {
        const int row = static_cast<int>(i) / CAdvancedLimitedOrderSystem::kBoardSide;
        const int column = static_cast<int>(i) % CAdvancedLimitedOrderSystem::kBoardSide;
        CAdvancedLimitedOrderNode* cell =
            CAdvancedLimitedOrderNode::create({static_cast<float>(row), static_cast<float>(column)});
        cell->updateNode(orders[i]);
        cell->setPosition(
            {0.15f * page.width + column * 0.32f * page.width, 0.83f * page.height - row * 0.34f * page.height});
        m_nodePage->addChild(cell);
        m_nodes.emplace_back(cell);
    }
    GameUtils::setFormatValueWithLabel(m_labelTotalReward, plane().getOrdersTotalRewardCoins());
    m_label_ShipReward->setText(CGameConfig::getLocalizedString("Reward:"));
    m_lable_ShipTime->setText(CGameConfig::getLocalizedString("Plane leaves in:"));
}

void CAdvancedLimitedOrderLayer::initRewardNodes()
{
    const Size bar = m_progress->getContentSize() * m_progress->getScale();
    const float left = m_progress->getPosition().x - m_progress->getAnchorPoint().x * bar.width;
    const float step = bar.width / kLineCount;
    for (const CAdvancedLimitedOrderSystem::GiftTier& tier : plane().getRewardGiftData()) {
        CAdvancedLimitedOrderRewardNode* gift = CAdvancedLimitedOrderRewardNode::create(tier);
        const Vec2 inBar{left + tier.lines * step, m_progress->getPosition().y + CGameConfig::autoLength(16)};
        gift->setPosition(m_spriteContainer->convertToNodeSpace(m_progress->getParent()->convertToWorldSpace(inBar)));
        m_spriteContainer->addChild(gift);
        m_rewardNodes.emplace_back(gift);
    }
}

void CAdvancedLimitedOrderLayer::updateLayerOnTimer(float /*seconds*/)
{
    m_labelRewardLotteries->setText(std::to_string(plane().getRewardLotteries()));
    const int64_t left = plane().getEndOrdersTime() - CGameConfig::getCurrentTime();
    GameUtils::setTimeFormatWithLabel(m_labelRemainTime, static_cast<int>(std::clamp<int64_t>(left, 0, 0x7fffffff)), 0,
                                      0, 1);
}

int CAdvancedLimitedOrderLayer::completedLines() const { return static_cast<int>(plane().getCompletedLines().size()); }

void CAdvancedLimitedOrderLayer::updateDetail()
{
    const PlaneOrder order = m_selected ? m_selected->getNodeData() : PlaneOrder();
    const bool open = order && !order.isCompleted();
    for (Node* node : std::initializer_list<Node*>{m_spriteOrderFarmCoins, m_labelOrderReward, m_spriteProduct,
                                                   m_labelProductNum, m_labelNeededProductNum, m_btnOK})
        node->setVisible(open);
    if (!open)
        return;
    const int fid = order.getProductFID();
    const int asked = order.getProductNum();
    const int stock = CWarehouseSystem::config()->getResNumWithFID(fid);
    m_labelOrderReward->setText(std::to_string(plane().getOrderRewardCoins(order)));
    if (fid > 0)
        m_spriteProduct->setPicture(CDataConfig::getProductIconNameWithFID(fid));
    m_labelNeededProductNum->setText(fmt::sprintf("/%i", asked));
    m_labelProductNum->setText(std::to_string(stock));
    m_labelProductNum->setColor(stock < asked ? Color{255, 0, 0} : Color{0, 0, 0});
    m_labelProductNum->setScale(1);
    m_labelNeededProductNum->setScale(1);
    const float widths = m_labelProductNum->getContentSize().width + m_labelNeededProductNum->getContentSize().width;
    const float room = CGameConfig::autoLength(60);
    if (widths > room) {
        m_labelProductNum->setScale(room / widths);
        m_labelNeededProductNum->setScale(room / widths);
    }
    m_labelNeededProductNum->setPositionX(m_labelProductNum->getPosition().x);
}

void CAdvancedLimitedOrderLayer::updateLayer()
{
    updateDetail();
    const bool allDelivered = plane().getAllOrdersCompletedStatus(true);
    // Each refresh of a finished board turns the pulse on or off in turn.
    if (allDelivered && !m_btnSubmit->getRunningActionCount())
        m_btnSubmit->runAction(repeatForever(sequence(scaleTo(0.7f, 1.1f), scaleTo(0.7f, 0.9f))));
    else
        m_btnSubmit->stopAllActions();
    updateLines();
    const int lines = completedLines();
    m_progress->setPercentage(lines * 0.125f * 100);
    m_spriteLinesNum->setPicture(fmt::sprintf("advancedlimitedorder_number_%i.png", lines));
    m_spriteTextLines->setPicture(lines < 2 ? "advancedlimitedorder_text_line.png"
                                            : "advancedlimitedorder_text_lines.png");
    m_btnRefresh->setVisible(!allDelivered);
}

void CAdvancedLimitedOrderLayer::updateLines()
{
    const auto cellAt = [this](CAdvancedLimitedOrderSystem::Position p) -> CAdvancedLimitedOrderNode* {
        const size_t index = static_cast<size_t>(p.orderIndex());
        return index < m_nodes.size() ? m_nodes[index].get() : nullptr;
    };
    const auto& lines = plane().getLines();
    const bool create = m_lines.empty();
    size_t segment = 0;
    for (const CAdvancedLimitedOrderSystem::Line& line : lines) {
        for (size_t i = 0; i + 1 < line.pos.size(); ++i) {
            if (create) {
                CAdvancedLimitedOrderNode* begin = cellAt(line.pos[i]);
                CAdvancedLimitedOrderNode* end = cellAt(line.pos[i + 1]);
                if (!begin || !end)
                    continue;
                CAdvancedLimitedOrderLine* stretch =
                    CAdvancedLimitedOrderLine::create(begin, end, CAdvancedLimitedOrderLine::kDirectionAny);
                m_nodePage->addChild(stretch, -1);
                m_lines.emplace_back(stretch);
            }
            if (segment < m_lines.size())
                m_lines[segment]->setIsCompleted(line.isCompleted);
            ++segment;
        }
    }
}

void CAdvancedLimitedOrderLayer::onClickNode(CAdvancedLimitedOrderNode* cell)
{
    if (!cell)
        return;
    m_selected = cell;
    updateDetail();
    for (const Ref<CAdvancedLimitedOrderNode>& node : m_nodes)
        node->setIsSelected(node == cell);
}

bool CAdvancedLimitedOrderLayer::checkBoard()
{
    if (m_submitted || !plane().isBeginOrders())
        return false;
    for (const Ref<CAdvancedLimitedOrderNode>& node : m_nodes) {
        if (!plane().isCurrentOrder(node->getNodeData())) {
            reloadOrders();
            return false;
        }
    }
    return true;
}

void CAdvancedLimitedOrderLayer::reloadOrders()
{
    const std::vector<PlaneOrder> orders = plane().getOrders();
    for (size_t i = 0; i < m_nodes.size() && i < orders.size(); ++i)
        m_nodes[i]->updateNode(orders[i]);
    for (const Ref<CAdvancedLimitedOrderLine>& line : m_lines)
        line->removeFromParent();
    m_lines.clear();
    m_selected = nullptr;
    for (const Ref<CAdvancedLimitedOrderNode>& node : m_nodes)
        node->setIsSelected(false);
    GameUtils::setFormatValueWithLabel(m_labelTotalReward, plane().getOrdersTotalRewardCoins());
    for (const Ref<CAdvancedLimitedOrderRewardNode>& gift : m_rewardNodes)
        gift->updateNode(false);
    updateLayer();
}

void CAdvancedLimitedOrderLayer::onOK()
{
    if (!m_selected || !checkBoard())
        return;
    const PlaneOrder order = m_selected->getNodeData();
    if (!order || order.isCompleted())
        return;
    const int fid = order.getProductFID();
    const int asked = order.getProductNum();
    const int stock = CWarehouseSystem::config()->getResNumWithFID(fid);
    if (stock >= asked) {
        onCompleteOrder();
        return;
    }
    const int missing = asked - stock;
    CResDialogLayer::showDialog(CGameConfig::getLocalizedString(
                                    "Use gems to buy any items you’re lacking and immediately complete your order."),
                                {{fid, missing}},
                                {kResTypeGems, CDataConfig::config()->getProductPriceGemsWithFID(fid, missing)},
                                Callback(this, &CAdvancedLimitedOrderLayer::costGemsCompleteOrder));
}

void CAdvancedLimitedOrderLayer::costGemsCompleteOrder()
{
    // The dialog may be answered after the period or the orders have changed.
    if (!m_selected || !checkBoard())
        return;
    const PlaneOrder order = m_selected->getNodeData();
    if (!order || order.isCompleted())
        return;
    const int missing =
        std::max(order.getProductNum() - CWarehouseSystem::config()->getResNumWithFID(order.getProductFID()), 0);
    const int gems = CDataConfig::config()->getProductPriceGemsWithFID(order.getProductFID(), missing);
    if (!CGameData::data()->hasGems(gems, true, nullptr)) {
        onClose();
        return;
    }
    CGameData::data()->addGems(-gems, "GemsCompleteLimitedOrder");
    CGameConfig::updateGems(true);
    onCompleteOrder();
}

void CAdvancedLimitedOrderLayer::onCompleteOrder()
{
    const PlaneOrder order = m_selected->getNodeData();
    const int before = completedLines();
    CWarehouseSystem::config()->delectResWithFID(order.getProductFID(), order.getProductNum(), false);
    plane().completeOrder(order);
    m_selected->updateNode(order);
    updateLayer();
    const int after = completedLines();
    int64_t points = 0;
    for (const Ref<CAdvancedLimitedOrderRewardNode>& gift : m_rewardNodes) {
        const int lines = gift->getRewardData().lines;
        if (before < lines && lines <= after) {
            const int64_t coins = plane().getOrderRewardCoins(lines);
            GameUtils::addResWithFlyEffect(kResTypeFarmCoins, coins, gift->convertToWorldSpace({}), true);
            points += plane().canAddOrderScoreNum(coins);
        }
        gift->updateNode(before < lines && lines <= after);
    }
    if (points > 0) {
        plane().addOrderScore(points);
        notifications().post("fbCompleteOneOrder", Value(std::to_string(points)));
    }
    if (plane().getAllOrdersCompletedStatus(true))
        onSubmit();
}

void CAdvancedLimitedOrderLayer::onSubmit()
{
    if (!checkBoard())
        return;
    if (plane().getAllOrdersCompletedStatus(true)) {
        m_submitted = true;
        m_labelRemainTime->setVisible(false);
        m_lable_ShipTime->setVisible(false);
        plane().submitOrders();
        plane().createOrders();
        CDataCollectSystem::umEvent("LimitOrderComplete");
        notifications().post(CAdvancedLimitedOrderSystem::kEndNotification);
        unschedule(&CAdvancedLimitedOrderLayer::updateLayerOnTimer);
        CGameData::saveGameData();
    } else if (plane().getAllOrdersCompletedStatus(false)) {
        CDialogAlertLayer* alert = CDialogAlertLayer::popLayer(
            "dialog_alert_castoff.png",
            CGameConfig::getLocalizedString(
                "You haven't finished loading the ship! If you cast off now it won't be back for a few hours."));
        alert->setOnOKCallFunc(Callback(this, &CAdvancedLimitedOrderLayer::onGiveUp));
    }
}

void CAdvancedLimitedOrderLayer::onGiveUp()
{
    if (!checkBoard() || !plane().getAllOrdersCompletedStatus(false))
        return;
    m_submitted = true;
    plane().submitOrders();
    plane().createOrders();
    notifications().post(CAdvancedLimitedOrderSystem::kEndNotification);
}

void CAdvancedLimitedOrderLayer::onRefresh()
{
    if (m_submitted || !plane().isBeginOrders())
        return;
    CResDialogLayer::showDialog(
        CGameConfig::getLocalizedString("New orders waiting to be completed. Time to get to work!"),
        {{kResTypeGems, kRefreshGems}}, {kResTypeGems, kRefreshGems},
        Callback(this, &CAdvancedLimitedOrderLayer::refreshOrders));
}

void CAdvancedLimitedOrderLayer::refreshOrders()
{
    if (!checkBoard())
        return;
    if (!CGameData::data()->hasGems(kRefreshGems, true, nullptr))
        return;
    CGameData::data()->addGems(-kRefreshGems);
    CGameConfig::updateGems(true);
    plane().refreshOrders();
    reloadOrders();
}

void CAdvancedLimitedOrderLayer::onDesc()
{
    director().getRunningScene()->addChild(CAdvancedLimitedOrderDescLayer::create());
}

void CAdvancedLimitedOrderLayer::onClose() { disappear(0); }
