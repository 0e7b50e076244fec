/*
 * Takes in the host's Facebook answers, turns their JSON lists into records keyed by id and hands
 * them to GameConfig. The friends come first, with placeholder levels and scores, and their ids
 * are then used to ask for the ranking, which arrives in a callback of its own. Messages follow
 * the same path without a second request.
 */
#include "core/bridge/GameConfig.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

using namespace engine;

namespace natives {

namespace {

constexpr std::array kScoreKeys{"normalOrderScore", "timeLimitedOrderScore", "newTimeLimitedOrderScore",
                                "advancedTimeLimitedOrderScore"};

/// Converts the elements of an answer's list, up to the first null, and files them under their ids. One without an id
/// is skipped.
Record collectById(std::string_view answer, std::string_view listKey, std::string_view idKey,
                   Record (*convert)(const Record& element))
{
    Record byId = Record::create();
    const Record root = json::parse(answer);
    const Array* list = root.getArray(listKey);
    // The loop has no other bound than the null, so it relies on get() giving null past the end. A
    // missing list is a null pointer and gives an empty result.
    for (int i = 0; list && !list->get(i).isNull(); ++i) {
        const Record element(list->get(i));
        if (const std::string id = element.getString(idKey); !id.empty())
            byId.setRecord(id, convert(element));
    }
    return byId;
}

Record copyOf(const Record& element, std::initializer_list<const char*> keys)
{
    Record copy = Record::create();
    for (const char* key : keys)
        copy.setString(key, element.getString(key));
    return copy;
}

Record toFriend(const Record& element)
{
    Record entry = copyOf(element, {"name", "id"});
    // Friends start at level 1 with zero scores, so the fields exist before any ranking has
    // arrived.
    entry.setInt("Level", 1);
    for (const char* key : kScoreKeys)
        entry.setInt(key, 0);
    return entry;
}

// The level lies in the element itself, but the scores lie in its nested "custom" record.
Record toRanking(const Record& element)
{
    Record entry = Record::create();
    entry.setInt("Level", element.getInt("Level"));
    for (const char* key : kScoreKeys)
        entry.setInt(key, element.getRecord("custom").getInt(key));
    return entry;
}

Record toMessage(const Record& element)
{
    Record entry = copyOf(element, {"request_id", "message", "sender_uid", "sender_name"});
    entry.setBool("unreadState", true);
    return entry;
}

} // namespace

void onFacebookEachLoginFinishedNative(bool succeeded)
{
    if (succeeded)
        GameConfig::loginSuccess();
}

void onFacebookLoginFinishedNative() {}
int onFacebookPublishFeedSuccessNative() { return GameConfig::publishFeedSuccess(); }

void onGetFacebookAllFriendsNative(NullableText answer)
{
    if (!answer) {
        // A null answer clears the friends, while the ranking and message callbacks ignore one and
        // keep what they had.
        GameConfig::setFriendsDic({});
        return;
    }
    const Record friends = collectById(*answer, "friends", "id", toFriend);
    const std::string ids = fmt::format("{}", fmt::join(friends.keys(), ","));
    // The friends are handed over before the ranking is requested, so they are in place whenever
    // its answer comes. Ids "12" and "34" go out as "12,34"; with no friends no request is made.
    GameConfig::setFriendsDic(friends);
    if (!ids.empty())
        SNSGameHelper_getRankingDataWithFIDs(ids);
}

void onGetRankingDataWithFIDsNative(NullableText answer)
{
    if (answer)
        GameConfig::serverFriendInfo(collectById(*answer, "data", "FbID", toRanking));
}

void onGetFacebookMessageDataNative(NullableText answer)
{
    if (answer)
        GameConfig::setMsgsDic(collectById(*answer, "messages", "request_id", toMessage));
}

void setThreeFriendHeadImageNative(NullableText first, NullableText second, NullableText third)
{
    for (int number = 1; const NullableText& picture : {first, second, third}) {
        if (picture)
            log::debug("NDKDebug: setThreeFriendHeadImageNative{}_{}", number, *picture);
        ++number;
    }
    // GameConfig gets an empty text for a missing picture, so the positions of the other two do
    // not shift.
    GameConfig::setThreeFriendHeadImage(first.value_or(""), second.value_or(""), third.value_or(""));
}

} // namespace natives
