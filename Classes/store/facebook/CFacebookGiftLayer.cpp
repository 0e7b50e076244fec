/*
 * Shows the messages from friends in a table and pays chips once for an unread one. The table asks
 * the layer for its rows, and the layer reads them live from CFBSystem. A tap on a row goes back
 * to the open inbox with the request id; the inbox looks up the message, marks it read, adds the
 * chips, saves and starts the flying chips. Two notifications keep the view current: one after a
 * collection, for the unread badge, and one for a new message list, which also reloads the table.
 * A second page asks the host for friends who can be sent gifts.
 */
#include "store/facebook/CFacebookGiftLayer.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/FriendPicture.h"
#include "ui/GameUtilsUi.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
// Carries the position of the tapped button. The inbox itself listens for it to renew the badge.
constexpr std::string_view kCollectedNotification = "removeonecall";

// Turns a request id into the index of today's list. Rows keep the id because an index may point
// to another message once the host has sent a new list.
std::optional<int> findMessage(std::string_view requestID)
{
    const CFBSystem& fb = *CFBSystem::config();
    // The index stays below the count, so the optional from `getOneMsg` is read without a test.
    for (int i = 0; i < fb.getMsgCount(); ++i)
        if (fb.getOneMsg(i)->requestID == requestID)
            return i;
    return std::nullopt;
}
} // namespace

// A message

namespace {
/// In the widths of `GameUtils::generateShowStr`: some 29 letters, or 14 Chinese characters.
constexpr int kShownNameWidth = 30;
} // namespace

CFBGiftInfoNode::CFBGiftInfoNode() { addChild(CGameConfig::createNode("ccb/facebook_gift_node.ccbi", this)); }

void CFBGiftInfoNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelDes", m_labelDes);
    scene.member("m_labelCollected", m_labelCollected);
    scene.member("m_btnCollect", m_btnCollect);
    scene.onTap("onCollect", this, &CFBGiftInfoNode::onCollect);
}

// Sets both the button and the collected label on each call, because the table may fill the same
// row again for another message.
void CFBGiftInfoNode::setGiftInfo(std::string_view name, std::string_view description, bool unread,
                                  std::string_view picturePath, std::string_view requestID)
{
    m_requestID = requestID;
    // Cut, as in the other lists: a whole long name would shrink to an unreadable size in its row.
    m_labelName->setText(GameUtils::generateShowStr(name, kShownNameWidth));
    m_labelDes->setText(description);
    showFriendPicture(m_spriteIcon, picturePath);
    m_btnCollect->setVisible(unread);
    m_labelCollected->setVisible(!unread);
}

void CFBGiftInfoNode::onCollect()
{
    // The visible button doubles as the lock: it is hidden before anything is paid, so a second
    // tap ends here.
    if (!m_btnCollect->isVisible())
        return;
    m_btnCollect->setVisible(false);
    m_labelCollected->setVisible(true);
    const Vec2 from = m_btnCollect->getWorldPosition();
    // There may be no inbox to find, as `hide` makes it forget its instance before the fade ends.
    // Nothing is paid then.
    if (CFacebookGiftLayer* inbox = CFacebookGiftLayer::getInstance())
        inbox->collect(m_requestID, from);
}

void CFBGiftInfoCell::setGiftInfo(std::string_view name, std::string_view description, bool unread,
                                  std::string_view picturePath, std::string_view requestID)
{
    // The row is built on the first fill and reused afterwards, so scrolling does not load the
    // scene file again.
    if (!m_node) {
        m_node = CFBGiftInfoNode::create();
        addChild(m_node);
    }
    m_node->setGiftInfo(name, description, unread, picturePath, requestID);
}

// The inbox

CFacebookGiftLayer* CFacebookGiftLayer::showFacebookGiftLayer()
{
    CFacebookGiftLayer* inbox = createLayer();
    director().getRunningScene()->addChild(inbox);
    // The constructor leaves the layer hidden, so it has to be shown after it has joined the
    // scene.
    inbox->show();
    return inbox;
}

CFacebookGiftLayer::CFacebookGiftLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_facebook_gift.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnToSnedPanel);
    m_spriteCollectPanel->setVisible(true);
    m_spriteSendPanel->setVisible(false);
    // The button of the open page is disabled, which marks the page and stops a tap from opening
    // it again. The two page methods keep this up.
    m_btnCollectPanel->setEnabled(false);

    m_table = TableView::create(this, CGameConfig::autoSize({830, 445}));
    m_table->setPosition(CGameConfig::autoPosition(36, 108));
    m_spriteCollectPanel->addChild(m_table);
    updateGiftNum();

    m_fly = CFlyEffectLayer2::createLayer();
    m_layerEffect->addChild(m_fly);
    notifications().addObserver(this, kCollectedNotification, &CFacebookGiftLayer::updateGiftNum);
    // A new list may have dropped or reordered the messages that the rows show.
    notifications().addObserver(this, CFBSystem::kMessagesNotification, &CFacebookGiftLayer::onMessages);
    // Hidden until `show` starts the opening animation.
    setVisible(false);
}

CFacebookGiftLayer::~CFacebookGiftLayer() { notifications().removeAllObservers(this); }

void CFacebookGiftLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spriteCollectPanel", m_spriteCollectPanel);
    scene.member("m_spriteNumBg", m_spriteNumBg);
    scene.member("m_labelGiftNum", m_labelGiftNum);
    scene.member("m_spriteSendPanel", m_spriteSendPanel);
    scene.member("m_btnCollectPanel", m_btnCollectPanel);
    scene.member("m_btnSendPanel", m_btnSendPanel);
    scene.member("m_btnToSnedPanel", m_btnToSnedPanel);
    scene.member("m_layerEffect", m_layerEffect);
    scene.onTap("onClose", this, &CFacebookGiftLayer::onClose);
    scene.onTap("onToSendPanel", this, &CFacebookGiftLayer::onToSendPanel);
    scene.onTap("onSendGiftToFriend", this, &CFacebookGiftLayer::onSendGiftToFriend);
    scene.onTap("onSendPanel", this, &CFacebookGiftLayer::onSendPanel);
    scene.onTap("onCollectPanel", this, &CFacebookGiftLayer::onCollectPanel);
}

void CFacebookGiftLayer::show()
{
    setVisible(true);
    springUp(m_layerBg, m_spriteBg, 1, 0.9f);
}

void CFacebookGiftLayer::hide()
{
    // A second tap on close during the fade must not start another fade with another removal.
    if (m_closing)
        return;
    m_closing = true;
    // Done before the fade, so that from here on a tap on a row no longer reaches this inbox.
    forgetInstance();
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
}

int CFacebookGiftLayer::getCellCount() { return CFBSystem::config()->getMsgCount(); }

Size CFacebookGiftLayer::getCellSize() { return CGameConfig::autoSize({826, 110}); }

void CFacebookGiftLayer::fillCell(Node* cell, int index)
{
    const CFBSystem& fb = *CFBSystem::config();
    const std::optional<FriendMessageRecord> message = fb.getOneMsg(index);
    // The list may be shorter than the table expects; the cell is then left as it was.
    if (!message)
        return;
    // The name comes from the message, then from the friend list by sender id, and is empty if
    // neither knows it.
    std::string name = message->senderName;
    if (name.empty())
        name = fb.getNameByFBID(message->senderID).value_or("");
    // The amount is written out as text here and has to be changed together with `kGiftChips`.
    static_cast<CFBGiftInfoCell*>(cell)->setGiftInfo(
        name, fmt::format("10,000 {}", CGameConfig::getLocalizedString("Chips")), message->isUnread,
        SNSFunction_getFBImagePath(message->senderID), message->requestID);
}

bool CFacebookGiftLayer::collect(std::string_view requestID, Vec2 from)
{
    const std::optional<int> index = findMessage(requestID);
    // `deleteOneMsg` is both the test and the mark. It answers true just for an unread message, so
    // the same gift cannot pay twice, and it must run before the chips are added.
    if (!index || !CFBSystem::config()->deleteOneMsg(*index))
        return false;
    // The chips and the read mark go into one save, so quitting now loses neither.
    CGameData::data()->addCoinsAndCheckBet(kGiftChips);
    CGameData::saveGameData();
    notifications().post(kCollectedNotification, Value(from));
    CGameConfig::updateCoins(true);
    m_fly->setFlyStartPos(from);
    // The flying chips are for show: the whole amount is in the balance already, whatever the
    // animation does.
    m_fly->flyAnimate(1, kFlyingChips, CGameConfig::getCoinsWorldPos());
    CGameConfig::playSoundWithName("Freecoins.mp3");
    return true;
}

void CFacebookGiftLayer::updateGiftNum()
{
    const int unread = CFBSystem::config()->getUnReadMsgCount();
    m_spriteNumBg->setVisible(unread >= 1);
    // With nothing unread the badge is hidden, so its old text can stay.
    if (unread >= 1)
        m_labelGiftNum->setText(giftCountText(unread));
}

void CFacebookGiftLayer::onMessages()
{
    // The badge and the rows are renewed together, since both come from the list that was just
    // replaced.
    updateGiftNum();
    m_table->reloadData();
}

void CFacebookGiftLayer::onSendPanel()
{
    m_spriteCollectPanel->setVisible(false);
    m_spriteSendPanel->setVisible(true);
    m_table->setVisible(false);
    // Touch is switched off as well as visibility, so the hidden list takes no drags or taps on
    // the send page.
    m_table->setTouchEnabled(false);
    m_btnSendPanel->setEnabled(false);
    m_btnCollectPanel->setEnabled(true);
}

void CFacebookGiftLayer::onCollectPanel()
{
    m_spriteSendPanel->setVisible(false);
    m_spriteCollectPanel->setVisible(true);
    m_table->setVisible(true);
    // Reloads on return, so the rows show the read marks and messages as they are now.
    m_table->reloadData();
    m_table->setTouchEnabled(true);
    m_btnSendPanel->setEnabled(true);
    m_btnCollectPanel->setEnabled(false);
}

// Switches the page first and then asks the host; the answer comes later, so the page is open
// while it is awaited.
void CFacebookGiftLayer::onToSendPanel()
{
    onSendPanel();
    CFBSystem::getCanSendGiftFriends();
}

void CFacebookGiftLayer::onSendGiftToFriend() { CFBSystem::getCanSendGiftFriends(); }
