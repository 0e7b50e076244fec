/*
 * Slides a panel of friends up from the bottom of the lobby and down again, and fills it according
 * to the login state. The panel's constructor loads the scene, which binds the member pointers,
 * prepares the widgets, subscribes to notifications and then asks CFBSystem for data; the
 * notifications later update the state text, the gift badge and the table. The table pulls its
 * rows from the layer through getCellCount and fillCell. m_moving and m_shown together gate the
 * slides, so that one starts only after the previous one has ended. CFBLoginLayer is a separate
 * one-button layer that shares none of this state.
 */
#include "store/facebook/CFacebookPanelLayer.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/CFacebookFriendBounsLayer.h"
#include "store/facebook/CFacebookGiftLayer.h"
#include "store/facebook/FriendPicture.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
// The distance of a slide before autoPosition scales it. initLayer lowers the panel by it,
// onUpPanel adds it and onDownPanel takes it away, so all three must use the same value or the
// panel drifts.
constexpr float kSlide = 187;
constexpr float kSlideSeconds = 1;
// Offset of the state text from m_stateTextPlace: added when the friend list has failed,
// subtracted while a refresh is loading.
constexpr float kStateTextShift = 20;
constexpr Color kRankOutline{200, 0, 115};
// Ranks 1 to this number show a picture named after the rank, so raising it needs another
// fb_friend_rank file for each new rank.
constexpr int kRankIcons = 3;

std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }
std::string loadingText() { return fmt::format("{}…", localized("Loading")); }
} // namespace

// A friend's card

CFBFriendNode::CFBFriendNode() { addChild(CGameConfig::createNode("ccb/facebook_friend_node.ccbi", this)); }

void CFBFriendNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelRank", m_labelRank);
    scene.member("m_labelLevel", m_labelLevel);
    scene.member("m_spr_RankIcon", m_spr_RankIcon);
}

// Sets the visibility of number and icon on each call, because CFBFriendCell passes one friend
// after another to the same card.
void CFBFriendNode::setFriendInfo(std::string_view name, int level, int rank, std::string_view picturePath, bool own)
{
    m_labelName->setText(GameUtils::generateShowStr(name, 7));
    m_spriteBg->setPicture(own ? "fb_friend_panel2.png" : "fb_friend_panel.png");
    m_labelLevel->setText(fmt::format("{}", level));
    m_labelRank->setText(fmt::format("{}", rank));
    m_labelRank->setOutline(kRankOutline, CGameConfig::autoLength(1));
    // Number and picture exclude each other: rank 2 hides the label and shows fb_friend_rank2.png,
    // rank 4 shows the text 4 and no icon. A rank below 1 shows neither.
    m_labelRank->setVisible(rank > kRankIcons);
    showFriendPicture(m_spriteIcon, picturePath);
    m_spr_RankIcon->setVisible(rank >= 1 && rank <= kRankIcons);
    if (m_spr_RankIcon->isVisible())
        m_spr_RankIcon->setPicture(fmt::format("fb_friend_rank{}.png", rank));
}

void CFBFriendCell::setFriendInfo(std::string_view name, int level, int rank, std::string_view picturePath, bool own)
{
    // The card is built on the first fill and kept, so later fills of this cell only change its
    // contents.
    if (!m_node) {
        m_node = CFBFriendNode::create();
        addChild(m_node);
    }
    m_node->setFriendInfo(name, level, rank, picturePath, own);
}

// The panel

CFacebookPanelLayer::CFacebookPanelLayer()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
    addChild(CGameConfig::createNode("ccb/ui_facebook_panel.ccbi", this));
    if (!CFBSystem::config()->checkIsCompletedAllBouns())
        m_btnInviteFriend->setPicture("fb_btn_friendbouns.png");
    // Has to precede showInfo_ByFBState, which reloads m_table when nobody is logged in; the table
    // is created in initLayer.
    initLayer();
    showInfo_ByFBState();

    // The observers are registered before getFBInfo is called below, so a notification posted
    // during that call still reaches the layer.
    NotificationCenter& center = notifications();
    center.addObserver(this, "fbLogout", &CFacebookPanelLayer::showInfo_ByFBState);
    center.addObserver(this, CFBSystem::kLoginSuccessNotification, &CFacebookPanelLayer::showInfo_ByFBState);
    center.addObserver(this, CFBSystem::kFriendListNotification, &CFacebookPanelLayer::onFriendList);
    center.addObserver(this, CFBSystem::kFriendListFailedNotification, &CFacebookPanelLayer::onFriendListFailed);
    center.addObserver(this, CFBSystem::kNoFriendsNotification, &CFacebookPanelLayer::onNoFriends);
    center.addObserver(this, CFBSystem::kMessagesNotification, &CFacebookPanelLayer::showMsgInfo);
    center.addObserver(this, "removeonecall", &CFacebookPanelLayer::showMsgInfo);
    CFBSystem::getFBInfo();
}

