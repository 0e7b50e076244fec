/*
 * Lists the awards a player has won and opens one in a detail layer, where it can be exchanged or
 * deleted. Both layers listen to CLotteryRequests: the list asks for the awards when it is built
 * and sorts them when they arrive. A tapped row passes its award to the detail layer, which sends
 * the removal request. The answer comes back through onRemoved, where the list drops the row and
 * the detail layer closes. Both stop listening when they close, and again in their destructors.
 */
#include "events/lottery/CLotteryBounsLayer.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/GameTypes.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServerProxy.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "events/lottery/CLotteryGetTicketLayer.h"
#include "ui/GameUtilsUi.h"
#include "ui/dialogs/CGameAlert.h"
#include "ui/fly/CFlyEffectLayer2.h"
#include "ui/fly/FlyIcon.h"
#include "ui/popups/RunningScene.h"
#include "ui/popups/ScaleInLayer.h"

#include <fmt/printf.h>

using namespace engine;
using namespace engine::action;
using lottery_answers::Award;
using lottery_answers::AwardType;

namespace {
// Shares its value with kTitleTag without a clash, because rows are looked up in a table cell and
// titles in a panel. The title's tag also has to match the one in the scene file.
constexpr int kRowTag = 11111;
constexpr int kTitleTag = 11111;
constexpr int kRowBackgrounds = 6;
constexpr int kFlyingChips = 30;

std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }

// The colon belongs to the key: level 2 looks up "LotteryAwardLevel2:".
std::string levelName(int level) { return localized(fmt::sprintf("LotteryAwardLevel%i:", level)); }
} // namespace

CLotteryBounsNode::CLotteryBounsNode()
{
    // Loading the scene with this as owner fills the members through bind, so the button can be
    // used only after it.
    addChild(CGameConfig::createNode("ccb/lottery_bouns_node.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnShowDetail);
}

void CLotteryBounsNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBG", m_spriteBG);
    scene.member("m_labelInfo", m_labelInfo);
    scene.member("m_btnShowDetail", m_btnShowDetail);
    scene.onTap("showDetail", this, &CLotteryBounsNode::showDetail);
}

void CLotteryBounsNode::updateNode(const Award& award, int index)
{
    // The row keeps the award because showDetail needs it at a later tap.
    setInfoDict(award);
    // Six backgrounds, 0 to 5, repeat down the list: row 7 uses lottery_bouns_Infobg01.png.
    m_spriteBG->setPicture(fmt::sprintf("lottery_bouns_Infobg0%i.png", index % kRowBackgrounds));
    m_labelInfo->setText(fmt::sprintf("%s%s%s", levelName(award.level),
                                      GameUtils::getDateStrFromLongTime(award.wonAt, "Date:%i-%i-%i"),
                                      localized("獲得")));
}

void CLotteryBounsNode::showDetail() { CLotteyInfoLayer::showInfoLayer(m_award); }

CLotteryBounsLayer* CLotteryBounsLayer::showLayer()
{
    CLotteryBounsLayer* layer = addToRunningScene(create());
    layer->show();
    return layer;
}

CLotteryBounsLayer::CLotteryBounsLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_lottery_bouns.ccbi", this));
    // Hidden while the answer is pending, so that a list still loading is not announced as empty.
    // reloadTable decides later.
    m_spr_noBouns->setVisible(false);
    CLotteryRequests& requests = *CLotteryRequests::config();
    // Listening starts before the request, so even an immediate answer would be heard.
    requests.addListener(this);
    requests.requestAwards(CGameConfig::getUID());
}

// Covers a layer destroyed without onClose; after onClose this is a repeated removal.
CLotteryBounsLayer::~CLotteryBounsLayer() { CLotteryRequests::config()->removeListener(this); }

void CLotteryBounsLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_nodePage", m_nodePage);
    scene.member("m_spr_noBouns", m_spr_noBouns);
    scene.member("m_selfNode", m_selfNode);
    scene.onTap("onClose", this, &CLotteryBounsLayer::onClose);
}

