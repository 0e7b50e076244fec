/*
 * Runs the popup that gives products according to the number of Facebook friends, once per
 * interval. refreshState picks one of three faces: log in, collect, or wait with a countdown.
 * Login, the arrival of friends, the end of the countdown and a collect all lead back to it.
 * Collecting checks everything before it changes anything, then stores the products, restarts the
 * interval and saves. The products fly across the screen only when the popup closes.
 */
#include "events/friends/CFriendsActivityLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "events/EventTime.h"
#include "events/friends/CFriendsActivitySystem.h"
#include "farm/map/CFarmAlertInfo.h"
#include "farm/products/CProductNode.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/CFacebookFriendBounsLayer.h"
#include "store/facebook/FriendPicture.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"
#include "ui/popups/RunningScene.h"

#include <limits>

using namespace engine;

namespace {
constexpr std::string_view kSheet = "friends_activity.plist";
constexpr std::string_view kFont = "Arial";
constexpr float kDescFontSize = 20;
constexpr float kCountDownFontSize = 24;
constexpr float kLabelGap = 6;
/// The countdown is first measured at its widest, so that the labels around it keep their places.
constexpr int kWidestCountDown = 79080;
constexpr float kStateTickSeconds = 1;
constexpr float kIconsTickSeconds = 2;
constexpr int kNoReward = -1;
constexpr std::string_view kFeedPicture = "item_files/general/PoolParty_feed.png";

CFBSystem* facebook() { return CFBSystem::config(); }
CFriendsActivitySystem* event() { return CFriendsActivitySystem::config(); }
// The one count that both the label and the reward are worked out from.
int friendsCount() { return facebook()->getFriendsCount(kSortedAllFriends); }

// White text in the shared font, its size passed through autoLength like the other lengths here.
Label* makeLabel(std::string_view text, float size)
{
    Label* label = Label::create(text, kFont, CGameConfig::autoLength(size));
    label->setColor({255, 255, 255});
    return label;
}

// Posts to the player's feed; called only after a collect has been paid and saved.
void publishStory()
{
    Record story = Record::create();
    story.setString("link", SNSFunction_getAppDownloadLink());
    story.setString("picture", serviceSettings::fileServer() + std::string(kFeedPicture));
    story.setString("name", CGameConfig::getLocalizedString("Pool Party"));
    story.setString("caption", " ");
    story.setString("description", CGameConfig::getLocalizedString("I just received a pool party ticket from a friend "
                                                                   "in Plowreel! I’m hoping for even more tomorrow!"));
    CFBSystem::publishFeed(story);
}
} // namespace

CFriendsActivityLayer* CFriendsActivityLayer::showFriendsActivityLayer()
{
    // Chosen afresh, so that a stand left on the map past its event's end opens nothing.
    if (!event()->hasFarmActivity())
        return nullptr;
    // Created after the check above has chosen the row, because the constructor copies that row's
    // FID and reward type.
    CFriendsActivityLayer* layer = addToRunningScene(create());
    event()->setIsActivityShowed(true);
    return layer;
}

