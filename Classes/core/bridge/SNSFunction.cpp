/*
 * Hands the game's requests to the host by calling the matching SNSGameHelper function, and keeps
 * no state between calls. Arguments mostly go through as they come. A Record is first printed as
 * JSON, some numbers become decimal text, and data for the cipher and zip calls is wrapped as
 * bytes. A result is either the host's direct answer or, for requests such as a purchase, arrives
 * later through the natives. Several functions are second names for one request, so a change to a
 * host call can reach more callers than its own name suggests. Spin and activity logging,
 * deflating and the Duskmere level cost make no direct host call.
 */
#include "core/bridge/SNSFunction.h"

#include "core/analytics/LXStatHelper.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

// The functions that only pass a request on. Those that decide something are in SNSFunctionRules.cpp.

using namespace engine;

namespace {
// Used by SNSFunction_deflateData alone. The host's compressor behind SNSFunctoion_compressZipData
// is given no level.
constexpr int kDeflateLevel = 3;

// Copies by length, not up to a terminator, so zero bytes inside keys or compressed data survive:
// the bytes 41 00 42 stay three bytes. The copy owns its data and does not depend on the caller's
// buffer.
HostBytes bytesOf(std::string_view data) { return {std::string(data)}; }
}

// Ads, offer walls and popups

bool SNSFunction_isAdVisible() { return SNSGameHelper_isAdVisible(); }
bool SNSFunction_isFreeCoinsVisible() { return SNSGameHelper_isFreeCoinsVisible(); }
// Asks the same host question as SNSFunction_isFreeCoinsVisible. Limei has no visibility flag of
// its own here.
bool SNSFunction_isLimeiVisible() { return SNSGameHelper_isFreeCoinsVisible(); }
void SNSFunction_showRandomPopup() { SNSGameHelper_showRandomPopup(); }
void SNSFunction_showPopupOffer() { SNSGameHelper_showPopupOffer(); }
bool SNSFunction_checkDailyBonus() { return SnsGameHelper_checkDailyBonus(); }
void SNSFunction_openTWHtml5Offer(int wall) { SnsGameHelper_showOfferWall(wall); }
// Returns no score, so a caller cannot use one straight after this call. The wall number is not
// range-checked here.
void SNSFunction_getTWHtml5OfferScore(int wall) { SnsGameHelper_getOfferWallScore(wall); }
void SNSFunction_showTinyMobi() { SNSGameHelper_showTinyMobi(); }
// The result is fixed: true says that the request was passed on, not that an offer appeared. The
// offers below return the host's own answer instead.
bool SNSFunction_showTinymobiOffer()
{
    SNSGameHelper_showTinyMobi();
    return true;
}
// The host picks the wall by this text, so the spelling is part of the agreement with it and must
// not change on one side alone.
bool SNSFunction_showSponsorPayOffer() { return SnsGameHelper_showPopupOfferOfType("sponsorpayWall"); }
bool SNSFunction_showAarkiOffer() { return SnsGameHelper_showPopupOfferOfType("aarkiWall"); }
// The wall requested is "getjarWall", whatever the function is called. SNSFunction_getFreeCoins
// goes through here too, so another wall name would change both.
bool SNSFunction_showFlurryOffer() { return SnsGameHelper_showPopupOfferOfType("getjarWall"); }
bool SNSFunction_getFreeCoins() { return SNSFunction_showFlurryOffer(); }
void SNSFunction_showLimeiOffer() { SNSGameHelper_showLimeiOffer(); }
void SNSFunction_showNGageIncentedInterstitialIfCan(std::string_view text)
{
    SNSGameHelper_showNGageIncentedInterstitialIfCan(text);
}
void SNSFunction_showSupersonicOfferwall()
{
    // Logged before the call, so the request is in the log even if the host call does not come
    // back.
    log::debug("xxx:SNSGameHelper_showSupersonicOfferwall");
    SNSGameHelper_showSupersonicOfferwall();
}
void SNSFunction_showSupersonicRewardedVideo()
{
    log::debug("xxx:SNSGameHelper_showSupersonicRewardedVideo");
    SNSGameHelper_showSupersonicRewardedVideo();
}
void SNSFunction_supersonicCheckOfferWallRewards()
{
    log::debug("xxx:SNSGameHelper_supersonicCheckOfferWallRewards");
    SNSGameHelper_supersonicCheckOfferWallRewards();
}

// Store items and payments

