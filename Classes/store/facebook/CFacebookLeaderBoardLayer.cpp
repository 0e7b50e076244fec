/*
 * Shows a leaderboard of the player's friends with the player's own row apart from the list, and
 * plays the player's rise after an order. The kind of board is not kept here but read from
 * CFBSystem, which also holds the sorted lists and ranks. A completed order adds its points there,
 * then the list reloads, the own row counts up, and after a delay a screen shows the change of
 * rank if there was one. The board then posts that it is done, with a name that depends on its
 * kind. Opening the board therefore has to set the kind first.
 */
#include "store/facebook/CFacebookLeaderBoardLayer.h"

#include "core/CGameConfig.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/plane/CAdvancedLimitedOrderSystem.h"
#include "events/ship/CLimitedOrderSystem.h"
#include "farm/orders/COrderSystem.h"
#include "store/facebook/CFBSystem.h"
#include "store/facebook/CFacebookRankIncreaseLayer.h"
#include "store/facebook/FriendPicture.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kHighlightSeconds = 2;
constexpr float kCountSeconds = 0.4f;
// List and row width go together: the row is centred with (160 - 142) / 2 = 9 units on its left.
constexpr float kListWidth = 160;
constexpr float kRowWidth = 142;

// The two event boards share a shorter list and other heights for the invite button and the
// picture.
bool isEventBoard(ESortedType type)
{
    return type == kSortedByNewTimeLimitedOrder || type == kSortedByAdvancedTimeLimitedOrder;
}

// Read afresh on each use, so a change of the type in CFBSystem affects a board that is already
// open.
ESortedType boardType() { return CFBSystem::config()->getLeaderBoardType(); }

// Tells the waiting order screen that the board has finished. The default serves the other event
// board and any type not named here.
std::string_view completionNotification(ESortedType type)
{
    switch (type) {
    case kSortedByNormalOrder: return "orderAddLeaderBoardScoreComplete";
    case kSortedByAdvancedTimeLimitedOrder: return "advancedLimitedOrderAddLeaderBoardScoreComplete";
    default: return "limitedOrderAddLeaderBoardScoreComplete";
    }
}

// Packs one line of the rank screen. All values are texts, and "currank" holds the rank before the
// change, "changedrank" the one after it.
Record rankChangeRecord(const FriendScoreRecord& record, ESortedType type, int rankBefore, int rankAfter)
{
    Record change = Record::create();
    change.setString("id", record.id);
    change.setString("name", record.name);
    change.setString("score", fmt::format("{}", record.getScore(type)));
    change.setString("currank", fmt::format("{}", rankBefore));
    change.setString("changedrank", fmt::format("{}", rankAfter));
    return change;
}
} // namespace

// A row

CFBLBNode::CFBLBNode()
{
    m_root = CGameConfig::createNode("ccb/facebook_lb_rank_node.ccbi", this);
    addChild(m_root);
    m_highlight = neanim::NEAnimNode::createNodeFromFile("ani_fangkuai.ani");
    m_highlight->setPosition(CGameConfig::autoPosition(70, 32));
    // Stays hidden until `runRankScoreAni` plays it.
    m_highlight->setVisible(false);
    m_root->addChild(m_highlight);
}

void CFBLBNode::bind(SceneBindings& scene)
{
    scene.member("m_spriteBG", m_spriteBG);
    scene.member("m_spriteIcon", m_spriteIcon);
    scene.member("m_labelName", m_labelName);
    scene.member("m_labelDes", m_labelDes);
    scene.member("m_labelSortNum", m_labelSortNum);
}

void CFBLBNode::setRankInfo(std::string_view name, int score, int rank, bool own, std::string_view picturePath)
{
    m_spriteBG->setPicture(own ? "fb_lb_selfBG.png" : "fb_lb_rankBG.png");
    if (!name.empty())
        m_labelName->setText(GameUtils::generateShowStr(name, 10));
    GameUtils::setFormatValueWithLabel(m_labelDes, score, 0, true);
    m_labelSortNum->setText(fmt::format("{}", rank));
    showFriendPicture(m_spriteIcon, picturePath);
}

// The rank changes at once, while the score counts up to its new value over `kCountSeconds`.
void CFBLBNode::runRankScoreAni(int score, int rank)
{
    m_labelSortNum->setText(fmt::format("{}", rank));
    GameUtils::runLabelNumberTo(m_labelDes, score, kCountSeconds, 0, true);
    m_highlight->setVisible(true);
    m_highlight->playAnimation("Animation_play");
    // Drops the timer of an earlier order, so the highlight gets its full time again. With orders
    // at 0 and 1.5 seconds it ends at 3.5 and not at 2.
    unschedule("highlight");
    scheduleOnce("highlight", kHighlightSeconds, [this] { stopHighlight(); });
}

