#pragma once

#include "core/Record.h"

#include <optional>

// Everything that the game asks of its host. Where the host has no answer, the result is 0, false or the empty text.
// The inline functions are those that mean nothing on this platform.

namespace engine {
class Callback;
}

struct CouponInfo {
    int id = 0;
    int rate = 0;
    int endTime = 0;
};

// Ads, offer walls and popups

inline void SNSFunction_showAdmob() {}
inline void SNSFunction_hideAdmob() {}
bool SNSFunction_isAdVisible();
bool SNSFunction_isFreeCoinsVisible();
bool SNSFunction_isLimeiVisible();
inline int SNSFunction_getPromotionRate() { return 0; }
void SNSFunction_showRandomPopup();
void SNSFunction_showPopupOffer();
/// Only to a player who never paid.
void SNSFunction_showInGamePopup();
/// Once a day at most, and only to a player who never paid.
void SNSFunction_showSpin5Popup();
int SNSFunction_getPopupOfferSpinTimes();
bool SNSFunction_hasDailyBonus();
bool SNSFunction_checkDailyBonus();
bool SNSFunction_openTapjoyOffer();
void SNSFunction_openTWHtml5Offer(int wall);
void SNSFunction_getTWHtml5OfferScore(int wall);
void SNSFunction_showTinyMobi();
bool SNSFunction_showTinymobiOffer();
bool SNSFunction_showSponsorPayOffer();
bool SNSFunction_showAarkiOffer();
bool SNSFunction_showFlurryOffer();
bool SNSFunction_getFreeCoins();
void SNSFunction_showLimeiOffer();
inline void SNSFunction_showFreeGemsOfferOfType(int /*type*/) {}
void SNSFunction_showNGageIncentedInterstitialIfCan(std::string_view text);
void SNSFunction_showSupersonicOfferwall();
void SNSFunction_showSupersonicRewardedVideo();
void SNSFunction_supersonicCheckOfferWallRewards();
inline bool SNSFunction_isInReviewMode() { return false; }
inline void SNSFunction_ShowReviewAd() {}

// Store items and payments. A pack is named by its price and its kind: 1 for chips, 2 for gems.

/// Returns at once; the result arrives through the natives.
void SNSFunction_buyIAPItem(std::string_view productId);
int SNSFunction_getIAPItemCount(std::string_view productId);
std::string SNSFunction_getIAPItemLocalPrice(std::string_view productId);
std::string SNSFunction_getIAPItemPrice(std::string_view productId);
int SNSFunction_getIAPBaseQuantity(std::string_view productId);
void SNSFunction_setIAPBonusPercent();
/// The store's product id; empty when there is no such pack.
std::string SNSFunction_getIAPItemString(int price, int kind);
std::string SNSFunction_getIAPItemID(int price, int kind);
void SNSFunction_readIAPIitemlist();
int SNSFunction_getIAPCoin(int price, int kind);
int SNSFunction_getIAPAddRate(int price, int kind);
/// In cents.
int SNSFunction_getTotalPayment();
void SNSFunction_setTotalPayment(int cents);
std::string SNSFunction_getIapActivityData();
void SNSFunction_useCoupon(int id);
/// Nothing when the host's answer does not parse.
std::optional<std::vector<CouponInfo>> SNSFunction_getValidCouponList();
inline void SNSFunction_testCoupon() {}
inline void SNSFunction_sendContestPrize(std::string_view, int, int, int, int) {}
void SNSFunction_getNewBigWheelReward(int first, int second, std::string_view text);
void SNSFunction_postVipInfo(std::string_view first, std::string_view second, std::string_view third,
                             std::string_view fourth);

// Facebook and the player's social account

