/*
 * Shows the current set of orders as cards and carries out their delivery. A tap on a card passes
 * from its onOrder to the board's onOrderSelect, which notes the index; the claim button then
 * delivers that order from stock or offers gems for the shortfall, and both ways end in
 * setCompletedOrderWithIndex. When the whole set is delivered, the car pays the bonus, draws the
 * next set and has the cards replaced once the old ones have left. COrderSystem holds the orders,
 * and the cards are refreshed from it after each change, matched by an index from 1.
 */
#include "farm/orders/COrdersLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CDataCollectSystem.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "events/tasks/CTasksActivitySystem.h"
#include "farm/orders/COrderSystem.h"
#include "farm/products/CProductNode.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/facebook/CFacebookLeaderBoardLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CResDialogLayer.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/guide/CGameGuideSystem.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kGuideSelectOrder = 4;
constexpr int kGuideClaim = 5;
constexpr int kGuideBonus = 26;
constexpr int kGuideCar = 27;
constexpr int kGuideAfterClaim = 48;
constexpr int kTaskCompletedSet = 4;

constexpr Vec2 kCardPlaces[] = {{86, 324}, {276, 324}, {86, 90}, {276, 90}};
// Marks the car's pulse, so that it can be found and stopped without touching the car's other
// actions.
constexpr int kPulseTag = 7001;

bool activityDoubles() { return CTasksActivitySystem::config()->isCompleteActivity(); }

void setCountFont(Label* label, bool lacking)
{
    label->setFont(lacking ? "font_number_red_24.fnt" : "font_number_black_24.fnt");
}
} // namespace

// A card

COrdersNode::COrdersNode()
{
    addChild(CGameConfig::createNode("ccb/product_order.ccbi", this));
    m_btnOrder->setTouchDelay(0);
    m_spriteReady->setVisible(false);
    m_spriteCompleted->setVisible(false);
    // The resting places are noted before anything moves, because runResetAction starts both parts
    // away from them and brings them back.
    m_home = m_spriteBg->getPosition();
    m_dingHome = m_spriteDing->getPosition();
    // The fades run on the background alone; cascading carries them on to the icon and the other
    // parts placed on it.
    m_spriteBg->setCascadeOpacity(true);
    m_spriteNumBg->setCascadeOpacity(true);
    // Draws the highlight behind its siblings.
    m_spriteSelect->setZOrder(-1);
}

void COrdersNode::bind(SceneBindings& scene)
{
    scene.member("m_btnOrder", m_btnOrder);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteDing", m_spriteDing);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_spriteNumBg", m_spriteNumBg);
    scene.member("m_spriteSelect", m_spriteSelect);
    scene.member("m_spriteReady", m_spriteReady);
    scene.member("m_spriteCompleted", m_spriteCompleted);
    scene.member("m_labelHasNum", m_labelHasNum);
    scene.member("m_labelNeedNum", m_labelNeedNum);
    scene.onEvents("onOrder", this, &COrdersNode::onOrder);
}

// Also serves as a refresh: updateAllOrderState calls it again for a card that already has its
// order, to bring the held count up to date.
void COrdersNode::setOrderIndex(int index, int productFID, int needed)
{
    m_index = index;
    m_productFID = productFID;
    const int held = CWarehouseSystem::config()->getResNumWithFID(productFID);
    setCountFont(m_labelHasNum, held < needed);
    m_labelHasNum->setText(GameUtils::getFormatWithValue(held));
    m_labelNeedNum->setText("/" + GameUtils::getFormatWithValue(needed));
    // The two parts read as one count, centred under the product whatever their lengths.
    const float gap = m_labelNeedNum->getPosition().x - m_labelHasNum->getPosition().x;
    // With a held width of 30, a gap of 2 and a needed width of 40, the total is 72 and the labels
    // go to -6 and -4. The pair then spans -36 to 36 if the first label is anchored at its right
    // edge and the second at its left. The gap between them is unchanged by this, so repeated
    // calls do not make the labels drift.
    const float heldWidth = m_labelHasNum->getBoundingBox().size.width;
    const float total = heldWidth + gap + m_labelNeedNum->getBoundingBox().size.width;
    m_labelHasNum->setPositionX(heldWidth - total / 2);
    m_labelNeedNum->setPositionX(heldWidth - total / 2 + gap);
    const std::string icon = CDataConfig::getProductIconNameWithFID(productFID);
    // An icon that no loaded sheet contains leaves the present picture in place.
    if (spriteFrames().find(icon))
        m_spriteIcon->setPicture(icon);
    // The guide points at the first card only.
    if (index == 1)
        CGameGuideSystem::config()->checkForAddGameGuide(kGuideSelectOrder, m_btnOrder);
}

