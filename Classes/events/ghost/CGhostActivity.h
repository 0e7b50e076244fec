#pragma once

#include "events/EventTime.h"
#include "events/ghost/GhostCounters.h"
#include "events/ghost/GhostFigure.h"

#include <optional>

/// A row's "ActivityType".
using EActivity_Type = int;

/// Two timed activities: the ghost that flies over the slot screens and pays chips when tapped, and the treasure chest
/// that turns up on the farm every two hours.
class CGhostActivity {
public:
    static constexpr std::string_view kGhostActivityID = "1";
    static constexpr std::string_view kChestActivityID = "2";

    /// What a value of the chest reads while it has none.
    static constexpr int kNone = -1;
    enum GiftPosition { kGiftOnHomeFarm = 0, kGiftInTown = 1 };
    enum GiftType { kFarmCoinChest = 0, kGemChest = 1 };
    enum RewardType { kRewardGems = 1, kRewardChips = 2 };

    static constexpr int kSecondsBetweenChests = 7200;

    static CGhostActivity* config();

    void readActivityInfo();
    void setActivityInfo(Record table) { m_table = std::move(table); }
    bool checkActivityOpenState(std::string_view id) const;
    EActivity_Type getActivityType(std::string_view id) const;
    std::optional<std::string> getActivityIDByType(EActivity_Type type) const;

    void setUserFlyActivityInfo(Record save);

    // The ghost, for as long as a slot screen lives.
    void createGhostSprite(engine::Node* screen, engine::Vec2 position);
    void spinOperation(int win, int totalBet, bool isFreeSpin);
    void onClick(engine::Vec2 position);

    /// Stores the counters and saves.
    void releaseGhostActivity();

    const GhostCounters& getCounters() const { return m_counters; }

    /// The chips for tapping the ghost; 0 until it has first appeared.
    int getGhostReward() const { return m_reward; }

    /// Starts the clock that places chests. It stops itself when it finds their activity closed.
    void startTimer();

    // The chest. None of these saves the game.
    int readGiftPosition() const { return m_chest.getInt("giftPosition", kNone); }
    int readGiftType() const { return m_chest.getInt("giftType", kNone); }
    int readOpenCost() const { return m_chest.getInt("openCost", kNone); }
    int readRewardType() const { return m_chest.getInt("rewardType", kNone); }
    int64_t readCloseTime() const { return event_time::read(m_chest, "closeTime", kNone); }
    int64_t readRewardAppearTime() const { return event_time::read(m_chest, "appearTime", kNone); }
    void saveGiftPostion(int position) { m_chest.setInt("giftPosition", position); }
    void saveGiftType(int type) { m_chest.setInt("giftType", type); }
    void saveOpenCost(int cost) { m_chest.setInt("openCost", cost); }
    void saveRewardType(int type) { m_chest.setInt("rewardType", type); }
    void saveCloseTime(int64_t time) { m_chest.setInt("closeTime", time); }
    void saveRewardAppearTime(int64_t time) { m_chest.setInt("appearTime", time); }
    void resetGift();

    /// The gems or chips in the chest.
    int getReward() const;

    struct OpenedGift {
        int rewardType;
        int amount;
    };

    /// Credits what the chest holds, clears it and saves, all at once, so that no restart can lose the reward or offer
    /// the chest again. The price is the caller's to take first. Nothing without a chest or outside its activity.
    std::optional<OpenedGift> openGift();

private:
    void loadCounters(Record save);
    void writeUserInfo();
    void runFlyAction_SmallGhost() { m_smallGhost.fly(checkActivityOpenState(kGhostActivityID)); }
    void runFlyAction_BigGhost() { m_bigGhost.fly(checkActivityOpenState(kGhostActivityID)); }

    void updateTimer();
    void placeChest();
    int getCost() const;
    int getRandomReType() const;

    Record m_table;
    Record m_save;
    Record m_chest;
    GhostFigure m_bigGhost{GhostFigure::kBig};
    GhostFigure m_smallGhost{GhostFigure::kSmall};
    GhostCounters m_counters;
    int m_reward = 0;
};