bool SNSFunction_isFacebookConnected();
bool SNSFunction_sessionIsOpen();
std::string SNSFunction_getFacebookUserName();
std::string SNSFunction_getFacebookUsername();
std::string SNSFunction_getFacebookUid();
void SNSFunction_connectFacebook();
void SNSFunction_disconnectFacebook();
void SNSFunction_connectFacebookAndInvite();
void SNSFunction_sendGift();
void SNSFunction_sendFacebookFeed();
void SNSFunction_showInviteFriends();
void SNSFunction_showFacebookAllFriends();
void SNSFunction_getRankingDataWithFIDs(std::string_view idList);
void SNSFunction_getFacebookMessageData();
void SNSFunction_deleteOneFacebookMsg(std::string_view requestId);
void SNSFunction_sendGiftToFriends();
void SNSFunction_getCanSendGiftFriends();
void SNSFunction_FacebookPublishFeed(const Record& feed);
/// The host fetches a missing picture, so the file may appear only later.
std::string SNSFunction_getFBImagePath(std::string_view userId);
std::string SNSFunction_getFacebookIcon(std::string_view userId);
void SNSFunction_batchDownload_FacebookIcon(const std::vector<std::string>& userIds);
inline void SNSFunction_showFacebookGift() {}
inline void SNSFunction_getFacebookRankingData(const std::vector<std::string>& /*userIds*/,
                                               const engine::Callback& /*done*/)
{
}
void SNSFunction_bindEmail();
void SNSFunction_setIsBindEmailTipShowed(bool shown);
bool SNSFunction_isBindEmailTipShowed();
void SNSFunction_showBindEmailTip();
std::string SNSFunction_getBindedEmail();

// Analytics, leaderboards and statistics

void SNSFunction_umEvent(std::string_view name);
void SNSFunction_umEvent(std::string_view name, std::string_view value);
void SNSFunction_umEvent(std::string_view name, std::string_view value, int count);
void SNSFunction_umBeginEvent(std::string_view name);
void SNSFunction_umBeginEvent(std::string_view name, std::string_view label);
void SNSFunction_umEndEvent(std::string_view name);
void SNSFunction_umEndEvent(std::string_view name, std::string_view label);
void SNSFunction_umAttrEvent(std::string_view name, const Record& attributes);
void SNSFunction_umAttrEvent(std::string_view name, const Record& attributes, int count);
void SNSFunction_appsFlyerEvent(std::string_view name, std::string_view value);
void SNSFunction_ValidUsers(std::string_view text);
void SNSFunction_completeAction(std::string_view name);
void SNSFunction_logSpin(int machineFID, int kind, int64_t totalBet, int64_t win);
void SNSFunction_logActivity(std::string_view name, int id, int value);
inline void SNSFunction_logResource(int, int, int) {}
inline void SNSFunction_logAchievement(std::string_view) {}
inline void SNSFunction_logBuyItem(std::string_view, int, int, int, int) {}
inline void SNSFunction_logAction(std::string_view) {}
void SNSFunction_submitLeaderboardScore(std::string_view board, int64_t score);
void SNSFunction_submitAchievement(std::string_view id, int percent);
void SNSFunction_showGameCenter();

// Remote configuration, system information and time

std::string SNSFunction_getSystemInfoString(std::string_view key);
std::string SNSFunction_getRemoteConfigString(std::string_view key);
std::string SNSFunction_getRemoteConfigString(std::string_view key, bool flag);
int SNSFunction_getSystemInfoInt(std::string_view key);
int SNSFunction_getRemoteConfigInt(std::string_view key);
inline std::string SNSFunction_getRemoteConfigCSVFile(std::string_view /*name*/) { return {}; }
inline int SNSFunction_checkFeature(int /*feature*/) { return 0; }
std::string SNSFunction_getVersionInfo();
int SNSFunction_getPlatformType();
bool SNSFunction_isUseHDResource();
std::string SNSFunction_getLanguageCode();
std::string SNSFunction_getCurrentLanguage();
std::string SNSFunction_getLocalizedString(std::string_view key);
std::string SNSFunction_getCurrentUID();
inline void SNSFunction_setCurrentUID(std::string_view /*userId*/) {}
std::string SNSFunction_getIDFA();
std::string SNSFunction_createUUID();
bool SNSFunction_isNetworkConnected();
std::string SNSFunction_getAppDownloadLink();
/// Seconds since 1970.
int SNSFunction_getCurrentTime();
/// Good only for comparing with another day's value.
int SNSFunction_getTodayDate();
int SNSFunction_getTimeForValue(std::string_view dateText);
inline std::string SNSFunction_getCachePath() { return {}; }
inline int SNSFunction_getRandom() { return 0; }
inline void SNSFunction_runCommand(std::string_view /*command*/) {}
inline void SNSFunction_displayBriefMemory() {}
inline void SNSFunction_NSLog(std::string_view /*text*/) {}
int SNSFunction_getDuskmereExpOfLevel(int level);
int SNSFunction_getDuskmereExpOfLevelAddup(int level);
inline int SNSFunction_getDuskmereLevelOfExp(int /*exp*/) { return 0; }
inline int SNSFunction_getDuskmereMaxLevel() { return 190; }
std::string SNSFunction_readRemoteDuskmereLevelFile();
int SNSFunction_getOldDuskmereSaveID();

