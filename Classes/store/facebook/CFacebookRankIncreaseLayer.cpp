/*
 * Shows two or three leaderboard rows and, after a delay, lets the player's row trade places with
 * the one above it. The constructor loads the scene and starts a timer; the caller then supplies
 * the rows through setRankInfoList, and the timer runs the swap on the last two. Each row keeps
 * its record, so that it can change to its new rank when its movement ends. The share button posts
 * a story and then refreshes its own picture according to whether a share bonus is available.
 */
#include "store/facebook/CFacebookRankIncreaseLayer.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/actions/Actions.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/FriendPicture.h"
#include "ui/GameUtilsUi.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr std::string_view kFeedPicture = "item_files/general/RankUp_feed.png";
constexpr float kSwapSeconds = 0.4f;
constexpr float kRowX = 220;
// Vertical distance between rows. The swap's control points assume it together with the starting
// heights in setRankInfoList.
constexpr float kRowStep = 100;

void showShareFrame(MenuItem* button, std::string_view frame)
{
    // The picture is set first, and setButtonSelectImage then runs on the button with its new
    // frame.
    button->setPicture(frame);
    GameUtils::setButtonSelectImage(button);
}
} // namespace

// A row

CFBRankUpNode::CFBRankUpNode() { addChild(CGameConfig::createNode("ccb/facebook_lvup_rank_node.ccbi", this)); }

void CFBRankUpNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBG", m_spriteBG);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelDes", m_labelDes);
    scene.member("m_labelSortNum", m_labelSortNum);
    scene.member("m_spr_rankup", m_spr_rankup);
    scene.member("m_spr_rankdown", m_spr_rankdown);
}

void CFBRankUpNode::setRankInfo(const Record& record)
{
    // Kept because showChangedRank reads the new rank from it after the swap.
    m_record = record;
    // Without a name the label keeps the text it has.
    if (const std::string name = record.getString("name"); !name.empty())
        m_labelName->setText(GameUtils::generateShowStr(name, 10));
    m_labelDes->setText(record.getString("score"));
    m_labelSortNum->setText(record.getString("currank"));
    showFriendPicture(m_spriteIcon, SNSFunction_getFBImagePath(record.getString("id")));
}

void CFBRankUpNode::showChangedRank() { m_labelSortNum->setText(m_record.getString("changedrank")); }

void CFBRankUpNode::showUpRank()
{
    m_spr_rankup->setVisible(true);
    showChangedRank();
}

void CFBRankUpNode::showDownRank()
{
    m_spr_rankdown->setVisible(true);
    showChangedRank();
}

// The screen

CFacebookRankIncreaseLayer::CFacebookRankIncreaseLayer()
{
    addChild(CGameConfig::createNode("ccb/ui_facebook_rankIncrease.ccbi", this));
    GameUtils::setButtonSelectImage(m_btnClose);
    GameUtils::setButtonSelectImage(m_btnShare);
    setBGNode(m_layerBg, m_spriteBg);
    // Mirrors the figure horizontally and keeps the size that the scene gave it.
    m_spr_woman->setScaleX(-m_spr_woman->getScaleX());
    if (CFBSystem::config()->checkHasShareBouns())
        showShareFrame(m_btnShare, "ui_btn_sharecoin.png");
    // The delay gives the caller time to set the rows after creation. If fewer than two are there
    // when it fires, no swap takes place.
    scheduleOnce("rankChange", kChangeDelay, [this] { runChangeRankAni(); });
    appear();
}

void CFacebookRankIncreaseLayer::bind(SceneBindings& scene)
{
    scene.member("m_layerBg", m_layerBg);
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_woman", m_spr_woman);
    scene.member("m_btnClose", m_btnClose);
    scene.member("m_btnShare", m_btnShare);
    scene.onTap("onClose", this, &CFacebookRankIncreaseLayer::onClose);
    scene.onTap("onShare", this, &CFacebookRankIncreaseLayer::onShare);
}

// Expects the rows from top to bottom with the player last. Each call appends to m_rows, so it is
// meant for one call per screen.
void CFacebookRankIncreaseLayer::setRankInfoList(const std::vector<Record>& list)
{
    const int count = static_cast<int>(list.size());
    // Three rows stand at 350, 250 and 150, two at 250 and 150. The pair that swaps thus has the
    // same heights in both cases.
    const float top = count == 3 ? 350 : 250;
    for (int i = 0; i < count; ++i) {
        CFBRankUpNode* row = CFBRankUpNode::create();
        row->setPosition(CGameConfig::autoPosition(kRowX, top - kRowStep * static_cast<float>(i)));
        row->setRankInfo(list[i]);
        m_spriteBg->addChild(row);
        m_rows.emplace_back(row);
    }
}

void CFacebookRankIncreaseLayer::runChangeRankAni()
{
    const size_t count = m_rows.size();
    if (count < 2)
        return;
    // Counted from the end, so an extra friend at the top stays where it is.
    CFBRankUpNode* player = m_rows[count - 1];
    CFBRankUpNode* overtaken = m_rows[count - 2];
    // Both places are read before either row moves, as each is the other's target.
    const Vec2 playerPlace = player->getPosition();
    const Vec2 friendPlace = overtaken->getPosition();
    // The control points lie 80 to the right and left of x 220, at height 200, halfway between 250
    // and 150. The rows therefore pass each other on opposite sides.
    const Vec2 upControl = CGameConfig::autoPosition(300, 200);
    const Vec2 downControl = CGameConfig::autoPosition(140, 200);
    // Draws the player's row over the friend's where they cross.
    player->setZOrder(1);
    player->runAction(
        sequence(bezierTo(kSwapSeconds, upControl, upControl, friendPlace), call(player, &CFBRankUpNode::showUpRank)));
    overtaken->runAction(sequence(bezierTo(kSwapSeconds, downControl, downControl, playerPlace),
                                  call(overtaken, &CFBRankUpNode::showDownRank)));
}

void CFacebookRankIncreaseLayer::onClose() { removeFromParent(); }

void CFacebookRankIncreaseLayer::onShare()
{
    Record story = Record::create();
    story.setString("link", SNSFunction_getAppDownloadLink());
    story.setString("picture", serviceSettings::fileServer() + std::string(kFeedPicture));
    story.setString("name", CGameConfig::getLocalizedString("On The Way Up"));
    story.setString("caption", " ");
    story.setString("description", CGameConfig::getLocalizedString("I’ve beaten your score in Plowreel! Now it’s your "
                                                                   "turn to see if you can do better!"));
    CFBSystem::publishFeed(story);
    showShareImage();
}

void CFacebookRankIncreaseLayer::showShareImage()
{
    // Goes back to the plain share picture once no bonus is left; while one remains, the button
    // keeps its current frame.
    if (!CFBSystem::config()->checkHasShareBouns())
        showShareFrame(m_btnShare, "ui_btn_share.png");
}