void CFBLBNode::stopHighlight()
{
    m_highlight->stopAnimation();
    m_highlight->setVisible(false);
}

void CFBLBInfoCell::setRankInfo(std::string_view name, int score, int rank, bool own, std::string_view picturePath)
{
    // Made on the first fill and kept, as the table fills the same cell again for other friends.
    if (!m_node) {
        m_node = CFBLBNode::create();
        // Centred in the list, under the player's own row.
        m_node->setPositionX(CGameConfig::autoLength((kListWidth - kRowWidth) / 2));
        addChild(m_node);
    }
    m_node->setRankInfo(name, score, rank, own, picturePath);
}

// The board

CFacebookLeaderBoardLayer* CFacebookLeaderBoardLayer::createLeaderBoard(Node* parent, Vec2 position, ESortedType type)
{
    // Has to come before `create`, because the constructor already picks size, score and rank by
    // this type.
    CFBSystem::config()->setLeaderBoardType(type);
    CFacebookLeaderBoardLayer* board = create();
    board->setPosition(position);
    parent->addChild(board);
    return board;
}

CFacebookLeaderBoardLayer::CFacebookLeaderBoardLayer()
{
    m_root = CGameConfig::createNode("ccb/ui_facebook_leaderboard.ccbi", this);
    addChild(m_root);
    GameUtils::setButtonSelectImage(m_btn_Invite);

    const bool event = isEventBoard(boardType());
    // Position and height belong together: 189 + 205 and 94 + 300 both make 394. Change them as a
    // pair, or the two kinds of board no longer line up.
    const Size size = CGameConfig::autoSize(event ? Size{kListWidth, 205} : Size{kListWidth, 300});
    m_table = TableView::create(this, size);
    m_table->setPosition(CGameConfig::autoPosition(event ? Vec2{8, 189} : Vec2{8, 94}));
    m_root->addChild(m_table);

    m_self = CFBLBNode::create();
    // `m_selfNode` just marks the place in the scene file; the row becomes its sibling and not its
    // child.
    m_self->setPosition(m_selfNode->getPosition());
    m_root->addChild(m_self);
    setSelfRankInfo();

    m_spr_woman->setVisible(false);
    const bool hasRecords = getCellCount() > 0;
    placeInvite(hasRecords, event ? 150 : 55);

    // The notification carries the points of the order, which `onOrderCompleted` reads as a whole
    // number.
    notifications().addObserver(this, "fbCompleteOneOrder", &CFacebookLeaderBoardLayer::onOrderCompleted);
    notifications().addObserver(this, CFBSystem::kFriendListNotification, &CFacebookLeaderBoardLayer::onFriendList);
}

CFacebookLeaderBoardLayer::~CFacebookLeaderBoardLayer() { notifications().removeAllObservers(this); }

void CFacebookLeaderBoardLayer::bind(SceneBindings& scene)
{
    scene.member("m_spriteBg", m_spriteBg);
    scene.member("m_spr_Title", m_spr_Title);
    scene.member("m_btn_Invite", m_btn_Invite);
    scene.member("m_selfNode", m_selfNode);
    scene.member("m_spr_woman", m_spr_woman);
    scene.onTap("onInvite", this, &CFacebookLeaderBoardLayer::onInvite);
}

// With records the picture is hidden and the button goes to the given height. Without them the
// height is ignored, and the picture stands 70 units above the button on both kinds of board.
void CFacebookLeaderBoardLayer::placeInvite(bool hasRecords, float heightWithRecords)
{
    const bool event = isEventBoard(boardType());
    if (hasRecords) {
        m_spr_woman->setVisible(false);
        m_btn_Invite->setPositionY(CGameConfig::autoLength(heightWithRecords));
    } else {
        m_spr_woman->setVisible(true);
        m_btn_Invite->setPositionY(CGameConfig::autoLength(event ? 210 : 160));
        m_spr_woman->setPositionY(CGameConfig::autoLength(event ? 280 : 230));
    }
}

int CFacebookLeaderBoardLayer::getOwnScore() const
{
    // The own score comes from the order systems themselves, not from the friends' list.
    switch (boardType()) {
    case kSortedByNormalOrder: return static_cast<int>(COrderSystem::config()->getOrderScore());
    case kSortedByAdvancedTimeLimitedOrder:
        return static_cast<int>(CAdvancedLimitedOrderSystem::config()->getOrderScore());
    // Serves the other event board and any type without a case of its own.
    default: return static_cast<int>(CLimitedOrderSystem::config()->getOrderScore());
    }
}