void CLotteryBounsLayer::show() { springUp(m_layerBg, m_spriteBg, 1, 0.9f); }

void CLotteryBounsLayer::onClose()
{
    // The layer stays in place while it fades, so a second tap could otherwise pop the ticket
    // layer twice.
    if (m_closing)
        return;
    m_closing = true;
    forgetInstance();
    // Stops listening before the fade, so that late answers do not rebuild a list that is going
    // away.
    CLotteryRequests::config()->removeListener(this);
    fadeAway(m_layerBg, m_spriteBg, [this] { removeFromParent(); });
    CLotteryGetTicketLayer::popLayer();
}

void CLotteryBounsLayer::sortAwards(std::vector<Award>& awards)
{
    // The lowest level number comes first and, within a level, the latest win. Two level 1 awards
    // won at times 100 and 200 and a level 2 award won at 300 end up as 200, 100, 300. Equal
    // awards compare false both ways, as the sort requires, and keep their order of arrival.
    const auto comesFirst = [](const Award& a, const Award& b) {
        return a.level != b.level ? a.level < b.level : a.wonAt > b.wonAt;
    };
    std::stable_sort(awards.begin(), awards.end(), comesFirst);
}

void CLotteryBounsLayer::onAwards(const std::optional<std::vector<Award>>& awards)
{
    // A failed fetch leaves the list as it was.
    if (!awards)
        return;
    // An empty list is a valid answer too: it replaces the old awards and brings up the notice.
    m_awards = *awards;
    sortAwards(m_awards);
    reloadTable();
}

void CLotteryBounsLayer::reloadTable()
{
    m_spr_noBouns->setVisible(m_awards.empty());
    // The table is built on the first call, when m_awards is already filled; later calls only
    // reload it.
    if (m_tableView) {
        m_tableView->reloadData();
        return;
    }
    m_tableView = TableView::create(this, m_nodePage->getContentSize());
    m_nodePage->addChild(m_tableView);
}

void CLotteryBounsLayer::onRemoved(std::optional<int64_t> awardId, AwardType paid)
{
    // Without an id nothing was removed, so the row stays and no sound plays.
    if (!awardId)
        return;
    std::erase_if(m_awards, [&](const Award& award) { return award.id == *awardId; });
    reloadTable();
    CGameConfig::playSoundWithName("Freecoins.mp3");
    // Only chips fly to the counter; other kinds get the sound alone.
    if (paid == AwardType::Chips) {
        CFlyEffectLayer2* flight = CFlyEffectLayer2::createLayer();
        addChild(flight, 1);
        flight->flyAnimate(kFlyChips, kFlyingChips, CGameConfig::getCoinsWorldPos());
    }
}

Size CLotteryBounsLayer::getCellSize() { return {m_nodePage->getContentSize().width, CGameConfig::autoLength(70)}; }

Node* CLotteryBounsLayer::createCell()
{
    Node* cell = Node::create();
    cell->setContentSize(getCellSize());
    CLotteryBounsNode* row = CLotteryBounsNode::create();
    // fillCell finds the row again by this tag.
    row->setTag(kRowTag);
    row->setPosition({0.497f * m_nodePage->getContentSize().width, 0.46f * getCellSize().height});
    cell->addChild(row);
    return cell;
}

void CLotteryBounsLayer::fillCell(Node* cell, int index)
{
    // Overwrites the row's award, background and text, so a reused cell keeps nothing of its
    // former index.
    if (auto* row = dynamic_cast<CLotteryBounsNode*>(cell->getChildByTag(kRowTag)))
        row->updateNode(m_awards[static_cast<size_t>(index)], index);
}

CLotteyInfoLayer* CLotteyInfoLayer::showInfoLayer(const Award& award)
{
    CLotteyInfoLayer* layer = create();
    // Filled before it is added and shown, so the layer opens with its content. The constructor
    // has already registered it as a listener, which matters if setInfo requests a picture.
    layer->setInfo(award);
    layer->setPosition({0, 0});
    addToRunningScene(layer);
    layer->show();
    return layer;
}

