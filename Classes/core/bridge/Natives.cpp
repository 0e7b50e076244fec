/*
 * Receives the host's calls and hands them to the part of the game that does the work, such as
 * `GameConfig`, `CGameData` or `LXStatHelper`. What is decided here is mostly the treatment of
 * null. Called through the table, a `NullableText` parameter keeps null apart from an empty text,
 * whereas a `std::string_view` parameter receives an empty text for both. The parameter and result
 * types also form the JNI signature, so changing one changes what Java must declare.
 */
#include "core/bridge/Natives.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/analytics/CStatsHelper.h"
#include "core/analytics/LXStatHelper.h"
#include "core/bridge/GameConfig.h"
#include "core/bridge/ServiceSettings.h"
#include "core/cloud/UserDocumentManager.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/NotificationCenter.h"
#include "store/offer/CIapActivitySystem.h"

// Those of the social network are in SocialNatives.cpp.

using namespace engine;

namespace natives {

namespace {
// Server answers do not go to a fixed receiver: the parsed JSON is posted under the given name,
// and whoever observes that name gets it. The names must match those that the observers use.
void announce(std::string_view notification, std::string_view answer)
{
    notifications().post(notification, json::parse(answer));
}
} // namespace

// The save and the player's resources

std::string getGameData() { return GameConfig::getGameData(); }
// Null means that there is no save to load: the current game stays as it is and the answer is
// true. An empty text is not null and does go to `GameConfig`.
bool setGameData(NullableText saveText) { return !saveText || GameConfig::setGameData(*saveText); }

std::optional<std::string> getUUIDNative()
{
    const std::string uuid = GameConfig::getUUID();
    // The host gets null rather than an empty text when the save has no UUID.
    return uuid.empty() ? std::nullopt : std::optional(uuid);
}

void addGameResourceNative(int type, int amount) { GameConfig::addGameResource(type, amount); }
int getGameResourceNative(int type) { return GameConfig::getGameResource(type); }
int64_t getNormalOrderScoreNative() { return CGameData::data()->getNormalOrderScore(); }
int64_t getTimeLimitedOrderScoreNative() { return CGameData::data()->getTimeLimitedOrderScore(); }
int64_t getNewTimeLimitedOrderScoreNative() { return CGameData::data()->getNewTimeLimitedOrderScore(); }
int64_t getAdvancedTimeLimitedOrderScoreNative() { return CGameData::data()->getAdvancedTimeLimitedOrderScore(); }

// Purchases and offers

void purchaseSucceedNative(NullableText productId)
{
    // A null product is ignored, so the purchase success is not announced to the game either.
    if (productId)
        GameConfig::purchaseSucceed(*productId);
}

void syncGameTotalIapWithAddedNative(int amount)
{
    CGameData::data()->addGameTotalIap(amount);
    CGameConfig::syncTotalPayment();
}

void buyIapItemInfoNative(NullableText productId, int amount, int price)
{
    if (productId)
        GameConfig::buyIapItemInfo(*productId, amount, price);
}

int showIapWheelNative()
{
    GameConfig::showIapWheel();
    // The number carries no information. It is there because the result type is part of the
    // signature, "()I"; a `void` function would be "()V".
    return 0;
}

bool isIapWheelSpinNative() { return GameConfig::isIapWheelSpin(); }
int caculateIapWheelBeiValueNative() { return GameConfig::caculateIapWheelBeiValue(); }
int getIapWheelBeiValueNative() { return GameConfig::getIapWheelBeiValue(); }

int showIapWheelPurchaseStateNative(bool succeeded)
{
    GameConfig::showIapWheelPurchaseState(succeeded);
    return 0;
}

bool iapActivityIsBuying() { return CIapActivitySystem::config()->isBuying(); }
void iapActivityBuyEnd() { CIapActivitySystem::config()->buyEnd(); }
int iapActivityGetRewardCount() { return CIapActivitySystem::config()->getRewardCount(); }
int iapActivityGetRewardType() { return CIapActivitySystem::config()->getRewardType(); }
void updateSupersonicOfferwallCreditsNative(int credits) { CGameData::data()->updateSupersonicOWCredits(credits); }
void updateSupersonicOfferRewardedVideoNative(int count) { CGameData::data()->updateSupersonicRVCount(count); }

// Takes plain views, so a null currency or order still reaches the log, as an empty text. The
// price is a `float` here, but an `int` in `buyIapItemInfoNative`.
void cstatshelperLogpayment(std::string_view currencyType, int count, float price, std::string_view orderId)
{
    CStatsHelper::getInstance()->logPayment(currencyType, count, price, orderId);
}

// The rest of SNSGameHelperBase

void pauseGame(bool pause) { GameConfig::pauseGame(pause); }

void fileLoadingPercentNative(std::string_view fileName, int percent)
{
    GameConfig::updateRemoteFileDownloadProgress(fileName, percent);
}

std::string getSessionStatNative() { return LXStatHelper::getHelper()->getSessionStat(); }
// Before the first spin this answers null, whereas `getSessionStatNative` answers an empty text.
std::optional<std::string> getStatExportDataNative() { return LXStatHelper::getHelper()->exportData(); }

void postNotificationTo2dxNative(NullableText name)
{
    // The notification carries no data; its name is the whole message.
    if (name)
        notifications().post(*name);
}

void bindSNSIdNative(NullableText snsUserId, NullableText snsUserName)
{
    UserDocumentManager* cloudSave = UserDocumentManager::getInstance();
    // Binding needs a user id that is not empty and a configured cloud save. The name must not be
    // null either, but it may be empty. Otherwise the call has no effect.
    if (snsUserId && snsUserName && !snsUserId->empty() && cloudSave->isConfigured())
        cloudSave->bindSNSId(*snsUserId, *snsUserName, nullptr);
}

void alertCallBackNative(int buttonIndex, NullableText text)
{
    // Null alone marks a dismissed alert. An empty text still counts as an answer and arrives
    // together with the button's index.
    if (text)
        UserDocumentManager::getInstance()->onAlertAnswered(buttonIndex, *text);
    else
        UserDocumentManager::getInstance()->onAlertDismissed();
}

// From here to `setBuyCardListNative` the calls end in empty functions of `GameConfig`. They
// change nothing, but the host can still make them.
void setIapCollectNumberNative(std::string_view text) { GameConfig::IAP_setIapCollectNumber(text); }
void setIapPercentNative(std::string_view text, float percent) { GameConfig::IAP_setIapPercent(text, percent); }
void setGoldsAmount() { GameConfig::setGoldsAmount(); }
void onResumeFromBackgroundNative() { GameConfig::onResumeFromBackground(); }
void severToSetMissionByTag(int first, int second) { GameConfig::severToSetMissionByTag(first, second); }
void setStartRewardNative(int number, std::string_view text) { GameConfig::NB_setStartReward(number, text); }
void setRewardEnable2Native(int number) { GameConfig::NB_setRewardEnable2(number); }
void setRecentListNative(std::string_view text, int number) { GameConfig::NB_setRecentList(text, number); }
void setRankListNative(std::string_view text, int number) { GameConfig::NB_setRankList(text, number); }
void setBuyCardListNative(int number, std::string_view text) { GameConfig::NB_setBuyCardList(number, text); }
void onDestroyNative() {}

// ServerProxyHelper

void getLotteryInfoSucceedNative(std::string_view answer) { announce("kGetLotteryInfoSucceed", answer); }
void getLotteryInfoFailedNative(std::string_view answer) { announce("kGetLotteryInfoFailed", answer); }
void doLotterySucceedNative(std::string_view answer) { announce("kDoLotterySucceed", answer); }
void doLotteryFailedNative(std::string_view answer) { announce("kDoLotteryFailed", answer); }
void getLotteryAwardListSucceedNative(std::string_view answer) { announce("kGetLotteryAwardListSucceed", answer); }
void getLotteryAwardListFailedNative(std::string_view answer) { announce("kGetLotteryAwardListFailed", answer); }
void removeLotteryAwardSucceedNative(std::string_view answer) { announce("kRemoveLotteryAwardSucceed", answer); }
void removeLotteryAwardFailedNative(std::string_view answer) { announce("kRemoveLotteryAwardFailed", answer); }
// Downloads report the way the lottery does, with a JSON text that is parsed before it is posted.
void downloadFileSucceedNative(std::string_view answer) { announce("kDownloadFileSucceed", answer); }
void downloadFileFailedNative(std::string_view answer) { announce("kDownloadFileFailed", answer); }

// SNSJNIHelper

std::string getHashOfString(std::string_view text)
{
    // The salt follows the text, and both are hashed as one: for "ab" the input is "ab" and then
    // the salt. Changing the order or the salt changes every hash, so results would no longer
    // match those computed before.
    return encoding::md5(std::string(text) + serviceSettings::hashSalt());
}

std::string getHashOfStringCommon(std::string_view text)
{
    return std::string(text) + serviceSettings::commonHashSalt();
}

} // namespace natives