// The own picture is asked for with an empty id, while the rows of the list pass the id of their
// record.
void CFacebookLeaderBoardLayer::setSelfRankInfo()
{
    const ESortedType type = boardType();
    m_self->setRankInfo(SNSFunction_getFacebookUserName(), getOwnScore(), CFBSystem::config()->getSortedRankNum(type),
                        true, SNSFunction_getFBImagePath({}));
}

int CFacebookLeaderBoardLayer::getCellCount() { return CFBSystem::config()->getFriendsCount(boardType()); }

Size CFacebookLeaderBoardLayer::getCellSize() { return CGameConfig::autoSize({kRowWidth, 57}); }

void CFacebookLeaderBoardLayer::fillCell(Node* cell, int index)
{
    const ESortedType type = boardType();
    const FriendScoreRecord record = CFBSystem::config()->getOneSortedFriendInfo(type, index);
    // The test for an empty id is needed when no user id is known: two empty ids would match and
    // mark a row without an id as the player's.
    const bool own = !record.id.empty() && record.id == SNSFunction_getFacebookUid();
    // The list is sorted and its index counts from 0, so the rank shown is the index plus one.
    static_cast<CFBLBInfoCell*>(cell)->setRankInfo(record.name, record.getScore(type), index + 1, own,
                                                   SNSFunction_getFBImagePath(record.id));
}

void CFacebookLeaderBoardLayer::onFriendList()
{
    setSelfRankInfo();
    m_table->reloadData();
    // An empty list leaves button and picture where they are.
    if (getCellCount() > 0)
        placeInvite(true, isEventBoard(boardType()) ? 150 : 54);
}

// Builds the lines for the rank screen from the list as it stands after the rise: the friend
// above, the friend just passed, and the player last. Ranks count from 1 and indexes from 0. For a
// rise from 4 to 2 among 5, index 0 stays at 1, index 2 goes from 2 to 3, and index 1, the player,
// goes from 4 to 2.
std::vector<Record> CFacebookLeaderBoardLayer::buildRankChange(ESortedType type, int rankBefore, int rankAfter)
{
    const CFBSystem& fb = *CFBSystem::config();
    const int count = fb.getFriendsCount(type);
    std::vector<Record> list;
    // The screen needs somebody below the player, so the last rank gives an empty list, as does a
    // rank below 1.
    if (rankAfter < 1 || rankAfter >= count)
        return list;
    // At rank 1 there is nobody above, and the list has two lines instead of three.
    if (rankAfter >= 2)
        list.push_back(
            rankChangeRecord(fb.getOneSortedFriendInfo(type, rankAfter - 2), type, rankAfter - 1, rankAfter - 1));
    list.push_back(rankChangeRecord(fb.getOneSortedFriendInfo(type, rankAfter), type, rankAfter, rankAfter + 1));
    list.push_back(rankChangeRecord(fb.getOneSortedFriendInfo(type, rankAfter - 1), type, rankBefore, rankAfter));
    return list;
}

void CFacebookLeaderBoardLayer::onOrderCompleted(const Value& points)
{
    const ESortedType type = boardType();
    CFBSystem& fb = *CFBSystem::config();
    // Must be read before `addOrderScore`, which moves the player in the list; afterwards the old
    // rank is gone.
    const int rankBefore = fb.getSortedRankNum(type);
    // `buildRankChange` reads the lists after the points are added, so it sees the new order.
    if (fb.addOrderScore(points.asInt(), type))
        m_rankChange = buildRankChange(type, rankBefore, fb.getSortedRankNum(type));
    m_table->reloadData();
    m_self->runRankScoreAni(getOwnScore(), fb.getSortedRankNum(type));
    // Runs without a rise too, because the completion has to be posted in either case.
    runAction(sequence(delay(kRankIncreaseDelay), call(this, &CFacebookLeaderBoardLayer::showRankIncrease)));
}

void CFacebookLeaderBoardLayer::showRankIncrease()
{
    if (!m_rankChange.empty()) {
        CFacebookRankIncreaseLayer* screen = CFacebookRankIncreaseLayer::create();
        screen->setRankInfoList(m_rankChange);
        director().getRunningScene()->addChild(screen);
        // Cleared once shown, or the next order without a rise would bring up the same change
        // again.
        m_rankChange.clear();
    }
    // Posted right after the screen is added, without waiting for it to close.
    notifications().post(completionNotification(boardType()));
}

void CFacebookLeaderBoardLayer::onInvite() { CFBSystem::connectAndInvite(); }
