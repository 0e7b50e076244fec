/*
 * Holds the player's Facebook friends, messages and score lists, and passes requests to the host
 * through the SNSFunction calls. A friend list arrives in setFriendsDic, which stores it without
 * filling the score lists; serverFriendInfo then merges the scores, adds the player, fills each
 * score list and posts a notification. Messages take a separate path through setMsgDic. Logging
 * out empties all three stores.
 */
#include "store/facebook/CFBSystem.h"

#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"

#include <algorithm>

using namespace engine;

namespace {
// The level list is sorted as well, but the rank and score methods below leave it out.
bool isLeaderboard(ESortedType type) { return FriendScoreRecord::isSorted(type) && type != kSortedByLevel; }

int toScore(int64_t score) { return saturate<int>(static_cast<double>(score)); }

FriendScoreRecord playerRecord()
{
    // Read afresh on each call, so the player's scores are the local ones of the moment rather
    // than the server's.
    return {.id = SNSFunction_getFacebookUid(),
            .name = SNSFunction_getFacebookUsername(),
            .scores = {CGameData::data()->getLevel(), toScore(CGameData::getNormalOrderScore()),
                       toScore(CGameData::getTimeLimitedOrderScore()),
                       toScore(CGameData::getNewTimeLimitedOrderScore()),
                       toScore(CGameData::getAdvancedTimeLimitedOrderScore())}};
}
} // namespace

CFBSystem* CFBSystem::config() { return &immortal<CFBSystem>(); }

CFBSystem::CFBSystem()
{
    for (const ESortedType type : FriendScoreRecord::kSortedTypes)
        m_lists.emplace_back(type);
}

void CFBSystem::connectFB() { SNSFunction_connectFacebook(); }

void CFBSystem::connectAndInvite() { SNSFunction_connectFacebookAndInvite(); }

bool CFBSystem::isLogin() { return SNSFunction_isFacebookConnected(); }

bool CFBSystem::checkAndPop_Login(Object* /*node*/, Vec2 /*position*/) { return isLogin(); }

void CFBSystem::getAllFriendsList() { SNSFunction_showFacebookAllFriends(); }

void CFBSystem::getMsgFromFB() { SNSFunction_getFacebookMessageData(); }

void CFBSystem::getFBInfo()
{
    if (!SNSFunction_sessionIsOpen())
        return;
    getAllFriendsList();
    getMsgFromFB();
}

void CFBSystem::getCanSendGiftFriends() { SNSFunction_getCanSendGiftFriends(); }

void CFBSystem::publishFeed(const Record& story) { SNSFunction_FacebookPublishFeed(story); }

void CFBSystem::logout()
{
    SNSFunction_disconnectFacebook();
    // An emptied friend list also makes serverFriendInfo ignore an answer still on its way.
    resetData();
}

void CFBSystem::loginSuccess()
{
    getMsgFromFB();
    notifications().post(kLoginSuccessNotification);
    getAllFriendsList();
}

void CFBSystem::loginFailed() { notifications().post(kLoginFailedNotification); }

void CFBSystem::resetData()
{
    m_friends.clear();
    m_messages.clear();
    for (Leaderboard& list : m_lists)
        list.clear();
}

void CFBSystem::setFriendsDic(const Record& friends)
{
    if (!friends) {
        // A failed fetch is reported only when there is no earlier list to fall back on.
        if (m_friends.empty())
            notifications().post(kFriendListFailedNotification);
        return;
    }
    // An empty answer is no failure: it has a notification of its own, and the list held before
    // stays.
    if (friends.size() == 0) {
        notifications().post(kNoFriendsNotification);
        return;
    }

    m_friends.clear();
    for (const std::string& id : friends.keys()) {
        const Record record = friends.getRecord(id);
        m_friends.push_back({.id = id, .name = record.getString("name")});
        m_friends.back().readScores(record);
    }
}

