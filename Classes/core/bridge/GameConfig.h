#pragma once

#include "core/Record.h"

#include <span>

/// The resource codes of the host interface. They are not those of `tGameResType`.
enum tHostResourceType {
    kHostResourceChips = 1,
    kHostResourceGems = 2,
    kHostResourceTotalSpins = 3,
    kHostResourceLevel = 4,
    kHostResourceFarmCoins = 101,
    kHostResourceVipLevel = 102,
};

/// What the game does for its host: the work behind the natives.
class GameConfig {
public:
    GameConfig() = delete;

    static std::string getGameData();

    /// False when the text is no save. The game has then kept a copy of it and started anew.
    static bool setGameData(std::string_view saveText);

    /// Empty when the save has none.
    static std::string getUUID();

    /// Grants a `tHostResourceType` and saves. A level is set, not added. The flag has no effect.
    static void addGameResource(int type, int amount, bool flag = false);

    /// Chips, gems, total spins or level, held within 32 bits; 0 for any other type.
    static int getGameResource(int type);

    /// Writes those four as 32-bit numbers, and answers how many bytes that took; 0 when they do not fit.
    static int dumpProtectedData(std::span<std::byte> buffer);

    static void pauseGame(bool pause);
    static void updateRemoteFileDownloadProgress(std::string_view fileName, int percent);
    static void onPopupNoticeChanged();

    /// In seconds.
    static int getQuestWaitingTime();

    // Purchases

    static void purchaseSucceed(std::string_view productId);
    static void buyIapItemInfo(std::string_view productId, int amount, int price);
    static void showIapWheel();
    static bool isIapWheelSpin();
    static int caculateIapWheelBeiValue();
    static int getIapWheelBeiValue();
    static void showIapWheelPurchaseState(bool succeeded);

    // The social network

    static void loginSuccess();
    static void loginFailed();

    /// Answers the chips that the story earned.
    static int publishFeedSuccess();

    static void setFriendsDic(const Record& friends);
    static void serverFriendInfo(const Record& scores);
    static void setMsgsDic(const Record& messages);

    // What a host may call although it means nothing in this game

    static void setThreeFriendHeadImage(std::string_view, std::string_view, std::string_view) {}
    static void IAP_setIapCollectNumber(std::string_view) {}
    static void IAP_setIapPercent(std::string_view, float) {}
    static void setGoldsAmount() {}
    static void onResumeFromBackground() {}
    static void severToSetMissionByTag(int, int) {}
    static void NB_setStartReward(int, std::string_view) {}
    static void NB_setRewardEnable2(int) {}
    static void NB_setRecentList(std::string_view, int) {}
    static void NB_setRankList(std::string_view, int) {}
    static void NB_setBuyCardList(int, std::string_view) {}
    static int getIapItemCoinNumber(std::string_view /*productId*/) { return 0; }
    static void onGetSystemNotice(std::string_view /*text*/) {}
    static void buyPromotionIap(int, std::string_view /*productId*/) {}
};

inline void initGameData() {}
