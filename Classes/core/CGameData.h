#pragma once

#include "core/GameTypes.h"
#include "core/Record.h"

class CIapLayerDelegate;
class CSlotMachine;

/// Free chips accrue in steps of this many seconds, up to the second limit.
constexpr int Free_Bonus_Time_Count = kSecondsPerHour;
constexpr int Free_Bonus_Max_Time_Count = 8 * kSecondsPerHour;

/// The player's state, and the keeper of the save document, of which every system holds its own part. Changing a value
/// and saving are separate steps: nothing here saves unless it says so.
class CGameData : public engine::Object {
public:
    /// The first call starts a new game from the template save, and so creates every system.
    static CGameData* data();

    // The document

    /// Makes a text the live document and hands every system its part. An unreadable text starts a new game instead;
    /// unless it was empty, a copy of it is kept in the host's documents and the answer is false. A document that is
    /// not a whole save is kept aside in the same way, but the game in play goes on.
    bool readGameData(std::string_view text);

    /// Whether a document holds what every save of the game holds: the chips and the level.
    static bool isWholeSave(const Record& root);

    /// Starts over from the template save.
    void initUserSave();
    void initGameData();

    std::string getSaveString() const;
    void logSaveString() const {}

    /// Asks the host to fetch and store the document.
    static void saveGameData();

    /// A machine's entries, which are created when missing.
    Record getMachineDataWithFID(int machineFID);
    Record getAchievementDataWithMachineFID(int machineFID);
    void setMachineDataWithIndex(int index, const Record& entry);

    int getAchievementStarWithMachineFID(int machineFID);
    int getAchievementTotalStarWithMachineFID(int machineFID) const;
    int getMachineStarLevelWithFID(int machineFID);

    /// Empty when there is none.
    std::string getUUID() const;

    /// Never replaces one that the document has.
    void saveUUID(std::string_view uuid);

    // Currencies. A negative amount spends, and no balance falls below 0.

    int64_t getCoins() const;
    int64_t getGems() const;
    int64_t getFarmCoins() const;
    int64_t getLotteries() const;

    void addCoins(int64_t delta);
    void addCoinsAndCheckBet(int64_t delta) { addCoins(delta); }
    void addFarmCoins(int64_t delta);
    void addLotteries(int64_t delta);

    /// With a reason, the gems are reported to analytics.
    void addGems(int64_t delta, std::string_view reasonKey = {});

    /// With `openShop`, a shortage opens the fitting page of the shop.
    bool hasCoins(int64_t amount, bool openShop = false, CIapLayerDelegate* delegate = nullptr) const;
    bool hasGems(int64_t amount, bool openShop = false, CIapLayerDelegate* delegate = nullptr) const;
    bool hasFarmCoins(int64_t amount, bool openShop = false, CIapLayerDelegate* delegate = nullptr) const;
    bool hasLotteries(int64_t amount) const { return getLotteries() >= amount; }

    // Level and experience

    static constexpr int getGameMaxLevel() { return 169; }
    int getLevel() const;
    bool isLevelLocked() const { return isLevelLocked(getLevel()); }
    static bool isLevelLocked(int level) { return level >= getGameMaxLevel(); }

    /// The experience that finishes a level.
    int64_t getLevelUpExp(int level) const;
    int64_t getExpWithLevel(int level) const { return getLevelUpExp(level); }
    static int getExpWithBetType(int type);

    /// Never raises the level: ask `checkUpLevel` when the spin is over.
    void addExp(int64_t amount);
    bool checkUpLevel() const;

    /// Raises the level, drops surplus experience and saves. The caller pays the level's bonus.
    void levelUp();
    static int64_t getLevelUpBonusCoins(int level);
    static int getLevelUpBonusGems(int level);

    void addLevel(int levels);
    void resetLevel(int level);
    void saveExp();

    int getTotalSpin() const;
    void addTotalSpin(int spins);
    bool getVilleIsOpened() const;

    /// Saves.
    void setVilleIsOpened(bool open);

