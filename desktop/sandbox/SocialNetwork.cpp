/*
 * Simulates a social network with a fixed table of friends and a login flag in the profile. Lists
 * of friends, scores and gifts are all built by listFriends, which turns the table into JSON, and
 * are sent to the game in deferred calls. Logging in and sharing a story go through a dialog
 * first, and its callback reports back. Collected gifts are remembered by friend and day, so each
 * sender has one gift a day to give.
 */
#include "desktop/sandbox/SocialNetwork.h"

#include "core/Record.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Json.h"

using namespace engine;

namespace desktop::sandbox {

namespace {

constexpr const char* kTitle = "Sandbox Friends";
// Must differ from the ids in kFriends, since picturePath accepts either kind.
constexpr std::string_view kPlayerID = "1000";
constexpr std::string_view kLoggedInKey = "social/loggedIn";

struct Friend {
    std::string_view id;
    std::string_view name;
    int level;
    int score; ///< On the order board; the ship's and the plane's are parts of it.
    bool sendsGifts;
};

constexpr Friend kFriends[] = {
    {"1001", "Hazel Meadows", 42, 5200, true}, {"1002", "Barney Oats", 31, 2100, false},
    {"1003", "Clementine", 24, 840, true},     {"1004", "Old Tom", 17, 310, false},
    {"1005", "Poppy Fields", 9, 60, false},    {"1006", "Wilbur", 4, 5, false},
};

/// The profile notes, for each friend, the day of the last gift that was collected.
std::string giftKey(std::string_view friendId) { return fmt::format("social/gift/{}", friendId); }

/// An answer with one list, of what `describe` makes of each friend, unless that is nothing.
std::string listFriends(std::string_view listKey, const std::function<void(const Friend&, Record&)>& describe)
{
    Record answer = Record::create();
    // Made before the loop, so the answer holds an empty list when no friend has an entry.
    Array* list = answer.ensureArray(listKey);
    for (const Friend& person : kFriends) {
        Record entry = Record::create();
        describe(person, entry);
        if (entry.size() > 0)
            list->add(entry.dictionary());
    }
    return json::print(answer.dictionary());
}

void sendFriends()
{
    natives::onGetFacebookAllFriendsNative(listFriends("friends", [](const Friend& person, Record& entry) {
        entry.setString("id", person.id);
        entry.setString("name", person.name);
    }));
}

// The partial scores are integer shares of the whole: 5200 gives 1733, 1733 and 1040. Two thirds
// and a fifth make 13/15, so together they stay within the order score.
void sendScores()
{
    natives::onGetRankingDataWithFIDsNative(listFriends("data", [](const Friend& person, Record& entry) {
        entry.setString("FbID", person.id);
        entry.set("Level", person.level);
        Record scores = entry.ensureRecord("custom");
        scores.set("normalOrderScore", person.score);
        scores.set("timeLimitedOrderScore", person.score / 3);
        scores.set("newTimeLimitedOrderScore", person.score / 3);
        scores.set("advancedTimeLimitedOrderScore", person.score / 5);
    }));
}

} // namespace

SocialNetwork::SocialNetwork(Host& host) : m_host(host)
{
    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_isFacebookLogin, this, &SocialNetwork::isLoggedIn);
    // The id and the name are empty while logged out; Lottery refuses a draw when it gets an empty
    // id.
    methods.on(SNSGameHelper_getFacebookUid, [this] { return isLoggedIn() ? std::string(kPlayerID) : ""; });
    methods.on(SNSGameHelper_getFacebookUserName, [this] { return isLoggedIn() ? "You" : ""; });
    methods.on(SNSGameHelper_getFBImagePath, [this](NullableText id) { return picturePath(id); });
    methods.on(SNSGameHelper_connectFacebook, this, &SocialNetwork::logIn);
    methods.on(SNSGameHelper_disconnectFacebook, this, &SocialNetwork::logOut);

