/*
 * Shows the five friend-count bonuses as nodes in a popup and pays them one after the other; a
 * second popup invites a player without friends. The bonus nodes keep no progress of their own:
 * they compare their index with the last collected index and the number of earned bonuses, both
 * read from CFBSystem. A tap pays the reward, stores the new index and posts a notification, on
 * which the popup redraws its nodes, so the next bonus can open while the popup stays up. Both
 * invite buttons hand over to CFBSystem.
 */
#include "store/facebook/CFacebookFriendBounsLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "store/facebook/CFBSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFarmGetResEffect.h"

#include <fmt/format.h>

using namespace engine;

namespace {
// Posted by a row after it has paid and heard by the popup, so a row needs no pointer to its
// parent.
constexpr std::string_view kRefreshNotification = "refreshAllFriendBounsNode";
// Indexed by bonus, in the order of collecting. Raising `kFriendBonusCount` without adding a name
// here would leave an empty name at the end.
constexpr std::array<std::string_view, CFBSystem::kFriendBonusCount> kIcons = {
    "fb_friendbouns_2.png", "fb_friendbouns_5.png", "fb_friendbouns_10.png", "fb_friendbouns_30.png",
    "fb_friendbouns_50.png"};
// The answer of `getMoneyType_FriendBouns` that pays chips. `onCollect` pays gems for any other
// value.
constexpr int kChips = 1;
} // namespace

// A bonus

CFBFriendBounsNode::CFBFriendBounsNode()
{
    // The scene has to be built before the button is touched, because `m_btn_collect` is filled
    // through `bind`.
    addChild(CGameConfig::createNode("ccb/facebook_friendbouns_node.ccbi", this));
    GameUtils::setButtonSelectImage(m_btn_collect);
}

void CFBFriendBounsNode::bind(SceneBindings& scene)
{
    scene.member("m_spr_bounsIcon", m_spr_bounsIcon);
    scene.member("m_spr_completed", m_spr_completed);
    scene.member("m_spr_inProgress", m_spr_inProgress);
    scene.member("m_btn_collect", m_btn_collect);
    scene.onTap("oncollect", this, &CFBFriendBounsNode::onCollect);
}

void CFBFriendBounsNode::setBounsInfo(int index)
{
    // The index must be 0 to 4, as it picks the icon without a check. It is stored first because
    // `setBounsShowState` reads it.
    m_index = index;
    m_spr_bounsIcon->setPicture(kIcons[static_cast<size_t>(index)]);
    setBounsShowState();
}

// Shows exactly one of the three states. With index 1 collected last and enough friends for 4
// bonuses, rows 0 and 1 are done, row 2 can be collected, and row 3 still counts as in progress
// although it is earned, because row 2 comes first. Before the first collection the stored index
// is -1, which makes row 0 the next one.
void CFBFriendBounsNode::setBounsShowState()
{
    const CFBSystem& fb = *CFBSystem::config();
    const int collected = fb.getCompleteBounsIndex();
    const bool done = m_index <= collected;
    const bool ready = !done && m_index == collected + 1 && m_index < fb.completeFriendBouns();
    m_spr_completed->setVisible(done);
    m_btn_collect->setVisible(ready);
    m_spr_inProgress->setVisible(!done && !ready);
}

void CFBFriendBounsNode::onCollect()
{
    CFBSystem& fb = *CFBSystem::config();
    // A second tap before the row redraws, or a row that is not the next one, takes nothing.
    if (m_index != fb.getCompleteBounsIndex() + 1 || m_index >= fb.completeFriendBouns())
        return;
    // Amount and kind depend on the index alone, so they can be read before the progress moves on.
    const int amount = CFBSystem::getMoneyNum_FriendBouns(m_index);
    const bool chips = CFBSystem::getMoneyType_FriendBouns(m_index) == kChips;
    Scene* scene = director().getRunningScene();
    const Vec2 from = m_btn_collect->getWorldPosition();
    if (chips) {
        CGameData::data()->addCoins(amount);
        CFarmGetResEffect::create(
            kResTypeChips, amount, from, CGameConfig::getCoinsWorldPos(), scene, [] { CGameConfig::updateCoins(true); },
            false, true);
    } else {
        CGameData::data()->addGems(amount);
        CFarmGetResEffect::create(
            kResTypeGems, amount, from, CGameConfig::getGemsWorldPos(), scene, [] { CGameConfig::updateGems(true); },
            false, true);
    }
    // Comes after the payment because this call saves: the new balance is already in place when
    // the bonus is marked as taken.
    fb.modifyCompleteBounsIndex(m_index);
    setBounsShowState();
    // This row is up to date by now; the post is for the row after it, which may have become
    // ready.
    notifications().post(kRefreshNotification);
}

