/*
 * Holds the popups around the limited orders: the wait for the next ship or plane, the news of a
 * ship order, the animated guide, the arrival alert and the completion reward. Each one loads its
 * scene, fills its labels, appears, and passes the player's answer to the order systems. Apart
 * from the alert, popLayer hands back a popup that is already open instead of adding another. The
 * handlers that pay or charge test whether the popup is already disappearing, so a double tap has
 * no second effect.
 */
#include "events/ship/CLimitedOrderPopups.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderLayer.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "events/wheel/CWheelGameLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/guide/CGameGuideSystem.h"
#include "ui/neanim/NEAnimNode.h"
#include "ui/popups/RunningScene.h"

#include <algorithm>

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kShipGuideStep = 52;
constexpr const char* kGuidePlay = "Animation_play";

// Each price is both written on the button's label and charged in onOK.
constexpr int kShipNowGems = 5;
constexpr int kPlaneNowGems = 10;

CLimitedOrderSystem& ship() { return *CLimitedOrderSystem::config(); }
CAdvancedLimitedOrderSystem& plane() { return *CAdvancedLimitedOrderSystem::config(); }

void showTimeLeft(Label* label, int64_t until)
{
    const int64_t left = until - CGameConfig::getCurrentTime();
    // Once the time is up the label keeps its last text. The cap keeps a very long wait within the
    // range of int.
    if (left > 0)
        GameUtils::setTimeFormatWithLabel(label, static_cast<int>(std::min<int64_t>(left, 0x7fffffff)), 0, 0, 2);
}

Action* wobbleForever()
{
    // Each shake turns by -15, 30 and -15 degrees, ending at the angle it began with, so endless
    // repetition does not drift.
    Action* shake = sequence(rotateBy(0.07f, -15), rotateBy(0.14f, 30), rotateBy(0.07f, -15));
    return repeatForever(sequence(repeat(shake, 3), delay(1.5f)));
}
} // namespace

CLimitedOrderWaittingLayer* CLimitedOrderWaittingLayer::popLayer(tLimitedOrdeType type)
{
    // Ship and plane share this one instance. If the plane's popup is open, a request for the
    // ship's returns the plane's, and the type passed in is ignored.
    if (CLimitedOrderWaittingLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CLimitedOrderWaittingLayer>(type));
}

CLimitedOrderWaittingLayer::CLimitedOrderWaittingLayer(tLimitedOrdeType type) : m_type(type)
{
    // Binds the members used below, so it comes before any access to a button or label.
    addChild(CGameConfig::createNode("ccb/ui_limitedorder_waitting.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnOK, m_btnClose, m_btnOpenWheel})
        GameUtils::setButtonSelectImage(button);
    schedule(&CLimitedOrderWaittingLayer::updateRemainTime, 0.1f);

    const bool isShip = type == kLimitedOrderShip;
    m_btnOpenWheel->setVisible(isShip);
    m_spriteBonus->setVisible(isShip);
    // Decided once, when the popup is built; a later change in the number of tickets does not
    // start or stop the wobble.
    if (isShip && CGameData::data()->getLotteries() > 0)
        m_spriteBonus->runAction(wobbleForever());
    m_label_ShipArriving->setText(CGameConfig::getLocalizedString(isShip ? "Ship arriving in:" : "Plane arriving in:"));
    m_btnOK->setPicture(isShip ? "limitedorder_bt_getshipnow.png" : "btn_getplanenow.png");
    // Repeated for this button because its picture was changed after the loop above had prepared
    // it.
    GameUtils::setButtonSelectImage(m_btnOK);
    m_labelNeededGems->setText(std::to_string(isShip ? kShipNowGems : kPlaneNowGems));
    // Fills the countdown at once instead of leaving the scene's text until the first tick.
    updateRemainTime();
    appear();
}

void CLimitedOrderWaittingLayer::bind(SceneBindings& scene)
{
    // The strings have to match the names in the scene file, and each onTap name ties a button
    // there to its handler.
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_label_ShipArriving", m_label_ShipArriving);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_labelNeededGems", m_labelNeededGems);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnOpenWheel", m_btnOpenWheel);
    scene.member("m_spriteBonus", m_spriteBonus);
    scene.member("m_btnRefreshOrders", m_btnRefreshOrders);
    scene.onTap("onOK", this, &CLimitedOrderWaittingLayer::onOK);
    scene.onTap("onClose", this, &CLimitedOrderWaittingLayer::onClose);
    scene.onTap("onOpenWheel", this, &CLimitedOrderWaittingLayer::onOpenWheel);
    scene.onTap("onRefreshOrders", this, &CLimitedOrderWaittingLayer::onRefreshOrders);
}

void CLimitedOrderWaittingLayer::updateRemainTime(float /*seconds*/)
{
    if (m_type == kLimitedOrderShip) {
        // Ticks every 0.1 seconds and closes the popup by itself as soon as there are orders to
        // fill, whether time or a purchase brought them. The ship's wait runs to the end of the
        // current week, the plane's to the beginning of its next period.
        if (ship().isBeginOrders() && !ship().isCompleteAllOrders())
            close();
        else
            showTimeLeft(m_labelRemainTime, ship().getEndOrdersTime());
    } else {
        if (plane().isBeginOrders())
            close();
        else
            showTimeLeft(m_labelRemainTime, plane().getBeginOrdersTime());
    }
}

void CLimitedOrderWaittingLayer::close()
{
    if (isDisappearing())
        return;
    // Stops the countdown, which would otherwise go on ticking while the popup fades.
    unscheduleAll();
    disappear(0);
}

void CLimitedOrderWaittingLayer::onOK()
{
    // A second tap while the popup closes buys nothing more.
    if (isDisappearing())
        return;
    // The popup closes before the balance is tested, so it goes away even when the gems do not
    // suffice; in that case nothing is charged or started.
    close();
    const int gems = m_type == kLimitedOrderShip ? kShipNowGems : kPlaneNowGems;
    if (!CGameData::data()->hasGems(gems, true, nullptr))
        return;
    CGameData::data()->addGems(-gems);
    CGameConfig::updateGems(true);
    if (m_type == kLimitedOrderShip)
        ship().refreshOrder();
    else
        plane().beginOrdersNow();
}

void CLimitedOrderWaittingLayer::onClose() { close(); }

void CLimitedOrderWaittingLayer::onOpenWheel()
{
    if (isDisappearing())
        return;
    close();
    CWheelGameLayer::showWheelLayer();
}

void CLimitedOrderWaittingLayer::onRefreshOrders()
{
    if (isDisappearing())
        return;
    ship().refreshSystem();
    close();
}

CLimitedOrderNewsLayer* CLimitedOrderNewsLayer::popLayer()
{
    if (CLimitedOrderNewsLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CLimitedOrderNewsLayer>());
}

CLimitedOrderNewsLayer::CLimitedOrderNewsLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_limitedorder_news.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnOK);
    // Without a valid product the picture from the scene file stays.
    if (const int fid = ship().getOrderNeedProductFID(); fid > 0)
        m_spriteProduct->setPicture(CDataConfig::getResImgNameWithType(fid));
    schedule(&CLimitedOrderNewsLayer::updateRemainTime, 0.1f);
    updateRemainTime();
    appear();
}

void CLimitedOrderNewsLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_labelRemainTime", m_labelRemainTime);
    scene.member("m_spriteProduct", m_spriteProduct);
    scene.member("m_btnOK", m_btnOK);
    scene.onTap("onOK", this, &CLimitedOrderNewsLayer::onOK);
}

void CLimitedOrderNewsLayer::updateRemainTime(float /*seconds*/)
{
    // Counts down to the end of the week. Unlike the waiting popup, this one does not close when
    // the time is up.
    showTimeLeft(m_labelRemainTime, ship().getEndOrdersTime());
}

void CLimitedOrderNewsLayer::onOK()
{
    disappear(0);
    // The order board sets the same mark when it opens, so either way of seeing the order counts.
    ship().setIsShowNews(1);
}

CLimitedOrderGuideLayer* CLimitedOrderGuideLayer::popLayer()
{
    if (CLimitedOrderGuideLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CLimitedOrderGuideLayer>());
}

CLimitedOrderGuideLayer::CLimitedOrderGuideLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_limitedorder_guide.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    // Stays disabled until the story has played through once; animationEnded enables it.
    m_btnClose->setEnabled(false);
    m_animation = GameUtils::createAnimWithFile("ani_limitedorder_guide.ani", m_spriteAni, 0, {});
    m_animation->setScale(0.75f);
    m_animation->playAnimation("Animation_stop");

    m_layerBG->setOpacity(0);
    m_layerBG->runAction(fadeTo(0.5f, 156));
    m_spriteContainer->setScale(0.4f);
    // The story starts only after the panel has sprung to full size, which takes one second. Until
    // then the animation holds its still pose.
    m_spriteContainer->runAction(sequence(easeElasticOut(scaleTo(1, 1), 1), call([this] { play(); })));
    CGameConfig::playSoundWithName("carte.mp3");
}

void CLimitedOrderGuideLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteAni", m_spriteAni);
    scene.onTap("onClose", this, &CLimitedOrderGuideLayer::onClose);
}

void CLimitedOrderGuideLayer::play()
{
    m_animation->playAnimation(kGuidePlay);
    // Looping is off so that the animation reaches an end and reports it to animationEnded, which
    // both enables the close button and arranges the replay.
    m_animation->setCurrentAnimationLoop(false);
    m_animation->setDelegate(this);
}

void CLimitedOrderGuideLayer::animationEnded(neanim::NEAnimNode* /*node*/, std::string_view animationName)
{
    if (animationName == kGuidePlay)
        m_btnClose->setEnabled(true);
    // The story is told again and again, with a pause between.
    scheduleOnce("replay", 1, [this] { play(); });
}

