#pragma once

#include "events/cargo/CargoOrderSystem.h"
#include "events/plane/PlaneOrder.h"

#include <array>
#include <span>

/// The plane: nine orders on a 3 x 3 board for 30 hours, then a pause of 4. Completed lines of the board earn gifts.
class CAdvancedLimitedOrderSystem : public CargoOrderSystem {
public:
    /// Posted at every tick of the clock while a period runs.
    static constexpr std::string_view kBeginNotification = "advancedLimitedOrderBegin";
    static constexpr std::string_view kEndNotification = "advancedLimitedOrderEnd";

    static constexpr int kBoardSide = 3;
    static constexpr int kOrderCount = kBoardSide * kBoardSide;

    struct Position {
        int x; ///< The row.
        int y; ///< The column.

        int orderIndex() const { return x * kBoardSide + y; }
    };

    struct Line {
        std::array<Position, kBoardSide> pos;
        bool isCompleted = false;
    };

    /// Earned at this many completed lines; the ratio is of twice the board's value.
    struct GiftTier {
        int lines;
        float rewardRatio;
    };

    static CAdvancedLimitedOrderSystem* config();

    CAdvancedLimitedOrderSystem();

    void updateSavedDict(Record save);

    /// A save with any "openProgress" has its event opened by this question.
    bool isOpenLimitedOrder();
    int getOpenProgress() const;

    /// Schedules the next period and draws its orders.
    void createOrders();

    /// Draws new orders for the same period.
    void refreshOrders();
    void beginOrdersNow();

    /// Ends the period now.
    void submitOrders();

    /// Row by row.
    std::vector<PlaneOrder> getOrders() const;

    /// False once the period has ended, the orders were redrawn or another save was loaded.
    bool isCurrentOrder(const PlaneOrder& order) const;

    /// With true: whether all are delivered. With false: whether none is.
    bool getAllOrdersCompletedStatus(bool completed) const;

    /// Marks the order and saves; the caller takes the goods and pays the gifts.
    void completeOrder(PlaneOrder order);

    PlaneOrder createOrder(int productFID, int amount) const { return {productFID, amount}; }
    int getOrderProductRandomNum(int productFID) const;

    const std::vector<Line>& getLines() const { return m_lines; }
    std::vector<Line> getCompletedLines() const;
    void updateOrderGrids();

    std::span<const GiftTier> getRewardGiftData() const;

    /// What an order's goods are worth. It is shown, and sizes the gifts, but is not paid.
    int64_t getOrderRewardCoins(const PlaneOrder& order) const;
    int64_t getOrdersTotalRewardCoins() const;

    /// The gift for exactly this many lines; 0 when there is none.
    int64_t getOrderRewardCoins(int lines) const;

    /// The leaderboard points of a gift.
    int64_t canAddOrderScoreNum(int64_t coins) const;

    /// Shown beside the countdown; nothing pays it.
    int getRewardLotteries() const;

private:
    void updateOnTimer() override;
    void updateLines();

    std::array<bool, kOrderCount> m_grid{};
    std::vector<Line> m_lines;
};