CFacebookPanelLayer::~CFacebookPanelLayer()
{
    // Slides and the autoShow sequence run on this sprite but call methods of the layer, so they
    // must not outlast it.
    if (m_spriteBg)
        m_spriteBg->stopAllActions();
    notifications().removeAllObservers(this);
}

// Reached from within createNode: the constructor uses m_btnInviteFriend right after that call
// returns. The strings are the names by which the scene file knows its nodes and tap handlers.
void CFacebookPanelLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteLoginPanel", m_spriteLoginPanel);
    scene.member("m_spriteFacebookPanel", m_spriteFacebookPanel);
    scene.member("m_spriteGiftNumBg", m_spriteGiftNumBg);
    scene.member("m_labelGiftNum", m_labelGiftNum);
    scene.member("m_btnLogin", m_btnLogin);
    scene.member("m_btnRefresh", m_btnRefresh);
    scene.member("m_btnInviteFriend", m_btnInviteFriend);
    scene.member("m_btnGift", m_btnGift);
    scene.member("m_btnUpPanel", m_btnUpPanel);
    scene.member("m_bntDownPanel", m_bntDownPanel);
    scene.member("m_layerTableRect", m_layerTableRect);
    scene.member("m_labelStateTxt", m_labelStateTxt);
    scene.member("m_labelUpPanelTip", m_labelUpPanelTip);
    scene.member("m_labelPlayTip", m_labelPlayTip);
    scene.member("m_labelPlayTip2", m_labelPlayTip2);
    scene.onTap("onLoginFacebook", this, &CFacebookPanelLayer::onLoginFacebook);
    scene.onTap("onRefresh", this, &CFacebookPanelLayer::onRefresh);
    scene.onTap("onInviteFriend", this, &CFacebookPanelLayer::onInviteFriend);
    scene.onTap("onGift", this, &CFacebookPanelLayer::onGift);
    scene.onTap("onUpPanel", this, &CFacebookPanelLayer::onUpPanel);
    scene.onTap("onDownPanel", this, &CFacebookPanelLayer::onDownPanel);
}

void CFacebookPanelLayer::initLayer()
{
    for (MenuItem* button : {m_btnInviteFriend, m_btnGift, m_btnLogin, m_btnRefresh})
        GameUtils::setButtonSelectImage(button);
    m_btnRefresh->setVisible(false);
    m_labelPlayTip->setText(localized("Play Plowreel with you friends!"));
    m_labelPlayTip2->setText(localized("Send and receive gifts from you friends!"));
    // Remembered before any message moves the label; setStateText measures its shifts from here.
    m_stateTextPlace = m_labelStateTxt->getPosition();
    m_labelStateTxt->setText(loadingText());

    m_btnUpPanel->setVisible(true);
    m_labelUpPanelTip->setVisible(true);
    // Parks the panel, hidden, one slide below the place the scene gave it, so the first upward
    // slide ends exactly on that place.
    m_spriteBg->setVisible(false);
    m_spriteBg->setPosition(m_spriteBg->getPosition() - CGameConfig::autoPosition(0, kSlide));

    m_table = TableView::create(this, m_layerTableRect->getContentSize(), ScrollDirection::Horizontal);
    m_table->setPosition({0, 0});
    m_layerTableRect->addChild(m_table);
    showMsgInfo();
}