    methods.on(SNSGameHelper_showFacebookAllFriends, [] { Host::later(sendFriends); });
    methods.on(SNSGameHelper_getRankingDataWithFIDs, [] { Host::later(sendScores); });
    methods.on(SNSGameHelper_getFacebookMessageData, [this] { Host::later([this] { sendGifts(); }); });
    // Deleting a message is what marks its gift as collected. The id is the request_id from
    // sendGifts, which is the friend's own id, so both use the same key.
    methods.on(SNSGameHelper_deleteOneFacebookMsg,
               [&](std::string_view id) { host.profile->setInt(giftKey(id), SNSGameHelper_getTodayDate()); });
    methods.on(SNSGameHelper_FacebookPublishCustomFeed, this, &SocialNetwork::publishStory);

    const auto invite = [this] {
        if (isLoggedIn())
            m_host.dialogs.tell(kTitle, "Your sample friends are all here already.");
        else
            logIn();
    };
    // Both requests share one handler: a player who is logged out gets the login question instead.
    methods.on(SNSGameHelper_inviteFacebookFriends, invite);
    methods.on(SNSGameHelper_showInviteFriends, invite);

    const auto thank = [&] { host.dialogs.tell(kTitle, "Your sample friends thank you for the gift."); };
    methods.on(SNSGameHelper_sendGiftToFriends, thank);
    methods.on(SNSGameHelper_getCanSendGiftFriends, thank);
}

std::string SocialNetwork::picturePath(NullableText id) const
{
    // Our own drawings stand in for profile pictures; no id, or an empty one, means the player.
    if (!isLoggedIn())
        return "";
    // Null is tested before the text is looked at.
    const std::string_view person = id && !id->empty() ? *id : kPlayerID;
    const bool known =
        person == kPlayerID || std::ranges::any_of(kFriends, [&](const Friend& f) { return f.id == person; });
    // Friend 1003 gives "fb_friend_1003.png"; an id that is neither the player's nor a friend's
    // gives an empty path.
    return known ? fmt::format("fb_friend_{}.png", person) : "";
}

bool SocialNetwork::isLoggedIn() const { return m_host.profile->getInt(kLoggedInKey) != 0; }

void SocialNetwork::logIn()
{
    m_host.dialogs.ask(kTitle, "Log in to a sandbox with a few sample friends?\nNothing leaves this computer.",
                       "Log In", [this](bool agreed) {
                           if (agreed)
                               m_host.profile->setInt(kLoggedInKey, 1);
                           // Reported for a refusal too, so the game learns that the attempt is
                           // over. The flag is stored first, so isLoggedIn already agrees when the
                           // game reacts.
                           natives::onFacebookEachLoginFinishedNative(agreed);
                       });
}

void SocialNetwork::logOut()
{
    m_host.profile->setInt(kLoggedInKey, 0);
    // The flag is cleared at once, but the notification waits until the disconnect call has
    // returned.
    Host::later([] { natives::postNotificationTo2dxNative("fbLogout"); });
}

void SocialNetwork::sendGifts() const
{
    natives::onGetFacebookMessageDataNative(listFriends("messages", [this](const Friend& person, Record& entry) {
        // Days compare as numbers because the year comes first and the day last. A gift never
        // collected counts as day 0 and is offered; one collected today is held back until
        // tomorrow. Should the clock be set back, the stored day is the later one and the gift
        // stays held back.
        if (!person.sendsGifts || m_host.profile->getInt(giftKey(person.id)) >= SNSGameHelper_getTodayDate())
            return;
        entry.setString("request_id", person.id);
        entry.setString("message", "Here are some chips for you!");
        entry.setString("sender_uid", person.id);
        entry.setString("sender_name", person.name);
    }));
}

void SocialNetwork::publishStory()
{
    m_host.dialogs.ask(kTitle, "Share this story with your sample friends?\nNothing leaves this computer.", "Share",
                       [](bool agreed) {
                           // A refusal sends the game nothing.
                           if (agreed)
                               natives::onFacebookPublishFeedSuccessNative();
                       });
}

} // namespace desktop::sandbox