void COrdersNode::setCompleted(bool completed)
{
    // The stamp and the count exclude each other, as a delivered order has nothing left to count.
    m_spriteCompleted->setVisible(completed);
    m_spriteNumBg->setVisible(!completed);
}

void COrdersNode::setCanCompleted(bool canComplete) { m_spriteReady->setVisible(canComplete); }

void COrdersNode::onSelect(bool selected) { m_spriteSelect->setVisible(selected); }

void COrdersNode::showInfo()
{
    const Record row = CDataConfig::config()->getProductDataWithFID(m_productFID);
    // No tip for a product without a data row, and no second one while the first is still up.
    if (!row || m_tip)
        return;
    m_tip = CProductTip::showWithRect(getWorldRect(), CGameConfig::getLocalizedString(row.getString("Name")),
                                      CGameConfig::getLocalizedString(row.getString("Description")));
}

void COrdersNode::hideInfo()
{
    if (m_tip)
        m_tip->hide();
    // Cleared so that the next touch can open a new tip.
    m_tip = nullptr;
}

void COrdersNode::onOrder(Control* /*sender*/, ControlEvent event)
{
    // A card that is leaving or still dropping in reacts to no touch, so it cannot be chosen while
    // the set is being replaced.
    if (!isShown() || m_animating)
        return;
    switch (event) {
    case ControlEvent::TouchDown:
        // The card stays small while it is held; playTapAnimation brings it back to full size
        // however the touch ends.
        m_spriteBg->setScale(0.9f);
        showInfo();
        break;
    case ControlEvent::TouchUpInside:
        hideInfo();
        // Runs before the delegate is told, so the card answers the tap whatever the board does
        // next.
        playTapAnimation();
        CGameGuideSystem::config()->completeGameGuide(kGuideSelectOrder);
        if (m_delegate)
            m_delegate->onOrderSelect(m_index, this);
        break;
    case ControlEvent::TouchUpOutside:
    case ControlEvent::TouchCancel:
        hideInfo();
        // A touch that slides off or is cancelled springs back too, but selects nothing.
        playTapAnimation();
        break;
    default: break;
    }
}

void COrdersNode::playTapAnimation()
{
    // A quick second tap may stop the last swing halfway, so scale and rotation are set afresh
    // before the new one starts.
    m_spriteBg->stopAllActions();
    m_spriteBg->setScale(0.9f);
    m_spriteBg->setRotation(0);
    // The two parts run side by side: the bounce is over after 0.5 s, the swing after 2 s.
    m_spriteBg->runAction(spawn(sequence(easeElasticOut(scaleTo(0.2f, 1.1f)), easeElasticOut(scaleTo(0.3f, 1))),
                                sequence(rotateTo(0.5f, -15), rotateTo(1, 15), rotateTo(0.5f, 0))));
}

void COrdersNode::runCompletedAction(float wait)
{
    // Never cleared on this path: the card is on its way out, and resetAllOrder later removes it
    // and makes a new one.
    m_animating = true;
    m_spriteDing->runAction(sequence(delay(wait), fadeOut(0.05f)));
    m_spriteBg->runAction(sequence(
        delay(wait), spawn(moveBy(0.3f, CGameConfig::autoPosition(0, -30)), rotateTo(0.3f, 15), fadeOut(0.3f))));
}