// The popup

CFacebookFriendBounsLayer::CFacebookFriendBounsLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_facebook_friendbouns.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnInvite);
    m_bmf_FriendNum->setText(fmt::format("{}", CFBSystem::config()->getFriendsCount(kSortedAllFriends)));
    for (int i = 0; i < CFBSystem::kFriendBonusCount; ++i) {
        CFBFriendBounsNode* row = CFBFriendBounsNode::create();
        // Rows run from left to right at 32, 194, 356, 518 and 680, before `autoPosition` adapts
        // them to the screen.
        row->setPosition(CGameConfig::autoPosition(static_cast<float>(i) * kRowStep + 32, 90));
        row->setBounsInfo(i);
        m_spriteBg->addChild(row);
        m_rows[static_cast<size_t>(i)] = row;
    }
    // The observer is registered with a plain `this`, so the destructor has to remove it, or a
    // later post would call a destroyed popup.
    notifications().addObserver(this, kRefreshNotification, &CFacebookFriendBounsLayer::refreshAllFriendBounsNodeState);
    appear();
}

CFacebookFriendBounsLayer::~CFacebookFriendBounsLayer() { notifications().removeAllObservers(this); }

void CFacebookFriendBounsLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_woman", m_spr_woman);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnInvite", m_btnInvite);
    scene.member("m_bmf_FriendNum", m_bmf_FriendNum);
    scene.onTap("onClose", this, &CFacebookFriendBounsLayer::onClose);
    scene.onTap("onInvite", this, &CFacebookFriendBounsLayer::onInvite);
}

// Redraws all the rows instead of working out which one changed, since a row derives its state
// afresh from CFBSystem.
void CFacebookFriendBounsLayer::refreshAllFriendBounsNodeState()
{
    for (CFBFriendBounsNode* row : m_rows)
        row->setBounsShowState();
}

void CFacebookFriendBounsLayer::onInvite() { CFBSystem::connectAndInvite(); }

// The invitation

CAddFBFriendsLayer* CAddFBFriendsLayer::showAddFacebookFriendsLayer()
{
    CAddFBFriendsLayer* layer = createLayer();
    director().getRunningScene()->addChild(layer);
    return layer;
}

CAddFBFriendsLayer::CAddFBFriendsLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_addfbfriends.ccbi", this));
    setBGNode(m_layerBg, m_spriteBg);
    GameUtils::setButtonSelectImage(m_btnAdd, 1, true);
    GameUtils::setButtonSelectImage(m_btnClose);
    // Needs the loaded scene, as the text goes into `m_nodeMsgRect`.
    initShow();
    appear();
}

void CAddFBFriendsLayer::bind(SceneBindings& scene)
{
    scene.member("m_nodeMsgRect", m_nodeMsgRect);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnAdd", m_btnAdd);
    scene.onTap("onAddFriends", this, &CAddFBFriendsLayer::onAddFriends);
    scene.onTap("onClose", this, &CAddFBFriendsLayer::onClose);
}

void CAddFBFriendsLayer::initShow()
{
    Label* message = Label::create(CGameConfig::getLocalizedString(
                                       "You don’t have any friends yet! Add some friends first and then you’ll be able "
                                       "to collect your free gifts from the pool party."),
                                   "Arial", CGameConfig::autoLength(24));
    message->setColor({0, 0, 0});
    // The text gets the size of the placeholder node and wraps inside it. With anchor and position
    // both at the origin it covers that node exactly, so the layout is changed in the scene file
    // and not here.
    message->setDimensions(m_nodeMsgRect->getContentSize());
    message->setAlignment(TextAlign::Left, VerticalAlign::Top);
    message->setAnchorPoint({0, 0});
    message->setPosition({0, 0});
    m_nodeMsgRect->addChild(message);
}

void CAddFBFriendsLayer::onAddFriends() { CFBSystem::connectAndInvite(); }
