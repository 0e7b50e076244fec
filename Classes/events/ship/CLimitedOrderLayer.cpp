/*
 * Runs the ship's order board: it reads the current order into m_order, shows it, and turns taps
 * into deliveries or gem purchases. updateLayer is the one place that rereads the order and the
 * stock and refills the widgets, so the actions that leave the board open end there. Actions that
 * take goods or gems first pass checkCurrentOrder. Delivering the last units and paying gems both
 * finish in completeOrder, which hides the board and opens the wheel.
 */
#include "events/ship/CLimitedOrderLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/ship/CLimitedOrderPopups.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/wheel/CWheelGameLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/facebook/CFacebookLeaderBoardLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

#include <cmath>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kBonusActionTag = 11111;
// Both the price shown in the dialog and the one charged in refreshOrder.
constexpr int kRefreshGems = 10;
// The completion popup posts this same text when its reward is collected; the two must stay equal
// for the board to refresh.
constexpr const char* kUpdateNotification = "limitedOrderUpdate";

CLimitedOrderSystem& ship() { return *CLimitedOrderSystem::config(); }

/// The reminder that tickets wait to be spun: a shake, three times over, then a rest.
Action* wobbleForever()
{
    // The turns add up to zero (-15 + 30 - 15), so repeating the shake never leaves the picture
    // tilted. One round lasts 3 x 0.28 + 1.5 = 2.34 seconds.
    Action* shake = sequence(rotateBy(0.07f, -15), rotateBy(0.14f, 30), rotateBy(0.07f, -15));
    Action* wobble = repeatForever(sequence(repeat(shake, 3), delay(1.5f)));
    wobble->setTag(kBonusActionTag);
    return wobble;
}
} // namespace

CLimitedOrderLayer* CLimitedOrderLayer::popLayer()
{
    // This returns null, so a caller has to check the result before using it.
    if (ship().isCompleteAllOrders()) {
        CLimitedOrderWaittingLayer::popLayer(kLimitedOrderShip);
        return nullptr;
    }
    if (CLimitedOrderLayer* open = getInstance())
        return open;
    CLimitedOrderLayer* board = create();
    director().getRunningScene()->addChild(board);
    return board;
}

CLimitedOrderLayer::CLimitedOrderLayer()
{
    spriteFrames().addSheet("icon_product.plist");
    // Loading the scene fills the bound members through bind, so none of them can be used above
    // this line.
    addChild(CGameConfig::createNode("ccb/ui_limitedorder.ccbi", this));
    for (MenuItem* button : {m_btnClose, m_btnSubmit, m_btnBox, m_btnComplete, m_btnOpenWheel, m_btnRefresh})
        GameUtils::setButtonSelectImage(button);
    m_btnRefreshOrders->setVisible(false);

    // Creates the item node, stepper and progress bar that updateLayer writes to, so it has to run
    // first.
    initLayer();
    updateLayer();
    schedule(&CLimitedOrderLayer::updateRemainTime, 0.1f);
    updateRemainTime();
    notifications().addObserver(this, kUpdateNotification, [this] { updateLayer(); });
    // Opening the board counts as having seen the news; the news popup's OK button sets the same
    // mark.
    ship().setIsShowNews(1);
    // In the panel's right column, as on the plane's board.
    CFacebookLeaderBoardLayer::createLeaderBoard(m_spriteContainer, CGameConfig::autoPosition(694, 34),
                                                 kSortedByNewTimeLimitedOrder);

    springUp(m_layerBG, m_spriteContainer);
}

CLimitedOrderLayer::~CLimitedOrderLayer()
{
    forgetInstance();
    notifications().removeAllObservers(this);
}

void CLimitedOrderLayer::bind(SceneBindings& scene)
{
    // The quoted names are those used in the scene file, so renaming one means changing both
    // places.
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnSubmit", m_btnSubmit);
    scene.member("m_btnBox", m_btnBox);
    scene.member("m_btnComplete", m_btnComplete);
    scene.member("m_btnOpenWheel", m_btnOpenWheel);
    scene.member("m_btnRefresh", m_btnRefresh);
    scene.member("m_progressBG", m_progressBG);
    scene.member("m_progressFG", m_progressFG);
    scene.member("m_labelProgress", m_labelProgress);
    scene.member("m_labelRemainTimeTitle", m_labelRemainTimeTitle);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_labelRemainNum", m_labelRemainNum);
    scene.member("m_labelCompleteNeedGems", m_labelCompleteNeedGems);
    scene.member("m_btnRefreshOrders", m_btnRefreshOrders);
    scene.member("m_spriteBonus", m_spriteBonus);
    scene.onTap("onClose", this, &CLimitedOrderLayer::onClose);
    scene.onTap("onSubmit", this, &CLimitedOrderLayer::onSubmit);
    scene.onTap("onClickBox", this, &CLimitedOrderLayer::onClickBox);
    scene.onTap("onComplete", this, &CLimitedOrderLayer::onComplete);
    scene.onTap("onOpenWheel", this, &CLimitedOrderLayer::onOpenWheel);
    scene.onTap("onRefresh", this, &CLimitedOrderLayer::onRefresh);
    scene.onTap("onRefreshOrders", this, &CLimitedOrderLayer::onRefreshOrders);
}