void COrdersNode::runResetAction(float wait)
{
    // Set before the wait, so that a card whose turn has not yet come is already closed to
    // touches.
    m_animating = true;
    m_spriteBg->stopAllActions();
    m_spriteBg->setOpacity(0);
    m_spriteBg->setScale(1);
    m_spriteBg->setRotation(0);
    // The card starts above its resting place, invisible, and drops down to it while it swings.
    m_spriteBg->setPosition(m_home + CGameConfig::autoPosition(0, 40));
    m_spriteDing->stopAllActions();
    m_spriteDing->setOpacity(255);
    m_spriteDing->setPosition(m_dingHome + CGameConfig::autoPosition(0, 5));
    m_spriteDing->setScale(0);
    // The ready mark is shrunk to nothing here and grows back at the end; whether it shows at all
    // is still up to setCanCompleted.
    m_spriteReady->setScale(0);

    m_spriteBg->runAction(sequence(delay(wait), fadeIn(0.01f),
                                   spawn(moveTo(1, m_home), sequence(rotateTo(0.5f, 15), rotateTo(0.5f, 0))),
                                   call([this] { m_animating = false; })));
    // The 1.01 s are the card's fade of 0.01 plus its fall of 1, so the pin appears just as the
    // card lands. For the third card, with a wait of 0.4, that is after 1.41 s.
    m_spriteDing->runAction(sequence(delay(wait + 1.01f), scaleTo(0.1f, 1.2f),
                                     spawn(moveTo(0.1f, m_dingHome), scaleTo(0.1f, 1)),
                                     call([this] { m_animating = false; })));
    m_spriteReady->runAction(sequence(delay(wait + 1.01f), scaleTo(0.1f, 1)));
}

// The board

COrdersLayer::~COrdersLayer() { notifications().removeAllObservers(this); }

void COrdersLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnOrderDebug", m_btnOrderDebug);
    scene.member("m_spriteCompleted", m_spriteCompleted);
    scene.member("m_spriteTextDouble", m_spriteTextDouble);
    scene.member("m_labelSubFarmCoins", m_labelSubFarmCoins);
    scene.member("m_btnSubClaim", m_btnSubClaim);
    scene.member("m_labelFarmCoins", m_labelFarmCoins);
    scene.member("m_labelCompletedNum", m_labelCompletedNum);
    scene.member("m_labelTotalNum", m_labelTotalNum);
    scene.member("m_btnOrderCar", m_btnOrderCar);
    scene.onTap("onClose", this, &COrdersLayer::onClose);
    scene.onTap("onSubClaim", this, &COrdersLayer::onSubClaim);
    scene.onTap("onOrderCar", this, &COrdersLayer::onOrderCar);
    scene.onTap("onDebugMenu", this, &COrdersLayer::onDebugMenu);
}

void COrdersLayer::onEnter()
{
    ScaleInLayer::onEnter();
    setTouchEnabled(true);
    // A layer can enter the scene more than once; the content is built the first time only.
    if (m_root)
        return;
    // Loading the scene fills the members through bind, so nothing below may move above this line.
    m_root = CGameConfig::createNode("ccb/ui_orders.ccbi", this);
    addChild(m_root);
    setBGNode(m_layerBg, m_spriteBg);
    const bool doubled = activityDoubles();
    m_spriteTextDouble->setVisible(doubled);
    showCarPicture(doubled);
    initLayer();
    show();
    CGameGuideSystem::config()->checkForAddGameGuide(kGuideClaim, m_btnSubClaim);
}

void COrdersLayer::showCarPicture(bool doubled)
{
    m_btnOrderCar->setPicture(ButtonState::Normal, doubled ? "orders_tip_car_double.png" : "orders_tip_car.png");
    GameUtils::setButtonSelectImage(m_btnOrderCar);
}

void COrdersLayer::initLayer()
{
    // The sheet has to be loaded before the cards are made, because setOrderIndex leaves out an
    // icon it cannot find.
    spriteFrames().addSheet("icon_product.plist");
    m_btnOrderDebug->setVisible(false);
    GameUtils::setButtonSelectImage(m_btnSubClaim);
    GameUtils::setButtonSelectImage(m_btnClose);
    m_spriteCompleted->setZOrder(2);
    resetAllOrder(false);
    CFacebookLeaderBoardLayer::createLeaderBoard(m_spriteBg, CGameConfig::autoPosition(697, 21), kSortedByNormalOrder);
    notifications().addObserver(this, CTasksActivitySystem::kEndNotification, &COrdersLayer::onActivityEnd);
}

void COrdersLayer::show()
{
    springUp(m_layerBg, m_spriteBg, 1, 0.9f);

    CGameGuideSystem& guide = *CGameGuideSystem::config();
    // While one of these guide steps is open the car is locked, even if checkCompletedAllOrder has
    // just enabled it from initLayer. A second later checkGameGuide unlocks it if the set is
    // complete.
    if (guide.isOpen(kGuideBonus)) {
        m_btnOrderCar->setEnabled(false);
        scheduleOnce("guide", 1, [this] { checkGameGuide(); });
    } else if (guide.isOpen(kGuideCar)) {
        m_btnOrderCar->setEnabled(false);
        // The car stays for a set that is all delivered.
        scheduleOnce("guide", 1, [this] { checkGameGuide(); });
    }
}

