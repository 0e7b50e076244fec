#pragma once

#include "casino/payout/PayoutSettings.h"

#include <cstdint>

/// Proposes, for each spin, a code for how generously it should pay: the higher, the more. The machines take no notice
/// of it, and their stops stay uniform.
class SNSSlotPayoutInfo {
public:
    /// What `saveData` writes and `loadData` reads.
    using Image = std::array<int, 14>;

    /// The code for a paid spin.
    int onMoneyChanged(int64_t chips, int totalBet);
    int getFreeSpinPayout();

    /// Money and bet are in hundreds of chips, as in the settings.
    int getPayoutByBet(int64_t money, int bet) const;

    void setRemoteParameters();
    const PayoutSettings& settings() const { return m_settings; }

    /// Starts over for a player who holds so many chips.
    void initData(int chips);

    /// Bought chips fill the pool from which the purchase model pays.
    void onBuyCoins(int chips);

    /// Ends the generous spell.
    void startEarnMoney();
    bool isWinSpin() const;

    /// 1 when the last spin finds a collection item, else 0.
    int getCollectionItemID() const;

    /// Both answer the image's format.
    int saveData(Image& image);
    int loadData(const Image& image);

private:
    int levelModelCode(int64_t money, int bet);
    int purchaseModelCode(int bet);
    void renewAllowance(int level);
    void rewardPurchases(int level, int64_t money);
    void tightenAllowance(int level);
    int generousCode(int level, int64_t money) const;
    std::array<int*, std::tuple_size_v<Image>> imageFields();

    PayoutSettings m_settings;
    int m_moneyLimit = 20000; ///< A player who holds more is no longer favoured.
    int m_levelThreshold = 0; ///< Nor is one who has reached this level.
    int m_resetTime = 0;
    int m_today = 0;

    int m_spinsSeen = 0;
    int m_freeSpins = 0; ///< Since the last paid one.
    int m_lastBet = 0;
    int m_purchasePool = 0;
    int m_paymentSeen = 0;
    int m_levelSeen = 0;
    int m_totalSpinsSeen = 0;
};

extern SNSSlotPayoutInfo g_PayoutInfo;
