/*
 * Forwards each lottery and download call unchanged to the host function of the same name, so that
 * callers need no host header. The requests return nothing; the file check alone gives its result
 * at once.
 */
#include "core/bridge/ServerProxy.h"

#include "core/bridge/ServerProxyHelper.h"

void ServerProxy_getLotteryInfo() { ServerProxyHelper_getLotteryInfo(); }

void ServerProxy_doLottery(std::string_view userId, std::string_view facebookUid)
{
    ServerProxyHelper_doLottery(userId, facebookUid);
}

void ServerProxy_getLotteryAwardList(std::string_view userId) { ServerProxyHelper_getLotteryAwardList(userId); }

void ServerProxy_removeLotteryAward(std::string_view userId, std::string_view awardId)
{
    ServerProxyHelper_removeLotteryAward(userId, awardId);
}

void ServerProxy_downloadFile(std::string_view url, std::string_view name)
{
    ServerProxyHelper_downloadFile(url, name);
}

bool ServerProxy_isDownloadFileExist(std::string_view name) { return ServerProxyHelper_isDownloadFileExist(name); }