CFriendsActivityLayer::CFriendsActivityLayer()
    : m_eventFID(event()->getCurrentActivityFID()), m_rewardType(event()->getRewardType())
{
    setTouchEnabled(true);
    // Building the scene fills the bound members, which everything below uses.
    addChild(CGameConfig::createNode("ccb/ui_friends_activity.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    for (ControlButton* button : {m_btnCollect, m_btnConfirm, m_btnLogin})
        GameUtils::setButtonSelectImage(button, GameUtils::kButtonShrinks, true);
    GameUtils::setButtonSelectImage(m_btnClose);
    initShow();
    refresh();
    appear();
    // Observed only once the popup is built, since refresh touches all of its widgets.
    notifications().addObserver(this, CFBSystem::kLoginSuccessNotification, [this] { refresh(); });
    // The friends arrive after the login, and with them the pictures.
    notifications().addObserver(this, CFBSystem::kFriendListNotification, [this] { refresh(); });
}

CFriendsActivityLayer::~CFriendsActivityLayer()
{
    // The timers and the observers call back into this object, so they must be gone before it is.
    unscheduleAll();
    notifications().removeAllObservers(this);
    spriteFrames().removeSheet(kSheet);
    textures().removeUnused();
}

void CFriendsActivityLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_btnConfirm", m_btnConfirm);
    scene.member("m_btnLogin", m_btnLogin);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_nodeDescRect", m_nodeDescRect);
    scene.member("m_nodeCountDownRect", m_nodeCountDownRect);
    scene.member("m_labelFriendsCnt", m_labelFriendsCnt);
    scene.member("m_nodePos", m_nodePos);
    scene.member("m_spriteProduct", m_spriteProduct);
    scene.members("m_icon{}", m_icons);
    scene.member("m_title", m_title);
    scene.member("m_friends_activity_bg", m_friends_activity_bg);
    scene.onTap("onCollectReward", this, &CFriendsActivityLayer::onCollectReward);
    scene.onTap("onConfirm", this, &CFriendsActivityLayer::onConfirm);
    scene.onTap("onLoginFacebook", this, &CFriendsActivityLayer::onLoginFacebook);
    scene.onTap("onClose", this, &CFriendsActivityLayer::onClose);
}

void CFriendsActivityLayer::initShow()
{
    const Size descArea = m_nodeDescRect->getContentSize();
    // The text fills the description area from its lower left corner and is centred in height.
    m_labelDesc = makeLabel(event()->getActivityDesc(), kDescFontSize);
    m_labelDesc->setDimensions(descArea);
    m_labelDesc->setAlignment(TextAlign::Left, VerticalAlign::Center);
    m_labelDesc->setAnchorPoint({0, 0});
    m_labelDesc->setPosition(0, 0);
    m_nodeDescRect->addChild(m_labelDesc);

    m_labelBefore =
        makeLabel(CGameConfig::getLocalizedString("You can collect more free gifts in:"), kCountDownFontSize);
    m_labelCountDown = makeLabel("", kCountDownFontSize);
    m_labelAfter = makeLabel(CGameConfig::getLocalizedString(" "), kCountDownFontSize);
    for (Label* label : {m_labelBefore.get(), m_labelCountDown.get(), m_labelAfter.get()}) {
        // Anchored at the left edge and middle height, so that placeCountDownLabels can lay the
        // labels out by their left edges.
        label->setAnchorPoint({0, 0.5f});
        m_nodeCountDownRect->addChild(label);
    }
    // 79080 seconds is 21 hours and 58 minutes. The text has to be set before the labels are
    // placed, because their places depend on its width.
    GameUtils::setTimeFormatWithLabel(m_labelCountDown, kWidestCountDown, CGameConfig::autoLength(descArea.width), 1);
    placeCountDownLabels();

    // The scene's picture becomes the reward's cell, which tells of the product under a resting finger.
    m_product = CProductNode::create();
    m_product->setProductFIDOnly(m_rewardType);
    m_spriteProduct->setPicture(CDataConfig::getProductIconNameWithFID(m_rewardType));
    // Parent and width are read while the picture is still in the scene; the cell is added to this
    // same parent at the end.
    Node* parent = m_spriteProduct->getParent();
    // The position less the anchor's share of the size gives the lower left corner: a 200 by 80
    // area at (100, 50), anchored in its middle, has its corner at (0, 10).
    const Vec2 descCorner = m_nodeDescRect->getPosition() - Vec2{m_nodeDescRect->getAnchorPoint().x * descArea.width,
                                                                 m_nodeDescRect->getAnchorPoint().y * descArea.height};
    const float iconWidth = m_spriteProduct->getBoundingBox().size.width;
    // A node has one parent at a time, so the picture leaves the scene's node before the cell
    // takes it.
    m_spriteProduct->removeFromParent();
    // Half the picture's width past the right edge of the description, at half its height.
    m_spriteProduct->setPosition(descCorner + Vec2{descArea.width + iconWidth / 2, descArea.height / 2});
    m_product->addChild(m_spriteProduct);
    m_product->setIcon(m_spriteProduct);
    parent->addChild(m_product);
}

void CFriendsActivityLayer::placeCountDownLabels()
{
    // Lays the three labels in a row from the left, each starting one gap after the end of the one
    // before. It has to run again whenever the countdown's text changes, as the new width moves
    // the label after it.
    const float middle = m_nodeCountDownRect->getContentSize().height / 2;
    float x = 0;
    for (Label* label : {m_labelBefore.get(), m_labelCountDown.get(), m_labelAfter.get()}) {
        label->setPosition(x, middle);
        x += label->getBoundingBox().size.width + CGameConfig::autoLength(kLabelGap);
    }
}

void CFriendsActivityLayer::onEnter()
{
    ScaleInLayer::onEnter();
    // The cell starts to listen for touches only when the popup enters the scene.
    m_product->setListening(true);
}

void CFriendsActivityLayer::refresh()
{
    refreshState();
    refreshIcons();
}

void CFriendsActivityLayer::refreshState()
{
    // Each face has its own timer. Without this a call would leave the last face's timer running
    // and add another to it.
    unscheduleAll();
    const bool loggedIn = CFBSystem::isLogin();
    // Logged in with 0 seconds left is ready; with 1 second left it is waiting. Together with not
    // being logged in these cases exclude each other, so exactly one of the three buttons shows.
    const bool ready = loggedIn && event()->getRemainingTime() < 1;
    const bool waiting = loggedIn && !ready;
    // The description and the product share the popup with the countdown: they show when the
    // player can collect or has to log in, and give way while he waits.
    m_labelDesc->setVisible(!waiting);
    m_product->setVisible(!waiting);
    for (Label* label : {m_labelBefore.get(), m_labelCountDown.get(), m_labelAfter.get()})
        label->setVisible(waiting);
    m_btnLogin->setVisible(!loggedIn);
    m_btnCollect->setVisible(ready);
    m_btnConfirm->setVisible(waiting);
    if (ready) {
        // Asks for the count and the pictures again every two seconds, for as long as the player
        // can collect.
        schedule(&CFriendsActivityLayer::refreshIcons, Timing(kIconsTickSeconds));
    } else if (waiting) {
        // Drawn at once, because the timer's first tick comes a second later.
        updateCountDown();
        schedule(&CFriendsActivityLayer::updateCountDown,
                 Timing(kStateTickSeconds, Timing::kForever, kStateTickSeconds));
    }
}

void CFriendsActivityLayer::updateCountDown()
{
    const int64_t remaining = event()->getRemainingTime();
    if (remaining < 1) {
        // The interval has run out. refreshState stops this timer and shows the collect button, so
        // the text is left alone.
        refreshState();
        return;
    }
    // The remaining time is 64 bits wide and the label takes an int, so a larger value is held at
    // the int's limit.
    GameUtils::setTimeFormatWithLabel(m_labelCountDown, saturate<int>(remaining),
                                      CGameConfig::autoLength(m_nodeDescRect->getContentSize().width), 1);
    placeCountDownLabels();
}

void CFriendsActivityLayer::refreshIcons()
{
    const int count = friendsCount();
    m_labelFriendsCnt->setText(std::to_string(count));
    const auto& friends = facebook()->getFriends();
    for (size_t i = 0; i < m_icons.size(); ++i) {
        Node* frame = m_icons[i]->getParent();
        // With 3 friends the first three frames show and the rest hide; with a count of 0 all of
        // them hide, even if the list holds entries.
        const bool used = count > 0 && i < friends.size();
        frame->setVisible(used);
        if (used)
            showFriendPicture(m_icons[i], SNSFunction_getFacebookIcon(friends[i].id));
    }
}

bool CFriendsActivityLayer::isEventRunning() const
{
    // hasFarmActivity must come first, because it chooses the row that the FID is then read from.
    // If another event has followed, the FIDs differ and the answer is false.
    return event()->hasFarmActivity() && event()->getCurrentActivityFID() == m_eventFID;
}

void CFriendsActivityLayer::onCollectReward()
{
    if (isDisappearing())
        return;
    // Past its event's end the popup neither takes nor pays: it goes.
    if (!isEventRunning()) {
        close();
        return;
    }
    const int friends = friendsCount();
    // Without friends there is nothing to pay, so the player is led to add some and the interval
    // is left as it was.
    if (friends == 0) {
        CAddFBFriendsLayer::showAddFacebookFriendsLayer();
        return;
    }
    // Once collected, a second tap finds the interval running again.
    if (!CFBSystem::isLogin() || event()->getRemainingTime() >= 1) {
        // The button on show no longer fits the state, so the popup is redrawn and nothing is
        // paid.
        refreshState();
        return;
    }
    // The friends counted above set the amount; an amount of 0 or less ends here without starting
    // the interval.
    const int64_t amount = event()->getRewardAmount(friends);
    if (amount <= 0)
        return;
    CWarehouseSystem* warehouse = CWarehouseSystem::config();
    // All or nothing: with room for 100 and 95 held, 5 more fit and 6 are refused. The interval is
    // not restarted, so the player can make room and tap again.
    if (warehouse->getCapacity() < warehouse->getTotalResNum() + amount) {
        addChild(CFarmAlertInfo::create(m_btnCollect, m_btnCollect->getContentSize().center(),
                                        CGameConfig::getLocalizedString("Your warehouse is full.")),
                 std::numeric_limits<int>::max());
        return;
    }
    if (m_rewardType == kNoReward)
        return;

    // The products and the new interval are both set before the save below, so that the one save
    // holds them together.
    warehouse->addResWithFID(m_rewardType, saturate<int>(amount), true, true);
    event()->setLastRewardedTime(event_time::now());
    // Kept at once: a restart neither loses the products nor offers them again.
    CGameData::saveGameData();
    // The interval has just been restarted, so this turns the popup to its waiting face and hides
    // the collect button.
    refreshState();
    // Only what the effect on closing will show; the products are already in the warehouse. It
    // adds up, as the popup can stay open through more than one interval.
    m_toFly += amount;
    publishStory();
}

void CFriendsActivityLayer::onLoginFacebook()
{
    if (!isDisappearing())
        CFBSystem::connectFB();
}

void CFriendsActivityLayer::close()
{
    if (isDisappearing())
        return;
    // The exchange empties the sum, so it flies once. The effect is given the running scene, not
    // this popup, and its starting point is read while the popup is still in place.
    if (const int64_t amount = std::exchange(m_toFly, 0); amount > 0)
        CFarmGetResEffect::create(m_rewardType, amount, m_nodePos->getWorldPosition(), {}, director().getRunningScene(),
                                  {}, true, true);
    // Puts away the product's info, which a resting finger may have left open, before the popup
    // leaves.
    m_product->hideInfo();
    disappear();
}