void CLimitedOrderLayer::initLayer()
{
    const Vec2 box = m_btnBox->getPosition();
    const Size boxSize = m_btnBox->getContentSize();
    m_itemNode = CLimitedOrderItemNode::create();
    m_itemNode->setPosition(box + Vec2{0, 0.15f * boxSize.height});
    m_spriteContainer->addChild(m_itemNode);

    m_stepper = MyControlStepper::create("ui_btn_minus.png", "ui_btn_plus.png", CGameConfig::autoLength(130));
    m_stepper->setPosition(box + Vec2{0.015f * boxSize.width, 0});
    m_stepper->addHandler(ControlEvent::ValueChanged, this, &CLimitedOrderLayer::changeResNum);
    m_spriteContainer->addChild(m_stepper);

    m_progress = ProgressTimer::replaceWithBar(m_progressFG);
    // The bar is anchored at its left edge and changes in width only, so it fills from left to
    // right.
    m_progress->setMidpoint({0, 0});
    m_progress->setBarChangeRate({1, 0});
    // Keeps the "done/asked" text in front of the bar that has just replaced the sprite.
    m_labelProgress->setZOrder(m_progress->getZOrder() + 1);
}

bool CLimitedOrderLayer::checkCurrentOrder()
{
    if (ship().isCurrentOrder(m_order))
        return true;
    // Replaces m_order with the current order, so the player sees it before the next tap can act
    // on it.
    updateLayer();
    return false;
}

void CLimitedOrderLayer::updateLayer()
{
    setOrderDict(ship().getOrderDict());
    // Without an order, or with product -1, the widgets keep what they last showed.
    if (!m_order || m_order.getProductFID() == -1)
        return;
    const int fid = m_order.getProductFID();
    const int asked = m_order.getProductNum();
    const int done = m_order.getSubmittedNum();
    const int rest = asked - done;
    const int stock = CWarehouseSystem::config()->getResNumWithFID(fid);
    // The smaller of what is missing and what is in stock. With 40 asked, 15 done and 10 in stock,
    // rest is 25 and count is 10: the stepper runs from 1 to 10 and starts at 10. With nothing in
    // stock it is fixed at 0 and the submit button is disabled.
    const int count = rest >= stock ? stock : rest;
    if (count < 1) {
        m_stepper->setMinimumValue(0);
        m_stepper->setMaximumValue(0);
        m_stepper->setValue(0, false);
    } else {
        m_stepper->setMinimumValue(1);
        m_stepper->setMaximumValue(count);
        m_stepper->setValue(count, false);
    }
    const int value = static_cast<int>(m_stepper->getValue());
    m_itemNode->updateCell(fid, value);
    m_btnSubmit->setEnabled(value > 0);

    // The float factor keeps the fraction, 15 of 40 giving 37.5, and the test avoids a division by
    // zero.
    m_progress->setPercentage(asked > 0 ? 100.0f * done / asked : 0);
    m_labelProgress->setText(fmt::sprintf("%i/%i", done, asked));
    m_labelProgress->setOutline({0, 0, 0}, CGameConfig::autoLength(2));
    m_labelRemainNum->setText(CGameConfig::getLocalizedString(fmt::sprintf("Amount required: %i", rest)));
    m_labelCompleteNeedGems->setText(std::to_string(ship().getCompleteOrderNeedGems(m_order)));
    m_labelRemainTimeTitle->setVisible(ship().isCompleteFirstOrder());
    m_labelRemainTime->setVisible(m_labelRemainTimeTitle->isVisible());
    updateBonus();
}