// Switches between the login half and the friends half. It runs once from the constructor and
// again on login and logout.
void CFacebookPanelLayer::showInfo_ByFBState()
{
    if (CFBSystem::isLogin()) {
        m_spriteLoginPanel->setVisible(false);
        m_spriteFacebookPanel->setVisible(true);
        m_labelStateTxt->setVisible(true);
        m_labelUpPanelTip->setText(localized("Exchange gifts with friends."));
        // With friends already known the state text would lie over the cards. Otherwise it stays,
        // showing the loading text from initLayer or the last message set.
        if (CFBSystem::config()->getFriendsCount(kSortedByLevel) > 0)
            m_labelStateTxt->setVisible(false);
    } else {
        m_spriteLoginPanel->setVisible(true);
        m_spriteFacebookPanel->setVisible(false);
        m_labelUpPanelTip->setText(localized("Connect to Facebook to play with your friends!"));
        // Makes the table ask for its row count again after a logout. The login branch leaves the
        // reload to onFriendList.
        m_table->reloadData();
    }
}

int CFacebookPanelLayer::getCellCount() { return CFBSystem::config()->getFriendsCount(kSortedByLevel); }

Size CFacebookPanelLayer::getCellSize() { return CGameConfig::autoSize({100, 134}); }

void CFacebookPanelLayer::fillCell(Node* cell, int index)
{
    // The index counts from 0 in the list sorted by level, and the same list supplies
    // getCellCount, so both must keep using kSortedByLevel.
    const FriendScoreRecord record = CFBSystem::config()->getOneSortedFriendInfo(kSortedByLevel, index);
    // The player is told by id: a friend may carry the same name.
    const bool own = !record.id.empty() && record.id == SNSFunction_getFacebookUid();
    // The place is the index plus one: index 0 becomes rank 1 and gets the first rank picture.
    static_cast<CFBFriendCell*>(cell)->setFriendInfo(record.name, record.getLevel(), index + 1,
                                                     SNSFunction_getFBImagePath(record.id), own);
}

// Hides the badge at zero and leaves its old text alone. With 3 unread it shows 3, with 12 it
// shows 9+.
void CFacebookPanelLayer::showMsgInfo()
{
    const int unread = CFBSystem::config()->getUnReadMsgCount();
    m_spriteGiftNumBg->setVisible(unread >= 1);
    if (unread >= 1)
        m_labelGiftNum->setText(giftCountText(unread));
}

void CFacebookPanelLayer::setStateText(std::string_view text, float shift)
{
    m_labelStateTxt->setVisible(true);
    m_labelStateTxt->setText(text);
    // Computed from the saved place and not from the current position, so repeated calls with a
    // shift do not add up.
    m_labelStateTxt->setPosition(m_stateTextPlace + Vec2{CGameConfig::autoLength(shift), 0});
}

// An empty list still reloads the table but keeps the state text on screen, so that the panel is
// not left without a word.
void CFacebookPanelLayer::onFriendList()
{
    m_btnRefresh->setVisible(false);
    if (CFBSystem::config()->getFriendsCount(kSortedByLevel) > 0)
        m_labelStateTxt->setVisible(false);
    m_table->reloadData();
}

// The one place that reveals the refresh button; onRefresh and onFriendList hide it again.
void CFacebookPanelLayer::onFriendListFailed()
{
    setStateText(localized("Get Friend list Failed"), kStateTextShift);
    m_btnRefresh->setVisible(true);
}

void CFacebookPanelLayer::onNoFriends()
{
    setStateText(fmt::format("{}\n{}", localized("You don't have any friends yet."),
                             localized("Invite your friends to play together.")),
                 0);
}

void CFacebookPanelLayer::onLoginFacebook()
{
    if (!m_moving)
        CFBSystem::connectFB();
}

void CFacebookPanelLayer::onRefresh()
{
    // Hidden until a failure brings it back, so a second tap cannot start another request while
    // this one is pending.
    m_btnRefresh->setVisible(false);
    setStateText(loadingText(), -kStateTextShift);
    CFBSystem::getAllFriendsList();
}

// Taps during a slide are ignored. While some bonus is still open the bonus screen comes up, added
// to the running scene and not to this panel; once all are completed the invitation starts
// directly.
void CFacebookPanelLayer::onInviteFriend()
{
    if (m_moving)
        return;
    if (CFBSystem::config()->checkIsCompletedAllBouns())
        CGameConfig::connectFacebookAndInvite();
    else
        director().getRunningScene()->addChild(CFacebookFriendBounsLayer::create());
}

