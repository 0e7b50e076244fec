/*
 * Keeps one current offer, chosen from the JSON list that the host supplies, and leads it through
 * a purchase. hasActivity, canBuy and canAutoPopup first reload if that has been asked for, while
 * the getters read the offer as it stands. doBuy holds the offer fixed until buyEnd or cancelBuy,
 * and buyEnd records it as bought before it tells the observers. The chosen and the bought FID are
 * kept in m_save, so putting in another save asks for a new choice.
 */
#include "store/offer/CIapActivitySystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/bridge/GameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/NotificationCenter.h"

#include <charconv>

using namespace engine;

namespace {
constexpr std::string_view kCurrentOfferKey = "currentIapActivityFID";
constexpr std::string_view kBoughtOfferKey = "boughtIapActivityFID";
constexpr std::string_view kLastPopupKey = "kIapActivityAutoPopupTime";
constexpr int kSecondsBetweenPopups = 2 * kSecondsPerHour;
constexpr float kCentsPerDollar = 100;

// They differ, so that no offer is not taken for a bought one.
constexpr int kNoOffer = -1;
constexpr int kNothingBought = -2;

/// Reads "{low,high}". An end that cannot be read is 0, and so is what follows it.
template <class T>
std::pair<T, T> parseRange(std::string_view text)
{
    // Takes the mark, any spaces and the number off the front of the text, so the next call starts
    // at the following mark. "{20, 50}" gives 20, leaves ", 50}" and then gives 50.
    const auto readAfter = [&text](char mark, T& number) {
        if (!text.starts_with(mark))
            return false;
        // With nothing but spaces after the mark the search finds no position, and the limit keeps
        // the cut within the text.
        text.remove_prefix(std::min(text.find_first_not_of(' ', 1), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        text.remove_prefix(end - text.data());
        return error == std::errc();
    };

    std::pair<T, T> range{};
    if (readAfter('{', range.first))
        readAfter(',', range.second);
    return range;
}

int roundHalfUp(float number) { return saturate<int>(number + 0.5); }

int64_t timeOf(const Record& offer, std::string_view key)
{
    return offer ? GameUtils::strDateToLongTime(offer.getString(key)) : 0;
}

// Both ends count as open. The check for an offer matters, as a missing one has 0 for its times.
bool isOpen(const Record& offer, int64_t now)
{
    return offer && timeOf(offer, "StartTime") <= now && now <= timeOf(offer, "EndTime");
}

bool fitsPurchaseTotal(const Record& offer, int cents)
{
    // The range is in dollars and the player's total in cents. Rounding makes 9.99 exactly 999,
    // where the float product may fall just short of it. A range that cannot be read admits only a
    // total of 0.
    const auto [low, high] = parseRange<float>(offer.getString("IapRange"));
    return roundHalfUp(low * kCentsPerDollar) <= cents && cents <= roundHalfUp(high * kCentsPerDollar);
}

bool fitsLevel(const Record& offer, int level)
{
    const auto [low, high] = parseRange<int>(offer.getString("LevelRange"));
    return low <= level && level <= high;
}

/// The host credits the reward as it stands: a downloaded offer of nothing, or of a negative amount, is not sold.
bool paysSomething(const Record& offer)
{
    const int type = offer.getInt("RewardType");
    return (type == kHostResourceChips || type == kHostResourceGems) && offer.getInt("RewardCount") > 0;
}
} // namespace

CIapActivitySystem* CIapActivitySystem::config() { return &immortal<CIapActivitySystem>(); }

void CIapActivitySystem::setActivitySaveDict(Record save)
{
    setSavedDict(std::move(save));
    setNeedReload();
}

void CIapActivitySystem::reloadData()
{
    // During a purchase the host has yet to read the offer's reward.
    if (!m_needsReload || m_isBuying)
        return;
    m_needsReload = false;

    const std::string text = SNSFunction_getIapActivityData();
    m_offers = text.empty() ? Record() : Record(json::parse(text, "the list of offers"));
    m_offer = chooseOffer();
    saveCurrentActivity();
}

Record CIapActivitySystem::chooseOffer() const
{
    const int now = CGameConfig::getCurrentTime();
    // An offer chosen earlier is kept without another look at the purchase total and the level,
    // which may have left its ranges since. The saved FID serves as a key here, so an offer's
    // "FID" has to match its key in the list.
    if (isSavedActivityValid(now) && paysSomething(m_offers.getRecord(getSavedActivityFID())))
        return m_offers.getRecord(getSavedActivityFID());

    // The first offer that passes every test wins, so the order of the keys decides between
    // several.
    for (const std::string& fid : m_offers.keys()) {
        Record offer = m_offers.getRecord(fid);
        if (offer && paysSomething(offer) && fitsPurchaseTotal(offer, CGameConfig::getTotalPayment()) &&
            fitsLevel(offer, CGameData::data()->getLevel()) && isOpen(offer, now))
            return offer;
    }
    return {};
}

bool CIapActivitySystem::hasActivity()
{
    reloadData();
    return static_cast<bool>(m_offer);
}

bool CIapActivitySystem::canBuy() { return hasActivity() && !isCurrentIapActivityBought(); }

bool CIapActivitySystem::canAutoPopup()
{
    if (!canBuy())
        return false;
    const int64_t now = CGameConfig::getCurrentTime();
    const std::string last = SNSFunction_getNSDefaultString(kLastPopupKey);
    // The wait has to be exceeded: after exactly 7200 seconds the answer is still no. Without a
    // saved time there is no wait.
    if (!last.empty() && now - parseInt(last) <= kSecondsBetweenPopups)
        return false;
    SNSFunction_setNSDefaultString(kLastPopupKey, std::to_string(now));
    return true;
}

int CIapActivitySystem::doBuy()
{
    if (!canBuy())
        return 0;
    // The host is asked by whole dollars and reward type, so a price of 4.99 is looked up as 5.
    const std::string productId = SNSFunction_getIAPItemID(roundHalfUp(getCurrentCost()), getRewardType());
    if (productId.empty())
        return 0;
    // Set before the host is called, so that no reload can replace the offer once the purchase has
    // begun.
    m_isBuying = true;
    SNSFunction_buyIAPItem(productId);
    return 1;
}

void CIapActivitySystem::buyEnd()
{
    saveBoughtInfo();
    m_isBuying = false;
    // Posted last, so that observers already find the offer bought and the purchase over. The
    // getters still describe the offer that was paid for, as long as nothing has reloaded it.
    notifications().post(kBoughtNotification);
}

int CIapActivitySystem::getRewardType() const { return m_offer.getInt("RewardType"); }

int CIapActivitySystem::getRewardCount() const { return m_offer.getInt("RewardCount"); }

int64_t CIapActivitySystem::getStartTime() const { return timeOf(m_offer, "StartTime"); }

int64_t CIapActivitySystem::getEndTime() const { return timeOf(m_offer, "EndTime"); }

float CIapActivitySystem::getOriginalCost() const { return m_offer.getFloat("OriginalCost"); }

float CIapActivitySystem::getCurrentCost() const { return m_offer.getFloat("CurrentCost"); }

bool CIapActivitySystem::isCurrentIapActivityBought() const
{
    return m_offer.getInt("FID", kNoOffer) == m_save.getInt(kBoughtOfferKey, kNothingBought);
}

void CIapActivitySystem::saveCurrentActivity()
{
    // Without an offer the last chosen FID stays in the save.
    if (const int fid = m_offer.getInt("FID"); fid > 0)
        m_save.setInt(kCurrentOfferKey, fid);
}

void CIapActivitySystem::saveBoughtInfo()
{
    if (m_offer)
        m_save.setInt(kBoughtOfferKey, m_offer.getInt("FID", kNoOffer));
}

int CIapActivitySystem::getSavedActivityFID() const { return m_save.getInt(kCurrentOfferKey, kNoOffer); }

bool CIapActivitySystem::isSavedActivityValid(int64_t now) const
{
    const int fid = getSavedActivityFID();
    return fid >= 0 && isOpen(m_offers.getRecord(fid), now);
}