void SNSFunction_buyIAPItem(std::string_view productId) { SNSGameHelper_buyIAPItem(productId); }
int SNSFunction_getIAPItemCount(std::string_view productId) { return SNSGameHelper_getIAPItemCount(productId); }
std::string SNSFunction_getIAPItemLocalPrice(std::string_view productId)
{
    return SNSGameHelper_getIAPItemLocalPrice(productId);
}
std::string SNSFunction_getIAPItemPrice(std::string_view productId) { return SNSGameHelper_getIAPItemPrice(productId); }
int SNSFunction_getIAPBaseQuantity(std::string_view productId) { return SNSGameHelper_getIAPBaseQuantity(productId); }
void SNSFunction_setIAPBonusPercent() { SnsGameHelper_setIAPBonusPercent(); }
// A second name for SNSFunction_getIAPItemString, so an unknown pack gives the empty text here as
// well.
std::string SNSFunction_getIAPItemID(int price, int kind) { return SNSFunction_getIAPItemString(price, kind); }
// 0 can mean either that nothing was paid or that the host had no answer.
int SNSFunction_getTotalPayment() { return SNSGameHelper_getTotalPayment(); }
void SNSFunction_setTotalPayment(int cents) { SNSGameHelper_setTotalPayment(cents); }
std::string SNSFunction_getIapActivityData() { return SNSGameHelper_getIapActivityData(); }
// The host takes the id as text, so 27 goes out as "27". The id is not compared with the valid
// coupons here, and the caller gets no result.
void SNSFunction_useCoupon(int id) { SNSGameHelper_useCoupon(std::to_string(id)); }
void SNSFunction_getNewBigWheelReward(int first, int second, std::string_view text)
{
    SNSGameHelper_getNewBigWheelReward(first, second, text);
}
void SNSFunction_postVipInfo(std::string_view first, std::string_view second, std::string_view third,
                             std::string_view fourth)
{
    SNSGameHelper_postVipInfo(first, second, third, fourth);
}

// Facebook and the player's social account

bool SNSFunction_isFacebookConnected() { return SNSGameHelper_isFacebookLogin(); }
// Reads the same login state as SNSFunction_isFacebookConnected, with no separate notion of a
// session.
bool SNSFunction_sessionIsOpen() { return SNSGameHelper_isFacebookLogin(); }
std::string SNSFunction_getFacebookUserName() { return SNSGameHelper_getFacebookUserName(); }
std::string SNSFunction_getFacebookUsername() { return SNSGameHelper_getFacebookUserName(); }
std::string SNSFunction_getFacebookUid() { return SNSGameHelper_getFacebookUid(); }
void SNSFunction_connectFacebook() { SNSGameHelper_connectFacebook(); }
void SNSFunction_disconnectFacebook() { SNSGameHelper_disconnectFacebook(); }
// Makes the invite request alone; SNSFunction_connectFacebook is not called first. The next two
// functions send exactly the same request.
void SNSFunction_connectFacebookAndInvite() { SNSGameHelper_inviteFacebookFriends(); }
void SNSFunction_sendGift() { SNSGameHelper_inviteFacebookFriends(); }
// Takes no content, because it is the invite request again. A feed with its own content goes
// through SNSFunction_FacebookPublishFeed.
void SNSFunction_sendFacebookFeed() { SNSGameHelper_inviteFacebookFriends(); }
void SNSFunction_showInviteFriends() { SNSGameHelper_showInviteFriends(); }
void SNSFunction_showFacebookAllFriends() { SNSGameHelper_showFacebookAllFriends(); }
// Returns nothing to wait on. The entry for the host's ranking answer is
// natives::onGetRankingDataWithFIDsNative, which ignores a null.
void SNSFunction_getRankingDataWithFIDs(std::string_view idList) { SNSGameHelper_getRankingDataWithFIDs(idList); }
void SNSFunction_getFacebookMessageData() { SNSGameHelper_getFacebookMessageData(); }
void SNSFunction_deleteOneFacebookMsg(std::string_view requestId) { SNSGameHelper_deleteOneFacebookMsg(requestId); }
void SNSFunction_sendGiftToFriends() { SNSGameHelper_sendGiftToFriends(); }
void SNSFunction_getCanSendGiftFriends() { SNSGameHelper_getCanSendGiftFriends(); }
// The record is turned into JSON text during the call, so changing it afterwards does not alter
// what was sent.
void SNSFunction_FacebookPublishFeed(const Record& feed)
{
    SNSGameHelper_FacebookPublishCustomFeed(json::print(feed.dictionary()));
}
std::string SNSFunction_getFBImagePath(std::string_view userId) { return SNSGameHelper_getFBImagePath(userId); }
std::string SNSFunction_getFacebookIcon(std::string_view userId) { return SNSGameHelper_getFBImagePath(userId); }
// Works through a side effect: asking for a picture's path makes the host fetch a missing picture,
// and the path itself is dropped. An empty list does nothing, and an id listed twice is asked for
// twice.
void SNSFunction_batchDownload_FacebookIcon(const std::vector<std::string>& userIds)
{
    for (const std::string& userId : userIds)
        SNSFunction_getFBImagePath(userId);
}
void SNSFunction_bindEmail() { SNSGameHelper_bindEmail(); }
void SNSFunction_setIsBindEmailTipShowed(bool shown) { SNSGameHelper_setIsBindEmailTipShowed(shown); }
bool SNSFunction_isBindEmailTipShowed() { return SNSGameHelper_isBindEmailTipShowed(); }
void SNSFunction_showBindEmailTip() { SNSGameHelper_showBindEmailTip(); }
std::string SNSFunction_getBindedEmail() { return SNSGameHelper_getBindedEmail(); }

