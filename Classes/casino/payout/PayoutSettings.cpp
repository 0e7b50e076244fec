/*
 * Fills the payout settings from built-in defaults and from the host's remote configuration.
 * Single numbers and short lists pass through Setting, which writes a value into its field only
 * when it lies in range, so a refused one leaves the field as it was. The table of tiers is parsed
 * from text by the same code for the default and the remote version, and is replaced as a whole or
 * not at all.
 */
#include "casino/payout/PayoutSettings.h"

#include "core/bridge/SNSFunction.h"
#include "engine/base/Text.h"

namespace {
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

// Each line is a tier: the dollars, then five rules of bet limit, code and money cap.
// "1:50,20,60000" gives players who paid up to 1 dollar code 20 on bets up to 50 while their money
// is within 60000. The text is a compile-time constant, so it is ready when a global object builds
// its settings at start-up.
constexpr std::string_view kDefaultTiers = "1:50,20,60000|250,15,60000|500,12,100000|2500,7,1000000|10000,5,10000000\n"
                                           "5:50,20,60000|250,15,60000|500,12,100000|2500,7,1000000|10000,5,10000000\n"
                                           "20:50,20,60000|250,15,60000|500,12,100000|2500,7,1000000|10000,5,10000000\n"
                                           "50:50,20,60000|250,15,60000|500,12,100000|2500,8,1200000|10000,6,10000000\n"
                                           "100:50,20,60000|250,15,60000|500,12,100000|2500,8,3000000|10000,7,10000000";
constexpr size_t kMostTiers = 5;
// One number for the dollars and three for each of the five rules.
constexpr size_t kNumbersPerTier = 16;

/// A setting and the values that it accepts.
struct Setting {
    // Refers to the settings field itself, so an accepted number takes effect at once.
    int& value;
    int least = 1;
    int most = kMost;

    void offer(int number) const
    {
        if (number >= least && number <= most)
            value = number;
    }
};

void readRemoteList(std::string_view key, std::initializer_list<Setting> settings)
{
    // Numbers belong to settings by position. The limit keeps the index inside the list, and a
    // shorter text leaves the later settings alone.
    const std::vector<int> numbers = parseStringToArray(SNSFunction_getRemoteConfigString(key, true), settings.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        settings.begin()[i].offer(numbers[i]);
}

/// Only the whole ones.
std::vector<PayoutSettings::Tier> parseTiers(std::string_view text)
{
    const std::vector<int> numbers = parseStringToArray(text, kMostTiers * kNumbersPerTier);
    // Whole division drops a broken last tier: 35 numbers give two tiers and the last three are
    // ignored.
    std::vector<PayoutSettings::Tier> tiers(numbers.size() / kNumbersPerTier);
    auto next = numbers.begin();
    for (PayoutSettings::Tier& tier : tiers) {
        tier.dollars = *next++;
        // Braces evaluate from left to right, which keeps the three reads in the order of the
        // fields.
        for (PayoutSettings::BetRule& rule : tier.bets)
            rule = {*next++, *next++, *next++};
    }
    return tiers;
}
} // namespace

std::vector<int> parseStringToArray(std::string_view text, size_t limit)
{
    constexpr std::string_view kNumberCharacters = "-0123456789";
    std::vector<int> numbers;
    size_t start = text.find_first_of(kNumberCharacters);
    while (start != text.npos && numbers.size() < limit) {
        // At the end of the text this is npos: substr then takes the rest, and the next search
        // finds nothing and ends the loop.
        const size_t end = text.find_first_not_of(kNumberCharacters, start);
        numbers.push_back(engine::parseInt(text.substr(start, end - start)));
        start = text.find_first_of(kNumberCharacters, end);
    }
    return numbers;
}

std::vector<PayoutSettings::Tier> PayoutSettings::defaultTiers() { return parseTiers(kDefaultTiers); }

void PayoutSettings::readRemote()
{
    // Without a range of its own a setting accepts 1 and up, so a 0 changes nothing there. Those
    // with kLeast take any number.
    const std::pair<std::string_view, Setting> settings[] = {
        {"kSlotHitBottomTimes", {bottomHits}},
        {"kSlotMaxBounceTimes1", {bounceTimes, kLeast}},
        {"kSlotMinBuyCoins", {minPurchase}},
        {"kSlotMaxMoneyLimit", {maxMoneyLimit, 1, 3000000}},
        {"kSlotMinMoneyLimit", {minMoneyLimit}},
        {"kSlotMinMaxWinCount", {winCount}},
        {"kSlotRateModel", {rateModel, kLeast}},
        {"kSlotMaxBottomTimes1", {bottomTimes}},
        {"kSlotSpinPeriod", {spinPeriod}},
        {"kSlotWinRate", {winRate}},
        {"kSlotMaxBounceRate1", {bounceRate}},
        {"kSlotMoneyDailyResetLimit", {dailyResetLimit}},
        {"kSlotMaxLowRateSpin", {lowRateSpins}},
        {"kSlotMinCollectionItemBet", {itemMinBet}},
        {"kSlotHappyCollectionItemBet", {itemHappyBet}},
        {"kSlotCollectionItemRateBase", {itemRateBase, 50001}},
        {"kSlotCollectionItemLastRate", {itemLastRate, 101}},
        {"kVantorrPayoutModel2", {payoutModel}},
        {"kVantorrDefaultPayout", {defaultPayout, 1, 9}},
        {"kLowBetMaxSpinPerLevel", {lowBetSpinsPerLevel}},
    };
    for (const auto& [key, setting] : settings)
        setting.offer(SNSFunction_getRemoteConfigInt(key));

    // Both bounds are included: "50000,24" sets the allowance and the hours and keeps the other
    // five.
    readRemoteList("kLevelPayoutParams", {{level.moneyAllowance, 10001, 999999},
                                          {level.renewalHours, 4, 47},
                                          {level.levelsPerHundredDollars, 2, 29},
                                          {level.dropPercent, 2, 89},
                                          {level.beginnerCode, 11, 29},
                                          {level.regularCode, 11, 19},
                                          {level.richCode, 1, 9}});
    readRemoteList("kLevelDropPayoutParams", {{drop[0]}, {drop[1]}});

    // An empty table must not get through, because getPayoutByBet relies on there being a last
    // tier.
    if (std::vector<Tier> remote = parseTiers(SNSFunction_getRemoteConfigString("kPayoutForBet")); !remote.empty())
        tiers = std::move(remote);
}