void COrdersLayer::hide()
{
    forgetInstance();
    disappear();
}

// Both the label and the payment use this value, so the car pays what the board shows: a stored
// bonus of 500 becomes 1000 while the activity doubles. The stored bonus itself is never changed.
int64_t COrdersLayer::getShownBonus() const
{
    const int64_t bonus = COrderSystem::config()->getReawrdCoins();
    return activityDoubles() ? bonus * 2 : bonus;
}

COrdersNode* COrdersLayer::cardOf(int index) const
{
    // Null for an index without a card. Passed on to onOrderSelect, that takes the highlight off
    // the existing cards.
    return index >= 1 && index <= static_cast<int>(m_cards.size()) ? m_cards[index - 1].get() : nullptr;
}

// Rebuilds the cards from the stored set instead of reusing them, since the next set may differ in
// size. The selection goes back to the first order.
void COrdersLayer::resetAllOrder(bool animate)
{
    for (const auto& card : m_cards)
        card->removeFromParent();
    m_cards.clear();
    for (const COrder& order : COrderSystem::config()->getCurrentOrderArray()) {
        COrdersNode* card = COrdersNode::createLayer();
        m_spriteBg->addChild(card);
        card->setDelegate(this);
        // Read before the card joins the list, so the first card gets place 0.
        const size_t place = m_cards.size();
        if (place < std::size(kCardPlaces))
            card->setPosition(CGameConfig::autoPosition(kCardPlaces[place]));
        // A card shows only the first product of its order, though a stored order may ask for
        // more.
        card->setOrderIndex(order.orderIndex, order.places[0].productFID, order.places[0].productNum);
        m_cards.emplace_back(card);
    }
    m_labelFarmCoins->setText(GameUtils::getFormatWithValue(getShownBonus()));
    // Has to follow the loop, because it looks up the card and highlights it.
    onOrderSelect(1, cardOf(1));
    checkCompletedAllOrder();
    updateAllOrderState(animate);
}

// Brings each card in line with its order and recounts the delivered ones. With `animate`, the
// cards drop in one after another, 0.2 s apart: at 0, 0.2, 0.4 and so on.
void COrdersLayer::updateAllOrderState(bool animate)
{
    COrderSystem& orders = *COrderSystem::config();
    int delivered = 0;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const std::optional<COrder> order = orders.getOrderDataWithIndex(index);
        if (!order)
            continue;
        COrdersNode& card = *m_cards[i];
        card.setOrderIndex(index, order->places[0].productFID, order->places[0].productNum);
        card.setCompleted(order->isDelivered);
        card.setCanCompleted(orders.checkOrderCompleteWithIndex(index));
        delivered += order->isDelivered ? 1 : 0;
        if (animate)
            card.runResetAction(0.2f * static_cast<float>(i));
    }
    m_labelTotalNum->setText(fmt::format("/{}", m_cards.size()));
    m_labelCompletedNum->setText(fmt::format("{}", delivered));
    // The delivered count stays red until the set is complete.
    setCountFont(m_labelCompletedNum, !orders.isCompleteAllOrder());
}

void COrdersLayer::onOrderSelect(int index, COrdersNode* node)
{
    for (const auto& card : m_cards)
        if (card)
            card->onSelect(card == node);
    // Claims and gem payments act on this index, not on the highlighted card.
    m_selected = index;
    const std::optional<COrder> order = COrderSystem::config()->getOrderDataWithIndex(index);
    m_selectedDelivered = order && order->isDelivered;
    // Without an order at this index the reward reads 0.
    m_labelSubFarmCoins->setText(GameUtils::getFormatWithValue(order ? order->rewardCoins : 0));
    m_btnSubClaim->setVisible(!m_selectedDelivered);
    m_spriteCompleted->setVisible(m_selectedDelivered);
    // The scale is put back because a delivery enlarges this stamp before shrinking it again.
    m_spriteCompleted->setScale(1);
    CGameGuideSystem::config()->checkForAddGameGuide(kGuideClaim, m_btnSubClaim);
}

