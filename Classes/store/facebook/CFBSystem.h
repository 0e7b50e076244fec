#pragma once

#include "store/facebook/Leaderboard.h"

#include <optional>

/// A gift or request from a friend.
struct FriendMessageRecord {
    std::string requestID;
    std::string message;
    std::string senderID;
    std::string senderName;
    bool isUnread = false;
};

/// The player's Facebook state as the host last reported it: friends, their leaderboards and messages. It also runs
/// the bonuses for having friends and for sharing stories.
class CFBSystem {
public:
    static constexpr std::string_view kLoginSuccessNotification = "fbLoginSuccess";
    static constexpr std::string_view kLoginFailedNotification = "fbLoginFailed";
    static constexpr std::string_view kFriendListNotification = "fbFriendListOK";
    static constexpr std::string_view kFriendListFailedNotification = "fbFriendListFailed";
    static constexpr std::string_view kNoFriendsNotification = "fbNotHasFriend";
    static constexpr std::string_view kMessagesNotification = "fbMsgList";

    static constexpr int kFriendBonusCount = 5;

    static CFBSystem* config();
    CFBSystem();

    // The save's "friendBounsDataNew" and "shareData".
    void setFriendBounsDict(Record save) { m_friendBonusSave = std::move(save); }
    void setShareDict(Record save) { m_shareSave = std::move(save); }

    // Requests to the host. Any answer comes later.
    static void connectFB();
    static void connectAndInvite();
    static bool isLogin();
    static bool checkAndPop_Login(engine::Object* node, engine::Vec2 position);
    static void getAllFriendsList();
    static void getMsgFromFB();
    static void getFBInfo();
    static void getCanSendGiftFriends();

    /// The story has "link", "picture", "name", "caption" and "description".
    static void publishFeed(const Record& story);
    void logout();

    // The host's answers. Each dictionary holds dictionaries of texts, by user id or request id.
    void loginSuccess();
    void loginFailed();
    void setFriendsDic(const Record& friends);
    void serverFriendInfo(const Record& ranking);
    void setMsgDic(const Record& messages);

    /// Pays the share bonus, if today has one left, and answers the chips.
    int publishFeedSuccess();

    /// Forgets friends and messages. The ranks stay.
    void resetData();

    /// In the host's order, without the player.
    const std::vector<FriendScoreRecord>& getFriends() const { return m_friends; }
    std::optional<std::string> getNameByFBID(std::string_view id) const;

    /// The sorted lists count the player too.
    int getFriendsCount(ESortedType type) const;

    /// The player's own record where the list has none.
    FriendScoreRecord getOneSortedFriendInfo(ESortedType type, int index) const;

    int getSortedRankNum(ESortedType type) const;
    void setSortedRankNum(ESortedType type, int rank);

    /// Answers whether the player moved up that leaderboard.
    bool addOrderScore(int amount, ESortedType type);

    /// The kind of the leaderboard that was put on screen last.
    ESortedType getLeaderBoardType() const { return m_leaderBoardType; }
    void setLeaderBoardType(ESortedType type) { m_leaderBoardType = type; }

    int getMsgCount() const { return static_cast<int>(m_messages.size()); }
    int getUnReadMsgCount() const;
    std::optional<FriendMessageRecord> getOneMsg(int index) const;

    /// Marks the message as read and has the host delete it. Answers whether it was unread, and so earns its gift.
    bool deleteOneMsg(int index);

    /// How many of the friend-count bonuses the player has enough friends for.
    int completeFriendBouns() const;
    static int getFriendNum_FriendBouns(int index);
    static int getMoneyNum_FriendBouns(int index);

    /// 1 for chips, 2 for gems.
    static int getMoneyType_FriendBouns(int index);

    /// The last bonus collected, or -1. Changing it saves.
    int getCompleteBounsIndex() const;
    void modifyCompleteBounsIndex(int index);
    bool checkIsCompletedAllBouns() const;

    int getShareValueByProperty(std::string_view key) const;
    void modifyShareProperty(std::string_view key, int64_t value);

    /// Starts the count of shares afresh on a new day. False when the clock was set back, which forfeits the day's.
    bool checkIsSameDay(int64_t savedTime, int64_t now);

    /// Whether a story would still pay today. It saves.
    bool checkHasShareBouns();

private:
    // Only for a type that is sorted.
    Leaderboard& getList(ESortedType type) { return m_lists[type - kSortedByLevel]; }
    const Leaderboard& getList(ESortedType type) const { return m_lists[type - kSortedByLevel]; }

    std::vector<FriendScoreRecord> addSelfInfoIntoFriendList() const;
    void sortFriendsList(const std::vector<FriendScoreRecord>& records);

    std::vector<FriendScoreRecord> m_friends;
    std::vector<Leaderboard> m_lists; ///< In the order of `FriendScoreRecord::kSortedTypes`.
    std::vector<FriendMessageRecord> m_messages;
    ESortedType m_leaderBoardType = kSortedNone;
    Record m_friendBonusSave;
    Record m_shareSave;
};