CLotteyInfoLayer::CLotteyInfoLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_lottery_info.ccbi", this));
    for (MenuItem* button : {m_btnClose, m_btnDelete, m_btnExtchange})
        GameUtils::setButtonSelectImage(button);
    // All three views start hidden, and setInfo reveals the one that fits the award's type.
    m_infoNode->setVisible(false);
    m_nodeResAward->setVisible(false);
    m_labelImgInfo->setVisible(false);
    CLotteryRequests::config()->addListener(this);
}

CLotteyInfoLayer::~CLotteyInfoLayer() { CLotteryRequests::config()->removeListener(this); }

void CLotteyInfoLayer::bind(SceneBindings& scene)
{
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnDelete", m_btnDelete);
    scene.member("m_btnExtchange", m_btnExtchange);
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_imgNode", m_imgNode);
    scene.member("m_infoNode", m_infoNode);
    scene.member("m_nodeResAward", m_nodeResAward);
    scene.member("m_labelTitle1", m_labelTitle1);
    scene.member("m_labelTitle2", m_labelTitle2);
    scene.member("m_labelTitle3", m_labelTitle3);
    scene.member("m_labelName1", m_labelName1);
    scene.member("m_labelName2", m_labelName2);
    scene.member("m_labelName3", m_labelName3);
    scene.member("m_labelResNum", m_labelResNum);
    scene.member("m_spriteRes", m_spriteRes);
    scene.member("m_labelImgInfo", m_labelImgInfo);
    scene.onTap("onClose", this, &CLotteyInfoLayer::onClose);
    scene.onTap("onDelete", this, &CLotteyInfoLayer::onDelete);
    scene.onTap("onExtchange", this, &CLotteyInfoLayer::onExtchange);
}

void CLotteyInfoLayer::show() { springUp(m_layerBg, m_spriteBg); }

void CLotteyInfoLayer::setPanelTitle(Node* panel)
{
    // Each panel has its own title label under the same tag; a panel without one is left as it is.
    if (auto* title = dynamic_cast<Label*>(panel->getChildByTag(kTitleTag)))
        title->setText(fmt::sprintf("%s%s", localized("恭喜獲得了"), levelName(m_award.level)));
}

void CLotteyInfoLayer::setInfo(const Award& award)
{
    // A copy, because the caller's award may belong to a row that is refilled or removed while
    // this layer is open.
    m_award = award;
    m_hasAward = true;
    switch (award.type) {
    case AwardType::Text:
    case AwardType::OtherText:
        m_infoNode->setVisible(true);
        m_labelName1->setText(award.name);
        m_labelName2->setText(award.content);
        m_labelName3->setText(GameUtils::getDateStrFromLongTime(award.claimBy, "Date:%i-%i-%i"));
        setPanelTitle(m_infoNode);
        break;
    case AwardType::Picture: {
        m_labelImgInfo->setVisible(true);
        const std::string_view address = award.content;
        // The text after the last slash: "a/b/cat.png" gives "cat.png". Without a slash, npos + 1
        // wraps to 0 and the whole address is taken.
        const std::string_view file = address.substr(address.find_last_of('/') + 1);
        // The name ends at the first dot, so "cat.big.png" becomes "cat". With no dot, or nothing
        // before it, no picture is requested.
        const size_t dot = file.find('.');
        if (dot == std::string_view::npos || dot == 0)
            break;
        const std::string name(file.substr(0, dot));
        // An answer during this call would find no awaited file and be ignored; the existence
        // check in the next call catches that case.
        CLotteryRequests::config()->requestPicture(address, name);
        startCheckImageDownload(name);
        break;
    }
    case AwardType::Chips:
    case AwardType::Gems: {
        const bool chips = award.type == AwardType::Chips;
        m_nodeResAward->setVisible(true);
        m_spriteRes->setPicture(CDataConfig::getResImgNameWithType(chips ? kResTypeChips : kResTypeGems));
        // The amount arrives as text, and atoll turns text that does not start with a number into
        // 0.
        GameUtils::setFormatValueWithLabel(m_labelResNum, std::atoll(award.content.c_str()));
        setPanelTitle(m_nodeResAward);
        break;
    }
    // No panel is shown, but m_hasAward is set, so the award can still be deleted.
    case AwardType::Unknown: break;
    }
}