void COrdersLayer::onSubClaim()
{
    COrderSystem& orders = *COrderSystem::config();
    const std::optional<COrder> order = orders.getOrderDataWithIndex(m_selected);
    if (order && !order->isDelivered) {
        if (orders.checkOrderCompleteWithIndex(m_selected)) {
            setCompletedOrderWithIndex(m_selected, true);
        } else {
            std::vector<CResDialogLayer::Amount> missing;
            // The cost is kept in a member because the dialog answers later, in
            // costGemsCompleteOrder. It starts again from 0, as the loop only adds to it.
            m_gemCost = 0;
            for (const COrder::Place& place : order->places) {
                const int held = CWarehouseSystem::config()->getResNumWithFID(place.productFID);
                if (place.productFID <= 0 || held >= place.productNum)
                    continue;
                // Only the shortfall is listed and priced: with 10 asked for and 4 held, that is 6
                // units.
                missing.push_back({place.productFID, place.productNum - held});
                m_gemCost +=
                    CDataConfig::config()->getProductPriceGemsWithFID(place.productFID, place.productNum - held);
            }
            CResDialogLayer::showDialog(CGameConfig::getLocalizedString("Use gems to buy any items you\u2019re lacking "
                                                                        "and immediately complete your order."),
                                        missing, {kResTypeGems, m_gemCost},
                                        Callback(this, &COrdersLayer::costGemsCompleteOrder));
        }
    }
    CGameGuideSystem& guide = *CGameGuideSystem::config();
    // Read before the step is completed, since afterwards it could no longer be told whether this
    // tap belonged to the guide. If it did, the board closes.
    const bool wasOpen = guide.isOpen(kGuideClaim);
    guide.completeGameGuide(kGuideClaim);
    if (wasOpen) {
        guide.checkForAddGameGuide(kGuideAfterClaim, nullptr);
        hide();
    }
}

// Delivers one order: marks it, takes the goods, pays the reward, refreshes the board and saves.
// The check for an earlier delivery keeps a repeated call from paying twice. The second parameter
// has no influence.
void COrdersLayer::setCompletedOrderWithIndex(int index, bool /*completed*/)
{
    COrderSystem& orders = *COrderSystem::config();
    const std::optional<COrder> order = orders.getOrderDataWithIndex(index);
    if (!order || order->isDelivered)
        return;
    orders.setOrderCompleteWithIndex(index);
    for (const COrder::Place& place : order->places)
        if (place.productFID > 0)
            CWarehouseSystem::config()->delectResWithFID(place.productFID, place.productNum, false);

    // The reward comes from the copy read at the top, which marking the order does not alter.
    CGameData::data()->addFarmCoins(order->rewardCoins);
    CFarmGetResEffect::create(kResTypeFarmCoins, order->rewardCoins, m_btnSubClaim->getWorldPosition(),
                              CGameConfig::getFarmCoinsWorldPos(), director().getRunningScene());
    CGameConfig::updateFarmCoins(true);

    // Chosen again so that the claim button gives way to the stamp. This reads the order anew and
    // so must come after it has been marked.
    onOrderSelect(index, cardOf(index));
    updateAllOrderState(false);
    checkCompletedAllOrder();
    // Must follow onOrderSelect, which sets the scale to 1 and would undo the start of the effect.
    m_spriteCompleted->setScale(2);
    m_spriteCompleted->runAction(scaleTo(0.3f, 1));

    if (m_orderDelegate)
        m_orderDelegate->onOrderUpdate();
    CGameConfig::playSoundWithName("sellyes.mp3");
    checkGameGuide();
    // Saved only now, when order, warehouse and coins have all changed, so that the save holds the
    // whole delivery.
    CGameData::saveGameData();
    SNSFunction_showNGageIncentedInterstitialIfCan("Congrats, you completed an order!");
}

void COrdersLayer::costGemsCompleteOrder()
{
    // The order may have been delivered, or the set replaced, since the dialog opened.
    const std::optional<COrder> order = COrderSystem::config()->getOrderDataWithIndex(m_selected);
    if (!order || order->isDelivered)
        return;
    CGameData& data = *CGameData::data();
    // With too few gems nothing is taken or delivered, and the board closes.
    if (!data.hasGems(m_gemCost, true)) {
        hide();
        return;
    }
    data.addGems(-m_gemCost, "GemsCompleteOrder");
    CGameConfig::updateGems(true);
    setCompletedOrderWithIndex(m_selected, true);
}