void CFBSystem::serverFriendInfo(const Record& ranking)
{
    // The answer may come after the player has logged out.
    if (m_friends.empty())
        return;

    for (FriendScoreRecord& record : m_friends) {
        // A friend missing from the ranking keeps the scores read earlier.
        if (const Record scores = ranking.getRecord(record.id))
            record.readScores(scores);
    }
    const std::vector<FriendScoreRecord> everybody = addSelfInfoIntoFriendList();
    // The lists are filled before the notification goes out, so listeners find them ready.
    sortFriendsList(everybody);

    std::vector<std::string> ids;
    std::ranges::transform(everybody, std::back_inserter(ids), &FriendScoreRecord::id);
    SNSFunction_batchDownload_FacebookIcon(ids);
    notifications().post(kFriendListNotification);
}

std::vector<FriendScoreRecord> CFBSystem::addSelfInfoIntoFriendList() const
{
    const FriendScoreRecord player = playerRecord();
    std::vector<FriendScoreRecord> everybody = m_friends;
    // Should the friend list hold the player's own ID, the player would otherwise be entered
    // twice. Three records, one of them the player's, become two and then three again.
    std::erase_if(everybody, [&](const FriendScoreRecord& record) { return record.id == player.id; });
    everybody.push_back(player);
    return everybody;
}

void CFBSystem::sortFriendsList(const std::vector<FriendScoreRecord>& records)
{
    const std::string playerID = SNSFunction_getFacebookUid();
    for (Leaderboard& list : m_lists)
        list.fill(records, playerID);
}

std::optional<std::string> CFBSystem::getNameByFBID(std::string_view id) const
{
    const auto record = std::ranges::find(m_friends, id, &FriendScoreRecord::id);
    return record != m_friends.end() ? std::optional(record->name) : std::nullopt;
}

int CFBSystem::getFriendsCount(ESortedType type) const
{
    // Counts the stored friends alone, whereas the sorted lists are filled from records that
    // include the player.
    if (type == kSortedAllFriends)
        return static_cast<int>(m_friends.size());
    return FriendScoreRecord::isSorted(type) ? static_cast<int>(getList(type).getRecords().size()) : 0;
}

FriendScoreRecord CFBSystem::getOneSortedFriendInfo(ESortedType type, int index) const
{
    // With a count of 4, indexes 0 to 3 are listed; 4, -1 or a type that isSorted rejects gives
    // the player's own record.
    const bool isListed = FriendScoreRecord::isSorted(type) && index >= 0 && index < getFriendsCount(type);
    return isListed ? getList(type).getRecords()[index] : playerRecord();
}

// Types without a leaderboard, the level list among them, report rank 1.
int CFBSystem::getSortedRankNum(ESortedType type) const { return isLeaderboard(type) ? getList(type).getRank() : 1; }

void CFBSystem::setSortedRankNum(ESortedType type, int rank)
{
    if (isLeaderboard(type))
        getList(type).setRank(rank);
}

bool CFBSystem::addOrderScore(int amount, ESortedType type)
{
    return isLeaderboard(type) && getList(type).addScore(amount);
}

void CFBSystem::setMsgDic(const Record& messages)
{
    // Each answer replaces the whole list, so indexes taken before it no longer hold.
    m_messages.clear();
    for (const std::string& requestID : messages.keys()) {
        const Record message = messages.getRecord(requestID);
        m_messages.push_back({.requestID = requestID,
                              .message = message.getString("message"),
                              .senderID = message.getString("sender_uid"),
                              .senderName = message.getString("sender_name"),
                              .isUnread = message.getInt("unreadState") == 1});
    }
    notifications().post(kMessagesNotification);
}

int CFBSystem::getUnReadMsgCount() const
{
    return static_cast<int>(std::ranges::count_if(m_messages, &FriendMessageRecord::isUnread));
}

std::optional<FriendMessageRecord> CFBSystem::getOneMsg(int index) const
{
    return index >= 0 && index < getMsgCount() ? std::optional(m_messages[index]) : std::nullopt;
}

bool CFBSystem::deleteOneMsg(int index)
{
    const std::optional<FriendMessageRecord> message = getOneMsg(index);
    if (!message)
        return false;
    // The entry stays in the list, marked read, so other indexes remain valid. The local message
    // is a copy made before the change, so the result still tells whether it had been unread: true
    // the first time, false if the same index is deleted again.
    m_messages[index].isUnread = false;
    SNSFunction_deleteOneFacebookMsg(message->requestID);
    return message->isUnread;
}
