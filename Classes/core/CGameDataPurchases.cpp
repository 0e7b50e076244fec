// Purchase totals, the machine that they unlock, and the chips earned from offers.

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "engine/base/Arithmetic.h"
#include "engine/base/Text.h"
#include "store/offer/CIapActivitySystem.h"
#include "ui/dialogs/CGameAlert.h"

using namespace engine;

namespace {
constexpr std::string_view kWindowStartKey = "UnlockProgressStartTime";
constexpr std::string_view kWindowStartPayKey = "UnlockProgressStartTotalPay";

constexpr std::string_view kOffersKey = "nsupersonic";
constexpr int kChipsPerVideo = 2000;
// 12 * 3600 = 43200 seconds.
constexpr int kLimitPeriod = 12 * kSecondsPerHour;

/// One way of earning chips. Unlike the rest of the save, its values are JSON numbers.
struct OfferLedger {
    std::string_view creditsKey;
    std::string_view periodStartKey;
    std::string_view periodCountKey;
    int limit;

    // A missing value, or one that is not a number, counts as 0.
    static int read(const Record& offers, std::string_view key)
    {
        return offers.get(key).isNumber() ? offers.getInt(key) : 0;
    }

    // Without a stored start the age is counted from time 0, so the first record opens a new
    // period.
    int64_t periodAge(const Record& offers) const
    {
        return int64_t{CGameConfig::getCurrentTime()} - read(offers, periodStartKey);
    }

    // Adds to the lifetime credits and to the count of the current period. The record comes by
    // value, and the code relies on such copies writing through to the save.
    void record(Record offers, int credits, int countTowardsLimit) const
    {
        offers.set(creditsKey, saturatingAdd(read(offers, creditsKey), credits));
        if (periodAge(offers) > kLimitPeriod)
            offers.set(periodStartKey, CGameConfig::getCurrentTime());
        offers.set(periodCountKey, saturatingAdd(read(offers, periodCountKey), countTowardsLimit));
    }

    // More than a query: once the period is over, it also sets the count back to 0. Within the
    // period the limit is reached when the count equals it.
    bool isAtLimit(Record offers) const
    {
        if (periodAge(offers) < kLimitPeriod)
            return read(offers, periodCountKey) >= limit;
        offers.set(periodCountKey, 0);
        return false;
    }
};

// The two limits count different things: here credits, for videos the number of reports.
constexpr OfferLedger kOfferWall{"owcredits", "owlimitedtime", "owlimitedcount", 1'000'000};
constexpr OfferLedger kVideos{"rvcredits", "rvlimitedtime", "rvlimitedcount", 20};

/// Record the credits first: the grant saves, and a restart in between would pay them twice.
void payEarnedChips(int chips)
{
    GameConfig::addGameResource(kHostResourceChips, chips);

    CGameAlert* alert = CGameAlert::create();
    alert->setMessage(fmt::sprintf("You earned %d CHIPS!", chips));
    alert->setShowCancelButton(false);
    alert->setConfirmButtonType(CGameAlert::kOKButton);
    alert->setTitleType(CGameAlert::kTitlePicture);
    alert->show();
}
} // namespace

int CGameData::getGameTotalIap() const { return saveRoot.getInt("totalIap"); }

void CGameData::addGameTotalIap(int cents)
{
    saveRoot.setInt("totalIap", saturatingAdd(getGameTotalIap(), cents));
    CIapActivitySystem::config()->setNeedReload();
}

Record CGameData::getMineData() { return saveRoot.ensureRecord("MineData"); }

int CGameData::getMineUnlockProgressStartTime()
{
    // The first call starts the window by storing the current time; later calls leave that start
    // alone.
    getMineData().setDefault(kWindowStartKey, CGameConfig::getCurrentTime());
    return getMineData().getInt(kWindowStartKey);
}

int CGameData::getMineUnlockProgressStartTotalPay()
{
    // As with the start time, the first call stores today's total, so that only payments made
    // after it count towards the unlock.
    if (!getMineData().has(kWindowStartPayKey))
        getMineData().setInt(kWindowStartPayKey, CGameConfig::getTotalPayment());
    return saturate<int>(getMineData().getFloat(kWindowStartPayKey));
}

// Opens a new unlock window when the last one ran out unpaid. With a duration of 100 and an age of
// 250, the new window starts 50 seconds ago, as if the windows between had followed one another.
void CGameData::refreshMineDataIfNeed()
{
    const int64_t now = CGameConfig::getCurrentTime();
    const int64_t age = now - getMineUnlockProgressStartTime();
    const int64_t startPay = getMineUnlockProgressStartTotalPay();
    const int pay = CGameConfig::getTotalPayment();

    // A negative age means that the clock now stands before the start, which counts as not
    // running.
    const bool isRunning = age >= 0 && age < getMineUnlockProgressDuration();
    // Compares only what was paid since the window began: a total of 800 after a start at 500
    // counts as 300. A paid window is left as it is even after its time, since a new start would
    // wipe out that difference.
    const bool isPaid = pay - startPay >= getMineUnlockCost();
    if (isRunning || isPaid)
        return;

    // Windows follow each other without a gap, unless the clock was set back.
    getMineData().setInt(kWindowStartKey, age < 0 ? now : now - age % getMineUnlockProgressDuration());
    // Payments from the expired window do not count towards the new one.
    getMineData().setInt(kWindowStartPayKey, pay);
}

void CGameData::updateSupersonicOWCredits(int totalCredits)
{
    const Record offers = saveRoot.ensureRecord(kOffersKey);
    // The argument is a running total, so only the part not yet recorded is owed: 500 with 300
    // recorded pays 200, and the same total reported again pays nothing. The double keeps the
    // subtraction from overflowing.
    const double paid = OfferLedger::read(offers, kOfferWall.creditsKey);
    const int owed = saturate<int>(totalCredits - paid);
    if (owed < 1)
        return;
    kOfferWall.record(offers, owed, owed);
    payEarnedChips(owed);
}

void CGameData::updateSupersonicRVCount(int videos)
{
    const Record offers = saveRoot.ensureRecord(kOffersKey);
    if (videos < 1)
        return;
    // The credits grow by the number of videos, but the limit counts one for each call.
    kVideos.record(offers, videos, 1);
    // Three videos pay 6000 chips. The product is formed as a double and then limited to the range
    // of an int.
    payEarnedChips(saturate<int>(static_cast<double>(videos) * kChipsPerVideo));
}

bool CGameData::isSupersonicOWReachLimited() { return kOfferWall.isAtLimit(saveRoot.getRecord(kOffersKey)); }

bool CGameData::isSupersonicRVReachLimited() { return kVideos.isAtLimit(saveRoot.getRecord(kOffersKey)); }