void COrdersLayer::checkGameGuide()
{
    if (!COrderSystem::config()->isCompleteAllOrder())
        return;
    m_btnOrderCar->setEnabled(true);
    CGameGuideSystem& guide = *CGameGuideSystem::config();
    // The bonus step may call this later, so it looks at the set again instead of relying on the
    // check above.
    const auto offerCar = [this] {
        if (!COrderSystem::config()->isCompleteAllOrder())
            return;
        m_btnOrderCar->setEnabled(true);
        CGameGuideSystem::config()->checkForAddGameGuide(kGuideCar, m_btnOrderCar);
    };
    // The bonus is explained before the car. If that step is not shown, the car is offered at
    // once.
    if (!guide.checkForAddGameGuide(kGuideBonus, m_labelFarmCoins, this, Callback(this, offerCar)))
        offerCar();
}

void COrdersLayer::checkCompletedAllOrder()
{
    if (!COrderSystem::config()->isCompleteAllOrder()) {
        m_btnOrderCar->stopActionByTag(kPulseTag);
        // The pulse can be stopped at any size between 0.8 and 1.2, so the scale is restored.
        m_btnOrderCar->setScale(1);
        m_btnOrderCar->setEnabled(false);
        return;
    }
    m_btnOrderCar->setEnabled(true);
    // This method runs after each delivery and rebuild; the test keeps a second pulse from being
    // laid over the first.
    if (!m_btnOrderCar->getActionByTag(kPulseTag))
        m_btnOrderCar->runAction(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 0.8f))), kPulseTag);
}

// Closes a finished set. The completeness check is repeated here, so the payment does not depend
// on the button's state.
void COrdersLayer::onOrderCar()
{
    COrderSystem& orders = *COrderSystem::config();
    if (!orders.isCompleteAllOrder())
        return;
    CGameConfig::playSoundWithName("gold.mp3");
    m_btnOrderCar->stopAllActions();
    m_btnOrderCar->setScale(1);
    m_btnOrderCar->setEnabled(false);

    // Bonus, size and score belong to the finished set and must be taken before autoGenerateOrder
    // replaces it. A set of four with a stored bonus of 500, doubled, pays 1000 coins, adds 4 to
    // the score and posts "4".
    const int64_t bonus = getShownBonus();
    CGameData::data()->addFarmCoins(bonus);
    CGameConfig::updateFarmCoins(true);
    const int setSize = static_cast<int>(orders.getCurrentOrderArray().size());
    orders.addOrderScore();
    notifications().post("fbCompleteOneOrder", Value(fmt::format("{}", setSize)));
    orders.autoGenerateOrder();
    CFarmGetResEffect::create(kResTypeFarmCoins, bonus, m_btnOrderCar->getWorldPosition(),
                              CGameConfig::getFarmCoinsWorldPos(), director().getRunningScene());

    // The next set is already stored at this point, while the old cards are still on screen to
    // play their exit.
    removeAllOrder();
    if (m_orderDelegate)
        m_orderDelegate->onOrderUpdate();
    CGameGuideSystem::config()->completeGameGuide(kGuideCar);
    CDataCollectSystem::umEvent("OrderComplete");
    CTasksActivitySystem::config()->checkTaskCompletedValue(kTaskCompletedSet, 1, 0);
    CGameData::saveGameData();
}

void COrdersLayer::removeAllOrder()
{
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->runCompletedAction(0.1f * static_cast<float>(i));
    // Four cards start leaving at 0, 0.1, 0.2 and 0.3 s, and the last is gone by 0.6 s. The new
    // set follows at 0.4 + 1 = 1.4 s.
    scheduleOnce("newSet", 0.1f * static_cast<float>(m_cards.size()) + 1, [this] { resetAllOrder(true); });
}

void COrdersLayer::onActivityEnd()
{
    m_spriteTextDouble->setVisible(false);
    showCarPicture(false);
    // Takes the stored bonus directly, so the label shows the plain amount without asking for the
    // activity's state.
    m_labelFarmCoins->setText(GameUtils::getFormatWithValue(COrderSystem::config()->getReawrdCoins()));
}

void COrdersLayer::onDebugMenu()
{
    COrderSystem::config()->autoGenerateOrder();
    resetAllOrder(true);
}

void COrdersLayer::onDebugAutoOrders(int /*time*/, int capacity, int level, int num, int /*reward*/)
{
    // Only capacity, level and number reach the draw.
    COrderSystem::config()->autoGenerateOrder(capacity, level, num);
    resetAllOrder(true);
}
