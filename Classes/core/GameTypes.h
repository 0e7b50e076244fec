#pragma once

// The numbers that saves, tables and screens share. They travel as ints, so the enums are plain ones.

/// What a reward or a price is made of. Any positive code is a product's FID, so functions take an `int`.
enum tGameResType : int {
    kResTypeChips = -1,
    kResTypeGems = -2,
    kResTypeFarmCoins = -3,
    kResTypeLottery = -4,      ///< A ticket for the prize wheel.
    kResTypeOnlineTicket = -5, ///< A ticket for the online lottery.
    kResTypeGameTicket = -6,   ///< A ticket for the purchase lottery's game.
    kResTypeNone = -2147483647,
};

/// Products below this FID are won in the slot machines; those from it on are made by the farm's machines.
constexpr int kFirstGoodsFID = 2001;

/// The tools that enlarge the warehouse.
constexpr int kToolFIDs[] = {1001, 1002, 1003};

/// The "Type" of a product's row.
enum tGameProductType : int { kProductTypeRaw = 1, kProductTypeTool = 2, kProductTypeGoods = 3 };

enum tSortType : int { kSortNone = 0, kSortDescending = 1, kSortAscending = 2 };

enum tWorldType : int { kWorldHome = 0, kWorldTown = 1 };

enum tIapShopType : int { kIapShopChips = 0, kIapShopGems = 1, kIapShopDiscountedChips = 2 };

enum tNextSceneType : int {
    kNextSceneLobby = 0,
    kNextSceneSlotMachine = 1,
    kNextSceneSmallGame = 2,
    kNextSceneFarm = 3,
    kNextSceneTown = 4,
};

enum tSmallGameType : int {
    kSmallGameNone = 0,
    kSmallGameWheel = 1,
    kSmallGameWatering = 2,
    kSmallGameGuessWhereIs = 3,
    kSmallGameBeatMole = 4,
};

/// The layouts of the top bar.
enum tSceneType : int {
    kSceneLobby = 0,
    kSceneSlotMachine = 1,
    kSceneSmallGame = 2,
    kSceneFarm = 3,
    kSceneNone = 5,
};

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerWeek = 604800;