// Analytics, leaderboards and statistics

void SNSFunction_umEvent(std::string_view name) { SNSGameHelper_umEvent1(name); }
void SNSFunction_umEvent(std::string_view name, std::string_view value) { SNSGameHelper_umEvent2(name, value); }
// Each overload has its own host function, told apart by the digit at its end. A new argument
// therefore needs a host function too, not just another overload.
void SNSFunction_umEvent(std::string_view name, std::string_view value, int count)
{
    SNSGameHelper_umEvent3(name, value, count);
}
void SNSFunction_umBeginEvent(std::string_view name) { SNSGameHelper_umBeginEvent1(name); }
void SNSFunction_umBeginEvent(std::string_view name, std::string_view label)
{
    SNSGameHelper_umBeginEvent2(name, label);
}
void SNSFunction_umEndEvent(std::string_view name) { SNSGameHelper_umEndEvent1(name); }
void SNSFunction_umEndEvent(std::string_view name, std::string_view label) { SNSGameHelper_umEndEvent2(name, label); }
void SNSFunction_umAttrEvent(std::string_view name, const Record& attributes)
{
    SNSGameHelper_umAttrEvent1(name, json::print(attributes.dictionary()));
}
void SNSFunction_umAttrEvent(std::string_view name, const Record& attributes, int count)
{
    SNSGameHelper_umAttrEvent2(name, json::print(attributes.dictionary()), count);
}
void SNSFunction_appsFlyerEvent(std::string_view name, std::string_view value)
{
    SNSGameHelper_appsflyerEvent(name, value);
}
// Goes to SNSGameHelper_appsflyserEvent, not to the SNSGameHelper_appsflyerEvent used above. The
// names differ by one letter and the argument lists differ too, so keep them apart when renaming.
void SNSFunction_ValidUsers(std::string_view text) { SNSGameHelper_appsflyserEvent(text); }
void SNSFunction_completeAction(std::string_view name) { SNSGameHelper_completeAction(name); }
// Goes to the shared LXStatHelper and not straight to the host. The bet and the win are 64-bit, so
// a caller can pass 3,000,000,000, which would not fit an int.
void SNSFunction_logSpin(int machineFID, int kind, int64_t totalBet, int64_t win)
{
    LXStatHelper::getHelper()->logSpinData(machineFID, kind, totalBet, win);
}
void SNSFunction_logActivity(std::string_view name, int id, int value)
{
    LXStatHelper::getHelper()->logActivity(name, id, value);
}
// The score travels as decimal text, which keeps every digit of a 64-bit value: 5,000,000,000
// becomes "5000000000".
void SNSFunction_submitLeaderboardScore(std::string_view board, int64_t score)
{
    SNSGameHelper_submitLeaderboardScore(board, std::to_string(score));
}
// The percentage is not clamped to 0 to 100 here.
void SNSFunction_submitAchievement(std::string_view id, int percent) { SNSGameHelper_submitAchievement(id, percent); }
void SNSFunction_showGameCenter() { SNSGameHelper_showGameCenter(); }

// Remote configuration, system information and time

