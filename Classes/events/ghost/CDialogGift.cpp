/*
 * Sells the treasure chest and then shows what was in it, in two dialogs built from one scene. The
 * first takes the chest's kind and price when it is made, keeps comparing them with the state in
 * CGhostActivity, and closes when they differ or the time is up. A tap on the open button takes
 * the price, lets openGift credit and save the reward, and hands the result to the second dialog.
 * That one changes no balance itself: it shows the amount and starts the flight to the counter.
 */
#include "events/ghost/CDialogGift.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "events/EventTime.h"
#include "events/ghost/CGhostActivity.h"
#include "ui/GameUtilsUi.h"
#include "ui/popups/RunningScene.h"

#include <limits>

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kSheet = "iap_ui.plist";
constexpr std::string_view kScene = "ccb/ui_dialog_gift.ccbi";
constexpr float kTickSeconds = 0.1f;
constexpr int kCountdownFormat = 2;

constexpr float kShortageFontSize = 36;
constexpr Vec2 kShortageRise{0, 100};
constexpr float kShortageSeconds = 1;

void loadScene(SceneOwner* owner, Node* layer)
{
    spriteFrames().addSheet(kSheet);
    layer->addChild(CGameConfig::createNode(kScene, owner));
}
} // namespace

CDialogGift* CDialogGift::showDialogRewardBag(int kind, int price) { return addToRunningScene(create(kind, price)); }

CDialogGift* CDialogGift::create(int kind, int price) { return engine::create<CDialogGift>(kind, price); }

CDialogGift::CDialogGift(int kind, int price) : m_kind(kind), m_price(price)
{
    // Building the scene calls bind, which fills the widget members, so this comes before any line
    // that uses them.
    loadScene(this, this);
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnOpen, GameUtils::kButtonShrinks, false);
    GameUtils::setButtonSelectImage(m_btnClose);
    m_btnOpen->setTitle(std::to_string(price));

    // Whatever is not a gem chest is presented as a farm coin chest, the same split by which
    // onCollect picks the currency.
    const bool gold = kind == CGhostActivity::kGemChest;
    m_labelDes->setText(CGameConfig::getLocalizedString(
        gold ? "You've found a gold treasure chest! Open it up to see what you've dug up!"
             : "You've found a treasure chest! Open it up to see what you've dug up!"));
    m_spriteIcon->setPicture(gold ? "box_high_icon.png" : "box_low_icon.png");
    m_spriteCostIcon->setPicture(gold ? "iap_icon_gems.png" : "iap_icon_farmcoins.png");
    appear();
}

// The quoted names are the scene file's: a member or handler renamed here must keep its string, or
// the scene no longer finds it.
void CDialogGift::bind(SceneBindings& scene)
{
    scene.member("m_btnOpen", m_btnOpen);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_labelDes", m_labelDes);
    scene.member("m_labelTimeRe", m_labelTimeRe);
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_spriteCostIcon", m_spriteCostIcon);
    scene.onTap("onCollect", this, &CDialogGift::onCollect);
    scene.onTap("onClose", this, &CDialogGift::onClose);
}

void CDialogGift::onEnter()
{
    ScaleInLayer::onEnter();
    CGhostActivity* activity = CGhostActivity::config();
    m_closeTime = activity->readCloseTime();
    // A stored time means that the chest was offered before, and the dialog goes on with what is
    // left. First opened at 10000, the offer ends at 10900; opened again at 10600, it shows 300
    // seconds, not a fresh 900.
    if (m_closeTime < 1) {
        // The first offer of this chest starts its time, and the wait for the next one.
        const int64_t now = event_time::now();
        m_closeTime = now + kOfferSeconds;
        activity->saveCloseTime(m_closeTime);
        activity->saveRewardAppearTime(now + CGhostActivity::kSecondsBetweenChests);
    }
    // m_closeTime must be set by now, since its initial -1 would count as run out. The direct call
    // after this fills in the label, or closes a void offer, without waiting for the first tick.
    schedule(&CDialogGift::updateTime, Timing(kTickSeconds));
    updateTime();
    activity->startTimer();
}

void CDialogGift::updateTime()
{
    const int64_t remaining = m_closeTime - event_time::now();
    if (remaining <= 0 || !isOfferValid()) {
        unschedule(&CDialogGift::updateTime);
        // Only time running out clears the chest. An offer withdrawn for another reason leaves the
        // stored state alone, as that may already describe a different chest. The position check
        // skips a chest that was cleared elsewhere, for instance by the one on the map.
        if (remaining <= 0 && CGhostActivity::config()->readGiftPosition() != CGhostActivity::kNone)
            CGhostActivity::config()->resetGift();
        disappear();
        return;
    }
    GameUtils::setTimeFormatWithLabel(m_labelTimeRe, saturate<int>(remaining), 0, 1, kCountdownFormat);
}