void CLotteyInfoLayer::startCheckImageDownload(const std::string& name)
{
    m_imageName = name;
    // From here on the picture callbacks are heeded; they ignore everything while this is empty.
    m_awaitedFile = name;
    if (ServerProxy_isDownloadFileExist(name))
        showImage();
    else
        m_labelImgInfo->setText(localized("图片下载中..."));
}

void CLotteyInfoLayer::showImage()
{
    Texture* texture = textures().load(m_imageName);
    if (!texture) {
        m_labelImgInfo->setText(localized("图片初始化失败！"));
        return;
    }
    // Replaces an earlier picture, so repeated calls do not stack sprites.
    if (m_image)
        m_image->removeFromParent();
    Sprite* picture = Sprite::create(engine::create<SpriteFrame>(texture));
    const Size size = picture->getContentSize();
    // Guards the divisions. The smaller ratio makes the picture fit both ways: with autoLength
    // leaving lengths unchanged, 750 by 210 scales by 0.5, and a small 100 by 100 is enlarged by
    // 2.1.
    if (size.width > 0 && size.height > 0)
        picture->setScale(
            std::min(CGameConfig::autoLength(375) / size.width, CGameConfig::autoLength(210) / size.height));
    picture->setPosition(m_imgNode->getPosition());
    // Added beside m_imgNode, since the position copied from it is in that parent's space.
    m_imgNode->getParent()->addChild(picture);
    m_image = picture;
    m_labelImgInfo->setVisible(false);
}

void CLotteyInfoLayer::onPictureStored(const std::string& fileName)
{
    // Files stored for others may be reported here as well, so the name has to match.
    if (!m_awaitedFile.empty() && fileName == m_awaitedFile)
        showImage();
}

void CLotteyInfoLayer::onPictureFailed()
{
    // A failure names no file, so it counts as this layer's own while a picture is awaited and
    // none is shown.
    if (!m_awaitedFile.empty() && !m_image)
        m_labelImgInfo->setText(localized("图片初始化失败！"));
}

void CLotteyInfoLayer::onExtchange()
{
    if (!m_hasAward || m_closing)
        return;
    // Stays set, so deleting the award after its claim page was opened still reports it as
    // exchanged.
    m_exchange = true;
    // Chips and gems are claimed by the removal request itself. Other awards only open their claim
    // page and stay in the list until deleted.
    if (m_award.type == AwardType::Chips || m_award.type == AwardType::Gems)
        CLotteryRequests::config()->requestRemoval(CGameConfig::getUID(), m_award, true);
    else
        SNSFunction_openURL(m_award.claimUrl);
}

void CLotteyInfoLayer::onDelete()
{
    if (!m_hasAward || m_closing)
        return;
    CGameAlert* alert = CGameAlert::create();
    alert->setTitle(localized("提示"));
    alert->setMessage(localized("是否確認刪除該獎勵信息？"));
    alert->setShowCloseButton(false);
    // Nothing is requested until the player confirms.
    alert->setConfirmCallBack(Callback(this, &CLotteyInfoLayer::remove));
    alert->show();
}

void CLotteyInfoLayer::remove()
{
    // Checked again because the layer may have begun to close while the alert was open.
    if (m_closing)
        return;
    CLotteryRequests::config()->requestRemoval(CGameConfig::getUID(), m_award, m_exchange);
}

void CLotteyInfoLayer::onRemoved(std::optional<int64_t> awardId, AwardType /*paid*/)
{
    // A failed removal, or that of another award, leaves the layer open.
    if (awardId && *awardId == m_award.id)
        onClose();
}

void CLotteyInfoLayer::onClose()
{
    if (m_closing)
        return;
    m_closing = true;
    CLotteryRequests::config()->removeListener(this);
    // Comes last, since leaving the parent may release this object.
    removeFromParent();
}
