// Purchases, and what the facade passes on to the host.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "events/lottery/CLotteryRequests.h"
#include "events/lottery/CLotterySystem.h"
#include "store/email/CSendingioSystem.h"
#include "store/vip/CVipSystem.h"

#include <cmath>

namespace {
// Brings the saved purchase total up to the host's, works out the VIP level again after a
// purchase, and looks for waiting rewards when the game becomes active. Payments are counted in
// cents and become dollars only for the VIP level. Most of the other methods hand their arguments
// straight to one host function and return its answer, so this code holds no state of its own.
constexpr double kCentsPerDollar = 100;
}

int CGameConfig::syncTotalPayment()
{
    CGameData* player = CGameData::data();
    const int saved = std::max(player->getGameTotalIap(), 0);
    // The total only grows: with 500 saved and 1200 from the host, 700 is added, while a host
    // answer of 300 changes nothing.
    if (const int paid = SNSFunction_getTotalPayment(); paid > saved)
        player->addGameTotalIap(paid - saved);
    return player->getGameTotalIap();
}

void CGameConfig::onGameIapSuccess()
{
    // The divisor is a double, so cents survive the division and a started dollar counts in full:
    // 499 gives 4.99 and then 5, where whole-number division would give 4.
    CVipSystem::config()->caculateVipLevelBySpendValue(
        static_cast<int>(std::ceil(getTotalPayment() / kCentsPerDollar)));
    if (TopBar* bar = getTopBar())
        bar->setVipBtnShowInfo();
}

void CGameConfig::onGameBecomeActivity()
{
    CSendingioSystem::getInstance()->checkRewards();
    CSendingioSystem::getInstance()->checkUserStatus();
    SNSFunction_supersonicCheckOfferWallRewards();
    if (!CLotterySystem::config()->getPendingExchanges().empty())
        CLotteryRequests::config()->settleExchanges();
}

int CGameConfig::getNewNoticeCount() { return SNSFunction_getNewNoticeCount(); }
void CGameConfig::showNoticePopup() { SNSFunction_showNoticePopup(); }
void CGameConfig::showTestNotice() { SNSFunction_showTestNotice(); }
// True while the player is not connected yet, the reverse of the host's answer.
bool CGameConfig::canToFaceBook() { return !SNSFunction_isFacebookConnected(); }
void CGameConfig::connectFacebookAndInvite() { SNSFunction_connectFacebookAndInvite(); }
void CGameConfig::showInviteFriends() { SNSFunction_showInviteFriends(); }
bool CGameConfig::canShowFreeCoins() { return SNSFunction_isAdVisible(); }
void CGameConfig::showFreeGemsOfferOfType(int type) { SNSFunction_showFreeGemsOfferOfType(type); }
void CGameConfig::showPromotionsAD() { SNSFunction_showRandomPopup(); }
std::string CGameConfig::getUID() { return SNSFunction_getCurrentUID(); }
std::string CGameConfig::getVersion() { return SNSFunction_getVersionInfo(); }
std::string CGameConfig::getRemoteConfigCSVFile(std::string_view name)
{
    return SNSFunction_getRemoteConfigCSVFile(name);
}

std::string CGameConfig::getDownloadFilePath(std::string_view name) { return SNSFunction_getDownloadFilePath(name); }
std::string CGameConfig::getDownloadFolderPath() { return SNSFunction_getDownloadFolderPath(); }
bool CGameConfig::isDownloadFileExists(std::string_view name) { return SNSFunction_isDownloadFileExists(name); }
void CGameConfig::startDownloadWithFile(std::string_view name) { SNSFunction_downloadRemoteFile(name); }

std::string CGameConfig::getAndCheckDownloadFilePath(std::string_view name)
{
    // Empty text means that nothing was downloaded; callers such as playSoundWithName rely on it
    // to fall back to the packaged file.
    return isDownloadFileExists(name) ? getDownloadFilePath(name) : std::string();
}