bool CDialogGift::isOfferValid() const
{
    // A save delivered meanwhile, the chest being cleared or its activity ending all withdraw the offer; so does a
    // chest that would pay nothing for its price.
    const CGhostActivity* activity = CGhostActivity::config();
    return activity->readGiftPosition() != CGhostActivity::kNone && activity->readGiftType() == m_kind &&
           activity->readOpenCost() == m_price && m_price > 0 && activity->getReward() > 0 &&
           activity->checkActivityOpenState(CGhostActivity::kChestActivityID);
}

void CDialogGift::onCollect()
{
    // The button can still be tapped while the dialog goes away; without this a second tap could
    // go through the purchase again.
    if (isDisappearing())
        return;
    CGameConfig::playSoundWithName("carte.mp3");
    // Looked at again because updateTime runs only every tenth of a second, and the offer may end
    // between a tick and the tap. It has to happen before the price is taken, as nothing below
    // gives the price back.
    if (!isOfferValid() || m_closeTime - event_time::now() <= 0) {
        disappear();
        return;
    }

    CGameData* player = CGameData::data();
    if (m_kind == CGhostActivity::kGemChest) {
        // Too few gems leaves the dialog open for another try, while too few farm coins shows a
        // message and then closes it.
        if (!player->hasGems(m_price, true, nullptr))
            return;
        player->addGems(-m_price, "GemsReopenTaskUnit");
        CGameConfig::updateGems(true);
    } else {
        if (!player->hasFarmCoins(m_price, false, nullptr)) {
            sayNotEnoughCoins();
            return;
        }
        player->addFarmCoins(-m_price);
        CGameConfig::updateFarmCoins(true);
    }

    // The price and the reward are saved together.
    if (const auto gift = CGhostActivity::config()->openGift())
        CDialogOpenGift::showDialogOpenGift(gift->rewardType, gift->amount);
    disappear();
}

void CDialogGift::sayNotEnoughCoins()
{
    // The dialog stays up while the message rises; a further tap on the button would put a second
    // label over the first.
    m_btnOpen->setEnabled(false);
    Label* label = Label::create(CGameConfig::getLocalizedString("Don't have enough coins!"), "Arial",
                                 CGameConfig::autoLength(kShortageFontSize));
    label->setColor({0, 0, 0});
    const Size area = m_spriteContainer->getContentSize();
    label->setPosition(area.width / 2, area.height / 2);
    // The highest possible order keeps the message in front of the container's other children.
    m_spriteContainer->addChild(label, std::numeric_limits<int>::max());
    // The steps run one after another: the label rises for a second, then the dialog starts to
    // close, then the label goes.
    label->runAction(sequence(moveBy(kShortageSeconds, CGameConfig::autoPosition(kShortageRise)),
                              call([this] { disappear(); }), removeSelf()));
}

CDialogOpenGift* CDialogOpenGift::showDialogOpenGift(int rewardKind, int amount)
{
    return addToRunningScene(create(rewardKind, amount));
}

CDialogOpenGift* CDialogOpenGift::create(int rewardKind, int amount)
{
    return engine::create<CDialogOpenGift>(rewardKind, amount);
}

CDialogOpenGift::CDialogOpenGift(int rewardKind, int amount) : m_rewardKind(rewardKind), m_amount(amount)
{
    loadScene(this, this);
    setBGNode(m_layerBG, m_spriteContainer);
    GameUtils::setButtonSelectImage(m_btnCollect);
    GameUtils::setButtonSelectImage(m_btnClose);
    // The scene holds the parts of both dialogs. This one turns to the opened chest; CDialogGift
    // does not bind these two nodes and takes them as the scene file sets them.
    m_nodeOpenBag->setVisible(true);
    m_nodeClose->setVisible(false);
    // The player collects: the close button is not offered.
    m_btnClose->setVisible(false);
    m_btnClose->setEnabled(false);
    GameUtils::setFormatValueWithLabel(m_labelNum, amount);
    m_spriteOpenIcon->setPicture(rewardKind == CGhostActivity::kRewardGems ? "iap_icon_gems.png"
                                                                           : "iap_icon_coins.png");
    appear();
}

void CDialogOpenGift::bind(SceneBindings& scene)
{
    scene.member("m_btnCollect", m_btnCollect);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_labelNum", m_labelNum);
    scene.member("m_layerBG", m_layerBG);
    scene.member("m_spriteContainer", m_spriteContainer);
    scene.member("m_spriteOpenIcon", m_spriteOpenIcon);
    scene.member("m_nodeOpenBag", m_nodeOpenBag);
    scene.member("m_nodeClose", m_nodeClose);
    scene.onTap("onCollect", this, &CDialogOpenGift::onCollect);
    scene.onTap("onClose", this, &CDialogOpenGift::onClose);
}

void CDialogOpenGift::onCollect()
{
    if (isDisappearing())
        return;
    // Anything but gems flies as chips. openGift returns no other kinds than these two, so the
    // choice agrees with what was credited.
    const int code = m_rewardKind == CGhostActivity::kRewardGems ? kResTypeGems : kResTypeChips;
    // Credited and saved when the chest was opened; here they only fly to their counter.
    GameUtils::addResWithFlyEffect(code, m_amount, m_labelNum->getWorldPosition(), false);
    disappear();
}