std::string SNSFunction_getSystemInfoString(std::string_view key) { return SNSGameHelper_getConfigString(key); }
// The same lookup as SNSFunction_getSystemInfoString, so a key has one value under both names.
std::string SNSFunction_getRemoteConfigString(std::string_view key) { return SNSGameHelper_getConfigString(key); }
// The second argument is a flag, not a fallback value. A string literal given there would convert
// to bool and still compile.
std::string SNSFunction_getRemoteConfigString(std::string_view key, bool flag)
{
    return SNSGameHelper_getConfigString2(key, flag);
}
int SNSFunction_getSystemInfoInt(std::string_view key) { return SNSGameHelper_getConfigInt(key); }
// A key without an answer reads as 0, so a configured 0 cannot be told from a missing key.
int SNSFunction_getRemoteConfigInt(std::string_view key) { return SNSGameHelper_getConfigInt(key); }
std::string SNSFunction_getVersionInfo() { return SNSGameHelper_getClientVersion(); }
int SNSFunction_getPlatformType() { return SNSGameHelper_getPlatformType(); }
bool SNSFunction_isUseHDResource() { return SNSGameHelper_isUseHDResource(); }
std::string SNSFunction_getLanguageCode() { return SNSGameHelper_getLanguageCode(); }
std::string SNSFunction_getCurrentLanguage() { return SNSGameHelper_getLanguageCode(); }
std::string SNSFunction_getLocalizedString(std::string_view key) { return SNSGameHelper_getLocalizedString(key); }
std::string SNSFunction_getCurrentUID() { return SNSGameHelper_getCurrentUserID(); }
std::string SNSFunction_getIDFA() { return SNSGameHelper_getIDFA(); }
std::string SNSFunction_createUUID() { return SNSGameHelper_createUUID(); }
// False also covers a host that gives no answer.
bool SNSFunction_isNetworkConnected() { return SNSGameHelper_isNetworkConnected(); }
std::string SNSFunction_getAppDownloadLink() { return SNSGameHelper_getAppDownloadLink(); }
int SNSFunction_getCurrentTime() { return SNSGameHelper_getCurrentTime(); }
int SNSFunction_getTodayDate() { return SNSGameHelper_getTodayDate(); }
int SNSFunction_getTimeForValue(std::string_view dateText) { return SNSGameHelper_getTimeForValue(dateText); }
// The cost of a level is the level's own number, so level 7 gives 7. There is no range check: 0,
// negative levels and levels above SNSFunction_getDuskmereMaxLevel come back unchanged.
int SNSFunction_getDuskmereExpOfLevel(int level) { return level; }
std::string SNSFunction_readRemoteDuskmereLevelFile() { return SNSGameHelper_readRemoteDuskmereLevelFile(); }
// Read from the host's configuration under this key, not from the key-value store below. No answer
// gives 0.
int SNSFunction_getOldDuskmereSaveID() { return SNSFunction_getSystemInfoInt("saveID"); }

// The key-value store, and the extra info that travels with a cloud save

void SNSFunction_setNSDefaultInt(std::string_view key, int value) { SNSGameHelper_setNSDefaultInt(key, value); }
// A key without a value reads as 0, so store something other than 0 where "never set" must be
// recognisable.
int SNSFunction_getNSDefaultInt(std::string_view key) { return SNSGameHelper_getNSDefaultInt(key); }
void SNSFunction_setNSDefaultString(std::string_view key, std::string_view value)
{
    SNSGameHelper_setNSDefaultString(key, value);
}
std::string SNSFunction_getNSDefaultString(std::string_view key) { return SNSGameHelper_getNSDefaultString(key); }
void SNSFunction_setExtraInfo(std::string_view key, std::string_view value) { SNSGameHelper_setExtraInfo(key, value); }
std::string SNSFunction_getExtraInfo(std::string_view key) { return SNSGameHelper_getExtraInfo(key); }

// The save text and the cloud save

void SNSFunction_saveGameData() { SNSGameHelper_saveGame(); }
// An empty text is not filtered out here but handed over like any other, so the caller must decide
// beforehand whether there is something worth storing.
void SNSFunction_saveGameData(std::string_view saveText) { SNSGameHelper_saveGameData(saveText); }
// The save is not a return value. A save text enters the game through natives::setGameData, which
// ignores a null, so code after this call must not assume that the save is already loaded.
void SNSFunction_loadGameData() { SNSGameHelper_loadGameData(); }
std::string SNSFunction_getGameDataString() { return SNSGameHelper_getGameDataString(); }
int SNSFunction_getCnt() { return SNSGameHelper_getUserDataCnt(); }
void SNSFunction_setCnt(int counter) { SNSGameHelper_setCnt(counter); }
std::string SNSFunction_parseSaveStringFromData(std::string_view data)
{
    return SNSGameHelper_parseSaveStringFromData(data);
}
// The fields must already be JSON text; unlike the functions that take a Record, this one prints
// nothing itself.
std::string SNSFunction_httpParametersEncode(std::string_view secret, std::string_view fieldsJson)
{
    return SNSGameHelper_httpParametersEncode(secret, fieldsJson);
}
void SNSFunction_writeToDocumentsFile(std::string_view name, std::string_view text)
{
    SNSGameHelper_writeToDocumentsFile(name, text);
}

