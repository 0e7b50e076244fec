/*
 * Gives the bridge one callable constant for each host method signature, so that host calls read
 * like plain function calls. The angle brackets hold the C++ signature and the braces hold the
 * name under which the host is asked, so both must agree with the host's method. Some constants
 * share a host name and differ in signature, as with "saveGame" and "umEvent". The class is left
 * to the default here, unlike in ServerProxyHelper.h. Being inline, each constant is one object
 * for the whole program, however many sources include it.
 */
#pragma once

#include "core/bridge/HostLink.h"

// The host contract: every method of the host's `SNSGameHelper` object. A null answer reads as the empty text.
// Only the bridge and the hosts use these; the rest of the game goes through "core/bridge/SNSFunction.h".

// Save text and cloud save
inline const HostFunction<void()> SNSGameHelper_saveGame{"saveGame"};
// Asks for the same host name as the constant above, but with a text. It needs a C++ name of its
// own, since variables cannot be overloaded as functions can.
inline const HostFunction<void(NullableText)> SNSGameHelper_saveGameData{"saveGame"};
inline const HostFunction<void()> SNSGameHelper_loadGameData{"loadGameData"};
inline const HostFunction<std::string()> SNSGameHelper_getGameDataString{"getGameDataString"};
inline const HostFunction<int()> SNSGameHelper_getUserDataCnt{"getUserDataCnt"};
inline const HostFunction<void(int)> SNSGameHelper_setCnt{"setCnt"};
// CloudSave expects JSON from the SNSFunction of the same name, with the save text under
// "gameData" or "data" and its details under "extInfo".
inline const HostFunction<std::string(NullableText)> SNSGameHelper_parseSaveStringFromData{"parseSaveStringFromData"};
// Both parameters are texts, so a swap would still compile. SaveServerClient calls the SNSFunction
// of the same name with the secret or app id first and the fields as JSON second, and sends the
// result as "sig".
inline const HostFunction<std::string(NullableText, NullableText)> SNSGameHelper_httpParametersEncode{
    "httpParametersEncode"};
inline const HostFunction<void()> SNSGameHelper_onBeginSyncWithServer{"onBeginSyncWithServer"};
inline const HostFunction<std::string(NullableText, NullableText)> SNSGameHelper_writeToDocumentsFile{
    "writeToDocumentsFile"};

