#pragma once

#include "core/bridge/HostLink.h"

#include <functional>

/// Every call from the host into the game. All of them belong on the game thread. One that takes a `NullableText`
/// ignores a null; one that takes a plain text reads it as empty.
namespace natives {

/// A native by its name, for a caller that has the arguments only at run time.
struct Native {
    const char* className;
    std::string_view name;
    HostSignature signature;
    std::function<HostValue(std::span<const HostValue>)> call;

    /// Reads the arguments as `parseHostValue` does. Nothing when they do not fit the signature.
    std::optional<HostValue> callWithTexts(std::span<const std::string> arguments) const;
};

const std::vector<Native>& all();

/// Null when there is none of that name.
const Native* find(std::string_view name);

// SNSGameHelperBase: the save and the player's resources

std::string getGameData();
bool setGameData(NullableText saveText);
std::optional<std::string> getUUIDNative();
void addGameResourceNative(int type, int amount);
int getGameResourceNative(int type);
int64_t getNormalOrderScoreNative();
int64_t getTimeLimitedOrderScoreNative();
int64_t getNewTimeLimitedOrderScoreNative();
int64_t getAdvancedTimeLimitedOrderScoreNative();

// SNSGameHelperBase: purchases and offers

void purchaseSucceedNative(NullableText productId);
void syncGameTotalIapWithAddedNative(int amount);
void buyIapItemInfoNative(NullableText productId, int amount, int price);
int showIapWheelNative();
bool isIapWheelSpinNative();
int caculateIapWheelBeiValueNative();
int getIapWheelBeiValueNative();
int showIapWheelPurchaseStateNative(bool succeeded);
bool iapActivityIsBuying();
void iapActivityBuyEnd();
int iapActivityGetRewardCount();
int iapActivityGetRewardType();
void updateSupersonicOfferwallCreditsNative(int credits);
void updateSupersonicOfferRewardedVideoNative(int count);
void cstatshelperLogpayment(std::string_view currencyType, int count, float price, std::string_view orderId);

// SNSGameHelperBase: the social network

void onFacebookEachLoginFinishedNative(bool succeeded);
void onFacebookLoginFinishedNative();
int onFacebookPublishFeedSuccessNative();
/// Null forgets the friends.
void onGetFacebookAllFriendsNative(NullableText answer);
void onGetRankingDataWithFIDsNative(NullableText answer);
void onGetFacebookMessageDataNative(NullableText answer);
void setThreeFriendHeadImageNative(NullableText first, NullableText second, NullableText third);

// SNSGameHelperBase: the rest

void pauseGame(bool pause);
void fileLoadingPercentNative(std::string_view fileName, int percent);
std::string getSessionStatNative();
std::optional<std::string> getStatExportDataNative();
void postNotificationTo2dxNative(NullableText name);
void bindSNSIdNative(NullableText snsUserId, NullableText snsUserName);
/// The first button is 1.
void alertCallBackNative(int buttonIndex, NullableText text);

// SNSGameHelperBase: without effect in this game

void setIapCollectNumberNative(std::string_view text);
void setIapPercentNative(std::string_view text, float percent);
void setGoldsAmount();
void onResumeFromBackgroundNative();
void severToSetMissionByTag(int first, int second);
void setStartRewardNative(int number, std::string_view text);
void setRewardEnable2Native(int number);
void setRecentListNative(std::string_view text, int number);
void setRankListNative(std::string_view text, int number);
void setBuyCardListNative(int number, std::string_view text);
void onDestroyNative();

// ServerProxyHelper: each posts its notification, with the parsed answer or with null

void getLotteryInfoSucceedNative(std::string_view answer);
void getLotteryInfoFailedNative(std::string_view answer);
void doLotterySucceedNative(std::string_view answer);
void doLotteryFailedNative(std::string_view answer);
void getLotteryAwardListSucceedNative(std::string_view answer);
void getLotteryAwardListFailedNative(std::string_view answer);
void removeLotteryAwardSucceedNative(std::string_view answer);
void removeLotteryAwardFailedNative(std::string_view answer);
void downloadFileSucceedNative(std::string_view answer);
void downloadFileFailedNative(std::string_view answer);

// SNSJNIHelper

/// The MD5 of the text and a salt.
std::string getHashOfString(std::string_view text);
/// The text and another salt, not hashed.
std::string getHashOfStringCommon(std::string_view text);

} // namespace natives