// Downloads, files and data

std::string SNSFunction_getDownloadFilePath(std::string_view name) { return SNSGameHelper_getDownloadFilePath(name); }
bool SNSFunction_isDownloadFileExists(std::string_view name) { return SNSGameHelper_isDownloadFileExists(name); }
// Asks a different host function than SNSFunction_isDownloadFileExists, so compare the two on the
// host side before replacing one with the other.
bool SNSFunction_isDownloadFileExists2(std::string_view name) { return SNSGameHelper_isDownloadFileExists2(name); }
bool SNSFunction_downloadRemoteFile(std::string_view name) { return SNSGameHelper_downloadRemoteFile(name); }
std::string SNSFunction_getDownloadFolderPath() { return SNSGameHelper_getDownloadFolderPath(); }
std::string SNSFunction_getDownloadSubFolderFilePath(std::string_view folder, std::string_view name)
{
    return SNSGameHelper_getDownloadSubFolderFilePath(folder, name);
}
std::string SNSFunction_readCSVFile(std::string_view name) { return SNSGameHelper_readCSVFile(name); }
std::string SNSFunction_parseCSVToJSON(std::string_view path, bool encoded)
{
    return SNSGameHelper_parseCSVToJSON(path, encoded);
}
// All three arguments have the same type, so the compiler does not notice a swapped key and iv.
// The result is raw bytes and may contain zeros; go by its size, not by a terminator.
std::string SNSFunctoion_encryptDESData(std::string_view data, std::string_view key, std::string_view iv)
{
    return SNSGameHelper_encryptDESData(bytesOf(data), bytesOf(key), bytesOf(iv)).bytes;
}
// Needs the same key and iv that the data was encrypted with. An empty result may mean that the
// host had no answer, not only that the text was empty.
std::string SNSFunctoion_decryptDES(std::string_view data, std::string_view key, std::string_view iv)
{
    return SNSGameHelper_decryptDES(bytesOf(data), bytesOf(key), bytesOf(iv)).bytes;
}
std::string SNSFunctoion_compressZipData(std::string_view data)
{
    return SNSGameHelper_compressZipData(bytesOf(data)).bytes;
}
std::string SNSFunctoion_decompressZipData(std::string_view data)
{
    return SNSGameHelper_decompressZipData(bytesOf(data)).bytes;
}
// Compresses inside the game, while SNSFunctoion_compressZipData asks the host. The two need not
// give the same bytes for the same input.
std::string SNSFunction_deflateData(std::string_view data) { return encoding::deflate(data, kDeflateLevel); }

// Dialogs, notices and the rest

void SNSFunction_showAlert(std::string_view message, std::string_view title, std::string_view button1,
                           std::string_view button2, bool withTextField)
{
    // Returns no choice. The host reports the pressed button through natives::alertCallBackNative,
    // counting from 1, and its text may be null.
    SNSGameHelper_showAlert(message, title, button1, button2, withTextField);
}
void SNSFunction_showInGameLoadingView() { SNSGameHelper_showInGameLoadingView(); }
// Shows and hides are not counted here: after two shows, a single hide is passed on as just that.
void SNSFunction_hideInGameLoadingView() { SNSGameHelper_hideInGameLoadingView(); }
int SNSFunction_getNewNoticeCount() { return SNSGameHelper_getNewNoticeCount(); }
void SNSFunction_showNoticePopup() { SNSGameHelper_showNoticePopup(); }
void SNSFunction_showRatingHint() { SNSGameHelper_showRatingHint(); }
void SNSFunction_writeEmailToSupport() { SNSGameHelper_writeEmailToSupport(); }
void SNSFunction_sendEmail(std::string_view recipient, std::string_view subject, std::string_view body)
{
    SNSGameHelper_sendEmail(recipient, subject, body);
}
void SNSFunction_openURL(std::string_view url) { SNSGameHelper_openURL(url); }
void SNSFunction_sendTicketRequest(int request) { SNSGameHelper_sendTicketRequest(request); }
// Not declared as never returning, so the caller must still be in a valid state if control comes
// back.
void SNSFunction_exitGame() { SNSGameHelper_exitGame(); }
void SNSFunction_gameResourceLoaded() { SNSGameHelper_gameResourceLoaded(); }
