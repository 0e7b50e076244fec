/*
 * Chooses a payout code for each spin from the player's money, bet, level and purchases.
 * onMoneyChanged is called for a paid spin and hands over to one of three models: by level, by
 * purchased chips or by bet, the level model falling back on the bet table for players it does not
 * favour. The level model lives on m_moneyLimit and m_levelThreshold, the purchase model on
 * m_purchasePool, and all three persist through saveData and loadData. Free spins only count
 * themselves since the last paid one.
 */
#include "casino/payout/SNSSlotPayoutInfo.h"

#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Arithmetic.h"
#include "engine/base/Text.h"

SNSSlotPayoutInfo g_PayoutInfo;

namespace {
enum Model { kLevelModel, kPurchaseModel, kBetModel };

constexpr int kChipsPerMoney = 100;
constexpr int kCentsPerDollar = 100;
constexpr int kImageFormat = 20;

constexpr int kLowestCode = 3;
constexpr int kMeanCode = 5;
constexpr int kPlainFreeCode = 9;
constexpr int kFairCode = 15;
constexpr int kGenerousCode = 22;
constexpr int kJackpotCode = 50;

constexpr int kFirstGenerousFreeSpin = 2;
constexpr int kLastGenerousFreeSpin = 6;

constexpr int kFirstRegularLevel = 10;
constexpr int kLevelsPerRenewal = 2;
constexpr int kMostLevelsAhead = 10;
constexpr int kHighestMoneyLimit = 10000000;
constexpr int kLeastLimitDrop = 100000;
constexpr int kLeastMoneyCap = 10000;
constexpr double kLimitAfterPurchase = 1.5;

/// The codes of players who hold less than a share of the money limit, the poorest first.
constexpr struct {
    // The divisor of the money limit below which the code applies.
    int share;
    int code;
} kPoorPlayerCodes[] = {{16, 20}, {8, 18}, {4, 15}};

using engine::saturate;

bool chance(int percent) { return GameUtils::getRandValue(1, 100) <= percent; }
} // namespace

int SNSSlotPayoutInfo::onMoneyChanged(int64_t chips, int totalBet)
{
    const int64_t money = chips / kChipsPerMoney;
    // A paid spin ends the series that getFreeSpinPayout counts.
    m_freeSpins = 0;
    ++m_spinsSeen;
    m_lastBet = totalBet / kChipsPerMoney;
    // A model number without a case of its own also ends up in the level model.
    switch (m_settings.payoutModel) {
    case kPurchaseModel: return purchaseModelCode(m_lastBet);
    case kBetModel: return getPayoutByBet(money, m_lastBet);
    default: return levelModelCode(money, m_lastBet);
    }
}

int SNSSlotPayoutInfo::getFreeSpinPayout()
{
    ++m_freeSpins;
    // The second to the sixth free spin after a paid one are generous; the first and those from
    // the seventh on get the plain code.
    return m_freeSpins >= kFirstGenerousFreeSpin && m_freeSpins <= kLastGenerousFreeSpin ? kGenerousCode
                                                                                         : kPlainFreeCode;
}

int SNSSlotPayoutInfo::levelModelCode(int64_t money, int bet)
{
    const int level = std::min(CGameData::data()->getLevel(), SNSFunction_getDuskmereMaxLevel());
    // The order matters: the first two steps can raise the limit and the threshold, and
    // tightenAllowance then brings both back within bounds.
    renewAllowance(level);
    rewardPurchases(level, money);
    tightenAllowance(level);

    const int totalSpins = CGameData::data()->getTotalSpin();
    // The exchange also stores the new total for the next call. A total that has not moved since
    // then rules out favour for this spin.
    const bool spinsStandStill = totalSpins == std::exchange(m_totalSpinsSeen, totalSpins);
    const bool favoured = (level < kFirstRegularLevel || level < m_levelThreshold) && !spinsStandStill &&
                          level != SNSFunction_getDuskmereMaxLevel();
    // Twice the limit is checked before favour, so it holds for all levels. The 64-bit product
    // cannot overflow.
    if (money > int64_t{2} * m_moneyLimit)
        return kMeanCode;
    return favoured ? generousCode(level, money) : getPayoutByBet(money, bet);
}

