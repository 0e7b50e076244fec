#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The numbers of a text in which anything but digits and "-" separates; at most `limit` of them.
std::vector<int> parseStringToArray(std::string_view text, size_t limit);

/// The tuning of the payout chooser. Money is in hundreds of chips.
struct PayoutSettings {
    /// How long a player is favoured, and how much.
    struct LevelRule {
        int moneyAllowance = 60000;
        int renewalHours = 24;
        int levelsPerHundredDollars = 10;
        int dropPercent = 10;
        int beginnerCode = 15;
        int regularCode = 12;
        int richCode = 7;
    };

    struct BetRule {
        int betLimit = 0;
        int code = 0;
        int moneyCap = 0;
    };

    /// The rules for players who have paid up to so many dollars.
    struct Tier {
        int dollars = 0;
        std::array<BetRule, 5> bets;
    };

    /// Takes over each value of the host's remote configuration that lies in its range.
    void readRemote();

    static std::vector<Tier> defaultTiers();

    int bottomHits = 10;
    int bounceTimes = 1;
    int minPurchase = 10000;
    int maxMoneyLimit = 3000000;
    int minMoneyLimit = 1000;
    int winCount = 10;
    int rateModel = 0;
    int bottomTimes = 3;
    int spinPeriod = 20;
    int winRate = 50;
    int bounceRate = 50;
    int dailyResetLimit = 50000;
    int lowRateSpins = 0;
    int itemMinBet = 1000;
    int itemHappyBet = 10000;
    int itemRateBase = 400000;
    int itemLastRate = 100;
    int payoutModel = 0;
    int defaultPayout = 7;
    int lowBetSpinsPerLevel = 2000;
    LevelRule level;
    std::array<int, 2> drop{95, 7};
    std::vector<Tier> tiers = defaultTiers();
};