// Remote configuration, system information and time
inline const HostFunction<int(NullableText)> SNSGameHelper_getConfigInt{"getConfigInt"};
// Writes values that getConfigInt reads back, so the configuration is not purely remote:
// SNSFunction_showSpin5Popup stores the day of its last popup this way and compares it on the next
// call.
inline const HostFunction<void(NullableText, int)> SNSGameHelper_setConfigInt{"setConfigInt"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getConfigString{"getConfigString"};
// The 2 belongs to the C++ name alone; the host is asked for "getConfigString", here with an added
// flag.
inline const HostFunction<std::string(NullableText, bool)> SNSGameHelper_getConfigString2{"getConfigString"};
inline const HostFunction<std::string()> SNSGameHelper_getClientVersion{"getClientVersion"};
inline const HostFunction<int()> SNSGameHelper_getPlatformType{"getPlatformType"};
inline const HostFunction<bool()> SNSGameHelper_isUseHDResource{"isUseHDResource"};
inline const HostFunction<std::string()> SNSGameHelper_getLanguageCode{"getLanguageCode"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getLocalizedString{"getLocalizedString"};
inline const HostFunction<std::string()> SNSGameHelper_getCurrentUserID{"getCurrentUserID"};
inline const HostFunction<std::string()> SNSGameHelper_getIDFA{"getIDFA"};
inline const HostFunction<std::string()> SNSGameHelper_createUUID{"createUUID"};
inline const HostFunction<bool()> SNSGameHelper_isNetworkConnected{"isNetworkConnected"};
inline const HostFunction<std::string()> SNSGameHelper_getAppDownloadLink{"getAppDownloadLink"};
inline const HostFunction<int()> SNSGameHelper_getCurrentTime{"getCurrentTime"};
inline const HostFunction<void(int)> SNSGameHelper_addCurrentTime{"addCurrentTime"};
inline const HostFunction<int()> SNSGameHelper_getTodayDate{"getTodayDate"};
inline const HostFunction<int(NullableText)> SNSGameHelper_getTimeForValue{"getTimeForValue"};
inline const HostFunction<std::string()> SNSGameHelper_readRemoteDuskmereLevelFile{"readRemoteDuskmereLevelFile"};
inline const HostFunction<void()> SNSGameHelper_displayBriefMemory{"displayBriefMemory"};
inline const HostFunction<void()> SNSGameHelper_onBackPressed{"onBackPressed"};
inline const HostFunction<void()> SNSGameHelper_selectCountry{"selectCountry"};
inline const HostFunction<void()> SNSGameHelper_selectGender{"selectGender"};

// Key-value store and extra-info strings
inline const HostFunction<void(NullableText, int)> SNSGameHelper_setNSDefaultInt{"setNSDefaultInt"};
// Integers and texts have separate getters and setters in this store, so a key should be read with
// the same kind it was written with.
inline const HostFunction<int(NullableText)> SNSGameHelper_getNSDefaultInt{"getNSDefaultInt"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_setNSDefaultString{"setNSDefaultString"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getNSDefaultString{"getNSDefaultString"};
// SNSFunction_hasDailyBonus reads "kSlotDailyBonusDate" with this and compares it with today's
// date; a different date means that the bonus is still open.
inline const HostFunction<int(NullableText)> SNSGameHelper_getExtraInfoInt{"getExtraInfoInt"};
inline const HostFunction<void(NullableText, int)> SNSGameHelper_setExtraInfoInt{"setExtraInfoInt"};
// The host's name ends in "String" while the C++ name does not; the same holds for the getter
// below.
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_setExtraInfo{"setExtraInfoString"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getExtraInfo{"getExtraInfoString"};

// Store items and payments
inline const HostFunction<void(NullableText)> SNSGameHelper_buyIAPItem{"buyIAPItem"};
inline const HostFunction<int(NullableText)> SNSGameHelper_getIAPItemCount{"getIAPItemCount"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getIAPItemLocalPrice{"getIAPItemLocalPrice"};
// Both price getters answer with text, so a caller that wants to calculate has to parse it first.
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getIAPItemPrice{"getIAPItemPrice"};
inline const HostFunction<int(NullableText)> SNSGameHelper_getIAPBaseQuantity{"getIAPBaseQuantity"};
// Takes no percentage in spite of its name. The prefix is spelled "Sns" here and in a few
// constants below, which matters to C++ callers but not to the host, as it is asked for the name
// in braces.
inline const HostFunction<void()> SnsGameHelper_setIAPBonusPercent{"setIAPBonusPercent"};
// SNSFunction_readIAPIitemlist passes std::nullopt here, so the host has to accept a null text.
// The answer is read as JSON keyed by product id, with fields such as "Quantity" and "BonusRate".
// The doubled letter in "IAPIitemlist" is part of the name the host is asked for and has to stay.
inline const HostFunction<std::string(NullableText)> SNSGameHelper_readIAPIitemlist{"readIAPIitemlist"};
inline const HostFunction<int()> SNSGameHelper_getTotalPayment{"getTotalPayment"};
inline const HostFunction<void(int)> SNSGameHelper_setTotalPayment{"setTotalPayment"};
inline const HostFunction<std::string()> SNSGameHelper_getIapActivityData{"getIapActivityData"};
// The answer is read as a JSON object whose "couponsObj" lists the coupons, with "ID", "rate" and
// an optional "dateEnd".
inline const HostFunction<std::string()> SNSGameHelper_getValidCouponList{"getValidCouponList"};
inline const HostFunction<void(NullableText)> SNSGameHelper_useCoupon{"useCoupon"};
inline const HostFunction<void(int, int, NullableText)> SNSGameHelper_getNewBigWheelReward{"getNewBigWheelReward"};
// With four texts in a row the compiler cannot notice swapped arguments, so callers must keep to
// the host's order.
inline const HostFunction<void(NullableText, NullableText, NullableText, NullableText)> SNSGameHelper_postVipInfo{
    "postVipInfo"};

// Ads, offer walls and popups
inline const HostFunction<bool()> SNSGameHelper_isAdVisible{"isAdVisible"};
inline const HostFunction<bool()> SNSGameHelper_isFreeCoinsVisible{"isFreeCoinsVisible"};
// The host's name ends in "Offer", unlike the C++ name.
inline const HostFunction<void()> SNSGameHelper_showRandomPopup{"showRandomPopupOffer"};
inline const HostFunction<void()> SNSGameHelper_showPopupOffer{"showPopupOffer"};
// Has no limit of its own on this side; SNSFunction_showSpin5Popup checks the payments, the remote
// switch and the day before it calls this.
inline const HostFunction<void()> SNSGameHelper_showSpin5PopupOffer{"showSpin5PopupOffer"};
inline const HostFunction<bool(NullableText)> SnsGameHelper_showPopupOfferOfType{"showPopupOfferOfType"};
inline const HostFunction<bool()> SnsGameHelper_checkDailyBonus{"checkDailyBonus"};
inline const HostFunction<void(int)> SnsGameHelper_showOfferWall{"showOfferWall"};
// Returns nothing although it is named as a getter, so a caller cannot use the score straight
// after the call.
inline const HostFunction<void(int)> SnsGameHelper_getOfferWallScore{"getOfferWallScore"};
inline const HostFunction<void()> SNSGameHelper_showTinyMobi{"showTinyMobi"};
inline const HostFunction<void()> SNSGameHelper_showLimeiOffer{"showLimeiOffer"};
inline const HostFunction<bool()> SNSGameHelper_showFlurryOffer{"showFlurryOffer"};
inline const HostFunction<void(NullableText)> SNSGameHelper_showNGageIncentedInterstitialIfCan{
    "showNGageIncentedInterstitialIfCan"};
// The host puts "supersonic" first in this name and the next, so searching the host for the C++
// name finds neither.
inline const HostFunction<void()> SNSGameHelper_showSupersonicOfferwall{"supersonicShowOfferwall"};
inline const HostFunction<void()> SNSGameHelper_showSupersonicRewardedVideo{"supersonicShowRewardedVideo"};
inline const HostFunction<void()> SNSGameHelper_supersonicCheckOfferWallRewards{"supersonicCheckOfferWallRewards"};
inline const HostFunction<void(NullableText)> SNSGameHelper_openURL{"openURL"};

// Facebook and the social account
inline const HostFunction<bool()> SNSGameHelper_isFacebookLogin{"isFacebookLogin"};
inline const HostFunction<std::string()> SNSGameHelper_getFacebookUserName{"getFacebookUserName"};
inline const HostFunction<std::string()> SNSGameHelper_getFacebookUid{"getFacebookUID"};
inline const HostFunction<void()> SNSGameHelper_connectFacebook{"connectFacebook"};
// The host calls this "facebookLogout"; the C++ name was chosen to pair with connectFacebook in
// wording only.
inline const HostFunction<void()> SNSGameHelper_disconnectFacebook{"facebookLogout"};
// Goes to the host's "facebookInviteOrFeed".
inline const HostFunction<void()> SNSGameHelper_inviteFacebookFriends{"facebookInviteOrFeed"};
inline const HostFunction<void()> SNSGameHelper_showInviteFriends{"showInviteFriends"};
inline const HostFunction<void()> SNSGameHelper_showFacebookAllFriends{"showFacebookAllFriends"};
// Takes ids joined by commas, such as "12,34", and returns nothing. The ranking comes in through
// natives::onGetRankingDataWithFIDsNative, as JSON with a "data" list.
inline const HostFunction<void(NullableText)> SNSGameHelper_getRankingDataWithFIDs{"getRankingDataWithFIDs"};
// Returns nothing; natives::onGetFacebookMessageDataNative takes the messages in, as JSON with a
// "messages" list.
inline const HostFunction<void()> SNSGameHelper_getFacebookMessageData{"getFacebookMessageData"};
inline const HostFunction<void(NullableText)> SNSGameHelper_deleteOneFacebookMsg{"deleteOneFacebookMsg"};
inline const HostFunction<void()> SNSGameHelper_sendGiftToFriends{"sendGiftToFriends"};
inline const HostFunction<void()> SNSGameHelper_getCanSendGiftFriends{"getCanSendGiftFriends"};
// The C++ name has a capital F and the host's name a small one. This call takes a text, while the
// plain feed below takes nothing.
inline const HostFunction<void(NullableText)> SNSGameHelper_FacebookPublishCustomFeed{"facebookPublishCustomFeed"};
inline const HostFunction<void()> SNSGameHelper_FacebookPublishFeed{"facebookPublishFeed"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getFBImagePath{"getFBImagePath"};
inline const HostFunction<void()> SNSGameHelper_bindEmail{"bindEmail"};
inline const HostFunction<void(bool)> SNSGameHelper_setIsBindEmailTipShowed{"setIsBindEmailTipShowed"};
// Reads the flag that the setter above writes; showing the tip is a separate call, so neither of
// these displays anything by its own signature.
inline const HostFunction<bool()> SNSGameHelper_isBindEmailTipShowed{"isBindEmailTipShowed"};
inline const HostFunction<void()> SNSGameHelper_showBindEmailTip{"showBindEmailTip"};
inline const HostFunction<std::string()> SNSGameHelper_getBindedEmail{"getBindedEmail"};

// Analytics, leaderboards and achievements
inline const HostFunction<void(NullableText)> SNSGameHelper_umEvent1{"umEvent"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_umEvent2{"umEvent"};
// The number in these C++ names counts the parameters here, while the host sees "umEvent" for all
// three.
inline const HostFunction<void(NullableText, NullableText, int)> SNSGameHelper_umEvent3{"umEvent"};
inline const HostFunction<void(NullableText)> SNSGameHelper_umBeginEvent1{"umBeginEvent"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_umBeginEvent2{"umBeginEvent"};
inline const HostFunction<void(NullableText)> SNSGameHelper_umEndEvent1{"umEndEvent"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_umEndEvent2{"umEndEvent"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_umAttrEvent1{"umAttrEvent"};
// Here the number does not count parameters: umAttrEvent1 takes two texts and umAttrEvent2 adds an
// integer.
inline const HostFunction<void(NullableText, NullableText, int)> SNSGameHelper_umAttrEvent2{"umAttrEvent"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_appsflyerEvent{"appsflyerEvent"};
// A host method of its own with a single text, not another spelling of "appsflyerEvent", which
// takes two. The name has to stay as it is for the host to be asked for the same method.
inline const HostFunction<void(NullableText)> SNSGameHelper_appsflyserEvent{"appsflyserEvent"};
inline const HostFunction<void(NullableText)> SNSGameHelper_completeAction{"completeAction"};
inline const HostFunction<void(NullableText, NullableText)> SNSGameHelper_submitLeaderboardScore{
    "submitLeaderboardScore"};
inline const HostFunction<void(NullableText, int)> SNSGameHelper_submitAchievement{"submitAchievement"};
inline const HostFunction<void()> SNSGameHelper_showGameCenter{"showGameCenter"};

// Downloads and data
inline const HostFunction<std::string(NullableText)> SNSGameHelper_getDownloadFilePath{"getRemoteFilePath"};
// Where C++ says "Download", the host says "Remote" in this group, apart from downloadRemoteFile,
// which has both.
inline const HostFunction<bool(NullableText)> SNSGameHelper_isDownloadFileExists{"isRemoteFileExists"};
// This 2 is part of the host's name too, unlike the one in getConfigString2.
inline const HostFunction<bool(NullableText)> SNSGameHelper_isDownloadFileExists2{"isRemoteFileExists2"};
inline const HostFunction<bool(NullableText)> SNSGameHelper_downloadRemoteFile{"downloadRemoteFile"};
inline const HostFunction<std::string()> SNSGameHelper_getDownloadFolderPath{"getRemoteFolderPath"};
inline const HostFunction<std::string(NullableText, NullableText)> SNSGameHelper_getDownloadSubFolderFilePath{
    "getRemoteSubFolderFilePath"};
inline const HostFunction<std::string(NullableText)> SNSGameHelper_readCSVFile{"readCSVFile"};
inline const HostFunction<std::string(NullableText, bool)> SNSGameHelper_parseCSVToJSON{"parseCSVToJSON"};
// The three buffers have the same type, so a wrong order compiles without a warning. The
// decrypting call below has the same signature, and a change to one must be matched in the other.
inline const HostFunction<HostBytes(HostBytes, HostBytes, HostBytes)> SNSGameHelper_encryptDESData{"encryptDESData"};
inline const HostFunction<HostBytes(HostBytes, HostBytes, HostBytes)> SNSGameHelper_decryptDES{"decryptDES"};
inline const HostFunction<HostBytes(HostBytes)> SNSGameHelper_compressZipData{"compressZipData"};
// Takes one buffer and gives one back, the counterpart of compressZipData.
inline const HostFunction<HostBytes(HostBytes)> SNSGameHelper_decompressZipData{"decompressZipData"};

// Dialogs, notices and the rest
inline const HostFunction<void(NullableText, NullableText, NullableText, NullableText, bool)> SNSGameHelper_showAlert{
    "showAlert"};
inline const HostFunction<void()> SNSGameHelper_showInGameLoadingView{"showInGameLoadingView"};
inline const HostFunction<void()> SNSGameHelper_hideInGameLoadingView{"hideInGameLoadingView"};
inline const HostFunction<int()> SNSGameHelper_getNewNoticeCount{"getNewNoticeCount"};
inline const HostFunction<void()> SNSGameHelper_showNoticePopup{"showNoticePopup"};
inline const HostFunction<void()> SNSGameHelper_showRatingHint{"showRatingHint"};
inline const HostFunction<void()> SNSGameHelper_writeEmailToSupport{"writeEmailToSupport"};
inline const HostFunction<void(NullableText, NullableText, NullableText)> SNSGameHelper_sendEmail{"sendEmail"};
inline const HostFunction<void(int)> SNSGameHelper_sendTicketRequest{"sendTicketRequest"};
inline const HostFunction<void()> SNSGameHelper_exitGame{"exitGame"};
inline const HostFunction<void()> SNSGameHelper_gameResourceLoaded{"gameResourceLoaded"};

// Drops its text without asking the host. The argument is still worked out by the caller, so an
// expensive text costs time even though nothing is written.
inline void SNSGameHelper_NSLog(std::string_view /*text*/) {}