void SNSSlotPayoutInfo::renewAllowance(int level)
{
    const int now = SNSFunction_getCurrentTime();
    // A clock that was set back gives a negative time and renews as well. With m_resetTime still
    // 0, the first call renews at once.
    const int64_t elapsed = int64_t{now} - m_resetTime;
    if (elapsed >= 0 && elapsed < int64_t{m_settings.level.renewalHours} * kSecondsPerHour)
        return;
    m_resetTime = now;
    // Renewal only raises: at level 12 a threshold of 9 becomes 14, while one of 20 stays.
    m_levelThreshold = std::max(m_levelThreshold, level + kLevelsPerRenewal);
    m_moneyLimit = std::max(m_moneyLimit, m_settings.level.moneyAllowance);
}

void SNSSlotPayoutInfo::rewardPurchases(int level, int64_t money)
{
    const int payment = SNSFunction_getTotalPayment();
    const int64_t newCents = int64_t{payment} - m_paymentSeen;
    if (newCents <= 0)
        return;
    // Remembering the total makes each payment count once.
    m_paymentSeen = payment;
    // With 10 levels per hundred dollars, 2000 new cents give 10 * 2000 / 10000 = 2 levels.
    const int64_t levels = m_settings.level.levelsPerHundredDollars * newCents / (int64_t{100} * kCentsPerDollar);
    m_levelThreshold = saturate<int>(static_cast<double>(std::max(m_levelThreshold, level) + levels));
    // Holding 100000 at the time lifts the limit to at least 150000, so the buyer is not at once
    // too rich for favour.
    m_moneyLimit = std::max(m_moneyLimit, saturate<int>(kLimitAfterPurchase * static_cast<double>(money)));
}

void SNSSlotPayoutInfo::tightenAllowance(int level)
{
    // Also bounds the excess below, whose product with a percentage of at most 89 then fits an
    // int.
    if (m_moneyLimit <= 0 || m_moneyLimit > kHighestMoneyLimit)
        m_moneyLimit = kHighestMoneyLimit;
    m_levelThreshold = std::min(m_levelThreshold, level + kMostLevelsAhead);

    const bool levelRose = level > std::exchange(m_levelSeen, level);
    const int excess = m_moneyLimit - m_settings.level.moneyAllowance;
    // At an allowance of 60000, a limit of 2060000 has an excess of 2000000 and drops by 10
    // percent, 200000. An excess of 50000 is less than the least drop and goes entirely, so the
    // limit never falls below the allowance here.
    if (levelRose && excess > 0)
        m_moneyLimit -= std::min(excess, std::max(excess * m_settings.level.dropPercent / 100, kLeastLimitDrop));
}

int SNSSlotPayoutInfo::generousCode(int level, int64_t money) const
{
    if (money >= m_moneyLimit)
        return m_settings.level.richCode;
    // The shares must stay in falling order, since the first match wins. At a limit of 80000,
    // money below 5000 gets 20, below 10000 gets 18 and below 20000 gets 15.
    for (const auto [share, code] : kPoorPlayerCodes)
        if (money < m_moneyLimit / share)
            return code;
    return level < kFirstRegularLevel ? m_settings.level.beginnerCode : m_settings.level.regularCode;
}

int SNSSlotPayoutInfo::getPayoutByBet(int64_t money, int bet) const
{
    // Each search leaves out the last entry, which serves whatever lies beyond the others.
    const int payment = SNSFunction_getTotalPayment();
    const auto& tiers = m_settings.tiers;
    // The tiers must not be empty. In the default table, 500 cents paid match the tier of 5
    // dollars, and 501 go on to that of 20.
    const auto& rules = std::find_if(tiers.begin(), tiers.end() - 1, [&](const auto& tier) {
                            return int64_t{tier.dollars} * kCentsPerDollar >= payment;
                        })->bets;
    const auto rule = std::find_if(rules.begin(), rules.end() - 1, [&](const auto& r) { return r.betLimit >= bet; });

    // The cap stays at 1 or more, as maxMoneyLimit does, so it can be divided by below.
    const int cap = std::min(std::max(rule->moneyCap, kLeastMoneyCap), m_settings.maxMoneyLimit);
    if (money <= cap)
        return rule->code;
    // Each whole cap held costs one step: with a default of 7 and a cap of 60000, money of 150000
    // gives 7 - 2 = 5, and 300000 would give 2 but stops at kLowestCode.
    return static_cast<int>(std::max<int64_t>(m_settings.defaultPayout - money / cap, kLowestCode));
}