void CFacebookPanelLayer::onGift()
{
    if (!m_moving)
        CFacebookGiftLayer::showFacebookGiftLayer();
}

// Does nothing during a slide or when the panel is already up, which keeps the relative moves from
// being applied twice.
void CFacebookPanelLayer::onUpPanel()
{
    if (m_moving || m_shown)
        return;
    // Set when the slide starts, not when it ends, so that moveOver can tell from it which way the
    // panel went.
    m_shown = true;
    m_moving = true;
    m_btnUpPanel->setVisible(false);
    m_labelUpPanelTip->setVisible(false);
    m_spriteBg->setVisible(true);
    m_spriteBg->runAction(sequence(moveBy(kSlideSeconds, CGameConfig::autoPosition(0, kSlide)),
                                   call(this, &CFacebookPanelLayer::moveOver)));
}

// The mirror of onUpPanel. The sprite stays visible during the slide, and moveOver hides it at the
// end.
void CFacebookPanelLayer::onDownPanel()
{
    if (m_moving || !m_shown)
        return;
    // Drops what is left of an autoShow sequence. If the player closes the panel at 4 seconds and
    // opens it again, the old sequence would otherwise close it at 10.8 seconds. The slide below
    // carries no tag and is not affected.
    m_spriteBg->stopActionByTag(kAutoShowTag);
    m_shown = false;
    m_moving = true;
    m_spriteBg->runAction(sequence(moveBy(kSlideSeconds, CGameConfig::autoPosition(0, -kSlide)),
                                   call(this, &CFacebookPanelLayer::moveOver)));
}

// Opens the panel after 0.8 seconds and closes it 10 seconds later. The slide up takes 1 of those
// seconds, so the panel rests open for about 9. Both steps go through the ordinary handlers and so
// obey their guards.
void CFacebookPanelLayer::autoShow()
{
    m_spriteBg->runAction(sequence(delay(0.8f), call(this, &CFacebookPanelLayer::onUpPanel), delay(10),
                                   call(this, &CFacebookPanelLayer::onDownPanel)),
                          kAutoShowTag);
}

// Ends either slide. After a slide up only the lock is released; after a slide down the panel is
// hidden and the tab with its tip returns.
void CFacebookPanelLayer::moveOver()
{
    m_moving = false;
    if (!m_shown) {
        m_spriteBg->setVisible(false);
        m_btnUpPanel->setVisible(true);
        m_labelUpPanelTip->setVisible(true);
    }
}

bool CFacebookPanelLayer::onTouchBegan(const Touch& touch)
{
    // A lowered panel claims no touch, so the lobby beneath can be used.
    if (!m_shown)
        return false;
    const Size size = m_spriteFacebookPanel->getContentSize();
    // The sprite's position is taken as the middle of the bottom edge. For a panel 600 wide and
    // 180 high at (480, 0) the box runs from x 180 to 780 and from y 0 to 180.
    const Vec2 corner = m_spriteBg->getWorldPosition() - Vec2{size.width / 2, 0};
    if (Rect{corner, size}.contains(touch.location))
        return true;
    // A touch beside the panel closes it, unless a slide is running, and is left unclaimed for
    // whatever lies below.
    onDownPanel();
    return false;
}

// The lone login button

CFBLoginLayer* CFBLoginLayer::createFBLoginLayer(Node* parent, Vec2 position)
{
    auto* layer = engine::create<CFBLoginLayer>();
    parent->addChild(layer);
    layer->setPosition(position);
    return layer;
}

CFBLoginLayer::CFBLoginLayer() { addChild(CGameConfig::createNode("ccb/ui_fb_login.ccbi", this)); }

void CFBLoginLayer::bind(SceneBindings& scene)
{
    scene.member("m_btn_Login", m_btn_Login);
    scene.onTap("onLoginFB", this, &CFBLoginLayer::onLoginFB);
}

// Connects and invites in one step, unlike the panel's login button, which calls connectFB alone.
void CFBLoginLayer::onLoginFB() { CFBSystem::connectAndInvite(); }
