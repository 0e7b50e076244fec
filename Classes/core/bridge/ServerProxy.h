#pragma once

#include <string_view>

// The prize lottery's requests, which the host sends. Each is answered later by the notification named beside it,
// with "Succeed" or "Failed" appended. Its object is the server's dictionary, or null even after a success.

void ServerProxy_getLotteryInfo();                                                      ///< "kGetLotteryInfo"
void ServerProxy_doLottery(std::string_view userId, std::string_view facebookUid);      ///< "kDoLottery"
void ServerProxy_getLotteryAwardList(std::string_view userId);                          ///< "kGetLotteryAwardList"
void ServerProxy_removeLotteryAward(std::string_view userId, std::string_view awardId); ///< "kRemoveLotteryAward"
void ServerProxy_downloadFile(std::string_view url, std::string_view name);             ///< "kDownloadFile"

bool ServerProxy_isDownloadFileExist(std::string_view name);