void CLimitedOrderGuideLayer::onClose()
{
    if (m_closing)
        return;
    // Set before the fade, so further taps during it neither complete the guide step again nor
    // open a second board.
    m_closing = true;
    CGameGuideSystem::config()->completeGameGuide(kShipGuideStep);
    m_spriteContainer->setVisible(false);
    m_layerBG->runAction(sequence(fadeTo(0.2f, 0), call([this] {
                                      // The board is opened before this layer removes itself,
                                      // because removal may destroy the layer and nothing may use
                                      // it afterwards. If all orders are done, the waiting popup
                                      // opens instead.
                                      CLimitedOrderLayer::popLayer();
                                      removeFromParent();
                                  })));
}

CLimitedOrderAlertLayer* CLimitedOrderAlertLayer::popLayer(bool withReward)
{
    // No open instance is looked up here, so two calls put two alerts on the scene.
    return addToRunningScene(engine::create<CLimitedOrderAlertLayer>(withReward));
}

CLimitedOrderAlertLayer::CLimitedOrderAlertLayer(bool withReward)
{
    addChild(CGameConfig::createNode("ccb/ui_limitedorder_alert.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    for (MenuItem* button : {m_btnClose, m_btnOK, m_btnCollect})
        GameUtils::setButtonSelectImage(button);
    const std::string text =
        CGameConfig::getLocalizedString("A ship has arrived at the pier. Go check out what new items it brought!");
    if (withReward) {
        m_labelDescInRewardNode->setText(text);
        m_labelRewardDesc->setText(
            CGameConfig::getLocalizedString("Here are some coins for you. Collect them before they’re gone!"));
    } else {
        m_labelDescInNoRewardNode->setText(text);
    }
    m_nodeReward->setVisible(withReward);
    // Exactly one of the two nodes is visible, and with it either the collect button's side or the
    // plain OK side.
    m_nodeNoReward->setVisible(!m_nodeReward->isVisible());
    appear();
}

void CLimitedOrderAlertLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_nodeNoReward", m_nodeNoReward);
    scene.member("m_labelDescInNoRewardNode", m_labelDescInNoRewardNode);
    scene.member("m_btnOK", m_btnOK);
    scene.member("m_nodeReward", m_nodeReward);
    scene.member("m_labelDescInRewardNode", m_labelDescInRewardNode);
    scene.member("m_labelRewardDesc", m_labelRewardDesc);
    scene.member("m_spriteCoins", m_spriteCoins);
    scene.member("m_labelRewardCoins", m_labelRewardCoins);
    scene.member("m_btnCollect", m_btnCollect);
    scene.onTap("onClose", this, &CLimitedOrderAlertLayer::onClose);
    scene.onTap("onOK", this, &CLimitedOrderAlertLayer::onOK);
    scene.onTap("onCollect", this, &CLimitedOrderAlertLayer::onCollect);
}

// Leaves the alert mark as it is, whereas OK and collect both set it.
void CLimitedOrderAlertLayer::onClose() { disappear(0); }

void CLimitedOrderAlertLayer::onOK()
{
    if (isDisappearing())
        return;
    ship().setIsShowNewLimitedOrderAlert(1);
    disappear(0);
}

void CLimitedOrderAlertLayer::onCollect()
{
    // Once: a second tap reaches a popup that is already closing.
    if (isDisappearing() || ship().isShowNewLimitedOrderAlert())
        return;
    // Marked before the coins are added, so the reward cannot be paid twice.
    ship().setIsShowNewLimitedOrderAlert(1);
    GameUtils::addResWithFlyEffect(kResTypeFarmCoins, kCompensationFarmCoins,
                                   m_spriteCoins->getParent()->convertToWorldSpace(m_spriteCoins->getPosition()), true);
    disappear(0);
}

CLimitedOrderCompleteLayer* CLimitedOrderCompleteLayer::popLayer()
{
    if (CLimitedOrderCompleteLayer* open = getInstance())
        return open;
    return addToRunningScene(engine::create<CLimitedOrderCompleteLayer>());
}

CLimitedOrderCompleteLayer::CLimitedOrderCompleteLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_limitedorder_complete.ccbi", this));
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnCollect);
    // Shows the ticket count only; collecting adds no tickets here.
    m_labelRewardNum->setText(std::to_string(ship().getRewardLotteries()));
    appear();
}

void CLimitedOrderCompleteLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_labelRewardNum", m_labelRewardNum);
    scene.member("m_btnCollect", m_btnCollect);
    scene.onTap("onCollect", this, &CLimitedOrderCompleteLayer::onCollect);
}

void CLimitedOrderCompleteLayer::onCollect()
{
    if (isDisappearing())
        return;
    disappear(0);
    // An open order board listens for this text and redraws itself, including the wobble that
    // depends on the number of tickets.
    notifications().post("limitedOrderUpdate");
}