// The key-value store, and the extra info that travels with a cloud save

void SNSFunction_setNSDefaultInt(std::string_view key, int value);
int SNSFunction_getNSDefaultInt(std::string_view key);
void SNSFunction_setNSDefaultString(std::string_view key, std::string_view value);
std::string SNSFunction_getNSDefaultString(std::string_view key);
void SNSFunction_setExtraInfo(std::string_view key, std::string_view value);
std::string SNSFunction_getExtraInfo(std::string_view key);

// The save text and the cloud save

/// Asks the host to fetch the save text and store it.
void SNSFunction_saveGameData();
/// Has the host store this text as the player's save.
void SNSFunction_saveGameData(std::string_view saveText);
/// Has the host deliver its stored save to the game.
void SNSFunction_loadGameData();
std::string SNSFunction_getGameDataString();
int SNSFunction_getCnt();
void SNSFunction_setCnt(int counter);
std::string SNSFunction_parseSaveStringFromData(std::string_view data);
std::string SNSFunction_httpParametersEncode(std::string_view secret, std::string_view fieldsJson);
void SNSFunction_writeToDocumentsFile(std::string_view name, std::string_view text);

// Downloads, files and data

std::string SNSFunction_getDownloadFilePath(std::string_view name);
bool SNSFunction_isDownloadFileExists(std::string_view name);
bool SNSFunction_isDownloadFileExists2(std::string_view name);
bool SNSFunction_downloadRemoteFile(std::string_view name);
std::string SNSFunction_getDownloadFolderPath();
std::string SNSFunction_getDownloadSubFolderFilePath(std::string_view folder, std::string_view name);
std::string SNSFunction_readCSVFile(std::string_view name);
/// A JSON object whose member named `path` is the array of the table's rows. `encoded` is for ".cnf" files.
std::string SNSFunction_parseCSVToJSON(std::string_view path, bool encoded);
std::string SNSFunctoion_encryptDESData(std::string_view data, std::string_view key, std::string_view iv);
std::string SNSFunctoion_decryptDES(std::string_view data, std::string_view key, std::string_view iv);
std::string SNSFunctoion_compressZipData(std::string_view data);
std::string SNSFunctoion_decompressZipData(std::string_view data);
std::string SNSFunction_deflateData(std::string_view data);

// Dialogs, notices and the rest

/// The answer goes to the callback that `UserDocumentManager::showMessageBox` keeps.
void SNSFunction_showAlert(std::string_view message, std::string_view title, std::string_view button1,
                           std::string_view button2, bool withTextField);
void SNSFunction_showInGameLoadingView();
void SNSFunction_hideInGameLoadingView();
int SNSFunction_getNewNoticeCount();
void SNSFunction_showNoticePopup();
inline void SNSFunction_showTestNotice() {}
void SNSFunction_showRatingHint();
void SNSFunction_writeEmailToSupport();
void SNSFunction_sendEmail(std::string_view recipient, std::string_view subject, std::string_view body);
void SNSFunction_openURL(std::string_view url);
void SNSFunction_sendTicketRequest(int request);
void SNSFunction_exitGame();
void SNSFunction_gameResourceLoaded();
inline void SNSFunction_setNotificationStatus(bool /*enabled*/) {}
inline void SNSFunction_setInterruptMode(bool /*interrupted*/) {}
inline bool SNSFunction_getNotificationStatus() { return false; }
inline void SNSFunction_pauseMusic() {}
inline void SNSFunction_resumeMusic() {}