void CLimitedOrderLayer::updateBonus()
{
    // updateLayer runs often; looking the wobble up by its tag keeps a second one from being
    // started on top of the first.
    const bool running = m_spriteBonus->getActionByTag(kBonusActionTag) != nullptr;
    if (CGameData::data()->getLotteries() <= 0) {
        m_spriteBonus->stopActionByTag(kBonusActionTag);
        // The wobble may be stopped in the middle of a shake, so the picture is set upright again.
        m_spriteBonus->setRotation(0);
    } else if (!running) {
        m_spriteBonus->runAction(wobbleForever());
    }
}

void CLimitedOrderLayer::updateRemainTime(float /*seconds*/)
{
    const int64_t left = ship().getEndOrdersTime() - CGameConfig::getCurrentTime();
    // Clamped before the cast to int: a time already past shows as 0, and a very distant one
    // cannot overflow.
    GameUtils::setTimeFormatWithLabel(m_labelRemainTime, static_cast<int>(std::clamp<int64_t>(left, 0, 0x7fffffff)), 0,
                                      0, 2);
}

void CLimitedOrderLayer::changeResNum()
{
    const int value = static_cast<int>(m_stepper->getValue());
    m_itemNode->updateCell(m_itemNode->getProductFID(), value);
    m_btnSubmit->setEnabled(value > 0);
    m_picker.close();
}

void CLimitedOrderLayer::onSubmit()
{
    if (m_closing || !m_order)
        return;
    if (checkCurrentOrder()) {
        const int units = static_cast<int>(m_stepper->getValue());
        // The goods leave the warehouse first, and only a successful removal is counted as
        // delivered. From 15 of 40, loading 10 gives 25 and the board is redrawn; loading all 25
        // missing units completes the order.
        if (units > 0 && CWarehouseSystem::config()->delectResWithFID(m_order.getProductFID(), units, true)) {
            m_order.setSubmittedNum(m_order.getSubmittedNum() + units);
            if (m_order.isComplete()) {
                completeOrder();
                return;
            }
        }
        updateLayer();
    }
    m_picker.close();
}

void CLimitedOrderLayer::completeOrder()
{
    // Callers have already checked the order and taken the goods or gems; nothing is verified or
    // charged here.
    ship().completeOrder(m_order);
    // The ticket count also serves as the leaderboard points: 3 tickets add a score of 3 and post
    // "3".
    const int points = ship().getRewardLotteries();
    ship().addOrderScore(points);
    notifications().post("fbCompleteOneOrder", Value(std::to_string(points)));
    hide();
    CWheelGameLayer::showWheelLayer();
}

void CLimitedOrderLayer::onComplete()
{
    if (m_closing || !m_order || !checkCurrentOrder())
        return;
    // The price is asked for again at the tap instead of being taken from the label. Warehouse
    // stock is not touched on this path.
    const int gems = ship().getCompleteOrderNeedGems(m_order);
    if (!CGameData::data()->hasGems(gems, true, nullptr)) {
        hide();
        return;
    }
    CGameData::data()->addGems(-gems, "GemsCompleteLimitedOrder");
    CGameConfig::updateGems(true);
    completeOrder();
}

void CLimitedOrderLayer::onRefresh()
{
    if (m_closing)
        return;
    // Nothing is charged yet; refreshOrder pays once the dialog is answered.
    CResDialogLayer::showDialog(
        CGameConfig::getLocalizedString("New order waiting to be completed. Time to get to work!"),
        {{kResTypeGems, kRefreshGems}}, {kResTypeGems, kRefreshGems},
        Callback(this, &CLimitedOrderLayer::refreshOrder));
}

void CLimitedOrderLayer::refreshOrder()
{
    // The dialog may be answered after the week has moved on: the new order is bought only for the one shown.
    if (m_closing || !checkCurrentOrder())
        return;
    // The balance is tested at the answer, as gems may have been spent while the dialog was open.
    if (!CGameData::data()->hasGems(kRefreshGems, true, nullptr))
        return;
    CGameData::data()->addGems(-kRefreshGems);
    CGameConfig::updateGems(true);
    ship().refreshOrder();
    updateLayer();
}

void CLimitedOrderLayer::onRefreshOrders()
{
    ship().refreshSystem();
    updateLayer();
}

void CLimitedOrderLayer::onOpenWheel()
{
    if (m_closing)
        return;
    hide();
    CWheelGameLayer::showWheelLayer();
}

void CLimitedOrderLayer::onClickBox() { openEventBar(m_btnBox->getPosition()); }

// The product number is not needed: updateLayer reads the stock of the ordered good again, and
// with it the stepper's upper limit.
void CLimitedOrderLayer::addProduct(int /*fid*/) { updateLayer(); }

void CLimitedOrderLayer::onClose() { hide(); }
