#pragma once

#include "core/Record.h"

/// What an achievement counts. Its sub-type is the symbol or the product, or 0.
enum tAchievementType : int {
    kAchievementWinChips = 1,
    kAchievementFindSymbol = 2,
    kAchievementEarnProduct = 3,
    kAchievementEarnExp = 4,
    kAchievementLineOfThree = 5,
    kAchievementLineOfFour = 6,
    kAchievementLineOfFive = 7,
    kAchievementMaxBetSpin = 8,
};

/// The achievements of the machine being played. Each has three stars, which the player collects by hand and which add
/// up to the star level of the machine's building. Nothing here saves.
class CAchievementSystem {
public:
    static constexpr int kStarsPerAchievement = 3;

    /// A custom event, posted whenever a star is collected, so that the slot screen can refresh its badge.
    static constexpr std::string_view kStarCollected = "AchievementStarCollected";

    struct Star {
        int64_t target = 0;
        int64_t coins = 0;
        int64_t gems = 0;
    };

    static CAchievementSystem* config();

    void setAchievementWitMachineFID(int machineFID, Record progress);

    /// The machine's rows, in the table's order.
    const std::vector<Record>& getAchievements() const { return m_rows; }
    Record getAchievementDataWithFID(int fid) const;
    Record getAchievementCurrentInfoWithFID(int fid) const { return m_progress.getRecord(fid); }

    /// Both answer whether a star now waits to be collected.
    bool addNumWithType(int type, int subType, int64_t amount);
    bool addNumWithType(int type, int64_t amount) { return addNumWithType(type, 0, amount); }
    void addNumWithAchievementFID(int fid, int64_t amount);

    int getAchievementStarWithFID(int fid) const;
    int64_t getAchievementHasNumWithFID(int fid) const;
    bool hasAllStars(int fid) const { return getAchievementStarWithFID(fid) == kStarsPerAchievement; }
    int getAchievementStarNum() const;
    int getAchievementTotalStarNum() const { return kStarsPerAchievement * static_cast<int>(m_rows.size()); }

    /// The star that the player works towards; the last one once all are held.
    Star getNextStar(int fid) const;
    bool canCollectStar(int fid) const;
    bool hasAchievementComplete() const;

    /// Pays and takes a star. Progress beyond its target counts towards the next.
    void upStarWithAchievementFID(int fid, int64_t coins, int64_t gems);

    /// Tells the platform how far this machine's stars have come, if it has an achievement there.
    void submitPlatformAchievement() const;

private:
    bool isKnown(int fid) const { return getAchievementDataWithFID(fid) && getAchievementCurrentInfoWithFID(fid); }
    void updateBuildingStars();

    int m_machineFID = 0;
    std::vector<Record> m_rows;
    Record m_progress;
};