    // The machine and its bets

    /// Replaces the current machine and picks the bet for it.
    void setSlotMachineWithFID(int machineFID);
    CSlotMachine* getSlotMachine() const { return slotMachine; }

    /// 0 before the first machine is chosen.
    int getSlotMachineFID() const;

    void setBetType(int type, bool isFree);

    /// One step, wrapping round between the level's bounds.
    void changeBetType(bool up);
    int changeToMaxBet();

    /// Picks the highest unlocked bet that costs no more than a tenth of the chips.
    void caculateBetTypeByNewRule();

    static int getMaxBetTypeWithLevel(int level);
    static int getMinBetTypeWithLevel(int level);
    int getLevelMaxBetType() const { return getMaxBetTypeWithLevel(getLevel()); }
    bool isMaxBet() const { return betType == getLevelMaxBetType(); }
    bool checkBetReduceToMinBet() const { return betType < minBetType; }
    bool checkBetAddToMaxBet() const { return levelMaxBetType < betType; }
    void resetBoostType() { boostType = 1; }

    /// What one line wins with a run of `count` cells, boost included.
    int64_t getBetRewardNum(const CSlotMachine* machine, int lineBet, int cellType, int count, bool isFree) const;
    static int getLineRewarCellNum(const CSlotMachine* machine, int cellType);

    /// Reports the spins made since the last report.
    void collectMachineSpinNum(bool skip = false);

    int getConfigSpinPayout(int totalBet) const;
    static int getConfigFreeSpinPayout();

    // Free chips

    static int64_t getFreeBonusWithLevel(int level, int64_t seconds);

    /// Moves the clock past what was collected; a started hour keeps counting.
    void resetFreeBonusTime();
    void saveBounusTime();

    // Purchases and offers

    /// In cents, as last agreed with the host.
    int getGameTotalIap() const;
    void addGameTotalIap(int cents);

    /// The window within which a player must pay to unlock the purchase-gated machine.
    Record getMineData();
    int getMineUnlockProgressStartTime();
    int getMineUnlockProgressStartTotalPay();
    static constexpr int getMineUnlockProgressDuration() { return kSecondsPerWeek; }
    static constexpr int getMineUnlockCost() { return 14900; }
    void refreshMineDataIfNeed();

    /// Pays what the offer wall's running total has gained, and saves.
    void updateSupersonicOWCredits(int totalCredits);

    /// Pays for watched videos, and saves.
    void updateSupersonicRVCount(int videos);
    bool isSupersonicOWReachLimited();
    bool isSupersonicRVReachLimited();

    // For the host

    static int64_t getNormalOrderScore();
    static int64_t getTimeLimitedOrderScore();
    static int64_t getNewTimeLimitedOrderScore() { return getTimeLimitedOrderScore(); }
    static int64_t getAdvancedTimeLimitedOrderScore();

    /// Asks for the reminders that a player who leaves now should get.
    void checkAddNotification() const;

    /// In percent.
    static int getRemoteFileProgressWithID(std::string_view id);
    static void updateRemoteFileDownloadProgress(std::string_view id, int percent);

    /// The document's root. A load replaces it.
    Record saveRoot = Record::create();

    int64_t lastWin = 0;
    int64_t curExp = 0;
    int betType = 0;
    int boostType = 1; ///< Multiplies line wins.
    int freeBonusTime = 0;
    int minBetType = 0;
    int levelMaxBetType = 0;

    /// `kSceneFarm` once a farm screen has been built, `kSceneLobby` once the lobby has.
    int farmSceneMark = kSceneLobby;

    /// Whether the next slot screen plays its delayed entry; not after a bonus game.
    bool slotEntryIntro = true;

private:
    static constexpr int kStartingChips = 100000;
    static constexpr int kStartingFarmCoins = 500;

    void initExpConfig();
    void useDocument(Record root);
    void attachMachine();
    void attachAchievements();
    void updateBetRange();

    std::vector<int64_t> expTable;
    engine::Ref<CSlotMachine> slotMachine;
};