int SNSSlotPayoutInfo::purchaseModelCode(int bet)
{
    if (m_purchasePool <= 0)
        return chance(m_settings.bounceRate) ? kFairCode : kMeanCode;
    // The pool is positive here, as clamp needs, and can run down to 0 but not below. A negative
    // bet takes nothing.
    m_purchasePool -= std::clamp(bet, 0, m_purchasePool);
    if (!chance(m_settings.winRate))
        return kFairCode;
    // Of the spins that pass the win rate, only those whose count is a multiple of the period get
    // the jackpot code.
    return m_spinsSeen % m_settings.spinPeriod == 0 ? kJackpotCode : kGenerousCode;
}

void SNSSlotPayoutInfo::setRemoteParameters()
{
    m_settings.readRemote();
    // A lowered ceiling takes effect on the current limit at once.
    m_moneyLimit = std::min(m_moneyLimit, m_settings.maxMoneyLimit);
    m_today = SNSFunction_getTodayDate();
}

void SNSSlotPayoutInfo::initData(int chips)
{
    m_spinsSeen = m_freeSpins = m_purchasePool = 0;
    // Holding 50000 chips makes 500, which the default minimum raises to 1000.
    m_moneyLimit = std::min(std::max(chips / kChipsPerMoney, m_settings.minMoneyLimit), m_settings.maxMoneyLimit);
}

void SNSSlotPayoutInfo::onBuyCoins(int chips)
{
    if (chips >= m_settings.minPurchase)
        m_purchasePool = engine::saturatingAdd(m_purchasePool, chips / kChipsPerMoney);
}

// Clearing both ends favour in the purchase and the level model, except that levels below
// kFirstRegularLevel need no threshold.
void SNSSlotPayoutInfo::startEarnMoney() { m_purchasePool = m_levelThreshold = 0; }

bool SNSSlotPayoutInfo::isWinSpin() const { return m_purchasePool > 0; }

int SNSSlotPayoutInfo::getCollectionItemID() const
{
    const int chips = m_lastBet * kChipsPerMoney;
    if (chips < m_settings.itemMinBet)
        return 0;
    // The chance grows with the bet until itemHappyBet, beyond which a larger bet adds nothing.
    return GameUtils::getRandValue(1, m_settings.itemRateBase) <= std::min(chips, m_settings.itemHappyBet) ? 1 : 0;
}

std::array<int*, std::tuple_size_v<SNSSlotPayoutInfo::Image>> SNSSlotPayoutInfo::imageFields()
{
    // The position in this list is the position in the saved image, so reordering would load old
    // values into the wrong fields. There must be as many entries as Image has, since a missing
    // one would be a null pointer.
    return {&m_settings.bottomHits,
            &m_settings.bounceTimes,
            &m_settings.minPurchase,
            &m_moneyLimit,
            &m_settings.winCount,
            &m_settings.rateModel,
            &m_settings.bottomTimes,
            &m_freeSpins,
            &m_today,
            &m_spinsSeen,
            &m_purchasePool,
            &m_resetTime,
            &m_levelThreshold,
            &m_paymentSeen};
}

int SNSSlotPayoutInfo::saveData(Image& image)
{
    std::ranges::transform(imageFields(), image.begin(), [](const int* field) { return *field; });
    return kImageFormat;
}

int SNSSlotPayoutInfo::loadData(const Image& image)
{
    auto next = image.begin();
    for (int* field : imageFields())
        *field = *next++;
    return kImageFormat;
}
