#include "events/lottery/CLotterySystem.h"

#include "core/CDataConfig.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "events/Draws.h"
#include "events/lottery/CLotteryRequests.h"
#include "farm/machines/CFarmMachineSystem.h"
#include "farm/shop/CPlayerShopSystem.h"
#include "farm/warehouse/CWarehouseSystem.h"

using namespace engine;

namespace {
constexpr std::string_view kPendingExchanges = "pendingExchanges";
}

CLotterySystem* CLotterySystem::config() { return &immortal<CLotterySystem>(); }

void CLotterySystem::updateSavedDict(Record save)
{
    if (!save)
        return;
    setSavedDict(std::move(save));
    // A request for what is no goods (none yet, or a damaged save) could never be met.
    if (CDataConfig::config()->getProductDataWithFID(getNeededResForTicket()).getInt("Type") != kProductTypeGoods)
        m_save.setInt("neededResFID", createNeededResForTicket());
    for (const char* key : {"neededResNum", "score", "tickets"})
        m_save.setDefault(key, 0);
    if (!getPendingExchanges().empty())
        CLotteryRequests::config()->settleExchanges();
}

int CLotterySystem::getUnitsHandedIn() const
{
    return std::clamp(m_save.getInt("neededResNum"), 0, kUnitsPerRequest - 1);
}

int CLotterySystem::getNeededResNumForScore(int productFID) const
{
    const int64_t pointsPerUnit = CPlayerShopSystem::getGoodsFarmCoinsPriceValue(productFID, 1);
    const int unitsLeft = kUnitsPerRequest - getUnitsHandedIn();
    int64_t score = getScore();
    int64_t tickets = getTickets();
    int units = 0;
    for (; units < unitsLeft && tickets < kMaxTickets; ++units) {
        score += pointsPerUnit;
        tickets += score / kScorePerTicket;
        score %= kScorePerTicket;
    }
    return units;
}

bool CLotterySystem::changeTickets(int delta)
{
    const int64_t tickets = int64_t{getTickets()} + delta;
    if (delta == 0 || tickets < 0)
        return false;
    m_save.setInt("tickets", std::min<int64_t>(tickets, kMaxTickets));
    return true;
}

void CLotterySystem::addScore(int64_t points)
{
    m_save.addInt("score", points);
    const int64_t total = m_save.getInt64("score");
    const int64_t tickets = total / kScorePerTicket;
    changeTickets(saturate<int>(static_cast<double>(tickets)));
    m_save.setInt("score", total % kScorePerTicket);
}

void CLotterySystem::addResForScore(int productFID, int units)
{
    addScore(CPlayerShopSystem::getGoodsFarmCoinsPriceValue(productFID, units));
    m_save.addInt("neededResNum", units);
    if (m_save.getInt("neededResNum") < kUnitsPerRequest)
        return;

    const int nextFID = createNeededResForTicket();
    notifications().post(kNewRequestNotification, nextFID);
    m_save.setInt("neededResFID", nextFID);
    m_save.setInt("neededResNum", 0);
}

int CLotterySystem::createNeededResForTicket() const
{
    std::vector<int> inStock = CWarehouseSystem::config()->getSortKeyResArray();
    std::erase_if(inStock, [current = getNeededResForTicket()](int fid) {
        return fid == current || CDataConfig::config()->getProductDataWithFID(fid).getInt("Type") != kProductTypeGoods;
    });
    if (!inStock.empty())
        return drawOneOf(inStock);

    const std::vector<Record> makeable = CFarmMachineSystem::config()->getCanProcessedProductArray();
    return makeable.empty() ? kFirstGoodsFID : drawOneOf(makeable).getInt("FID");
}

std::vector<CLotterySystem::PendingExchange> CLotterySystem::getPendingExchanges() const
{
    std::vector<PendingExchange> pending;
    if (const Array* entries = m_save.getArray(kPendingExchanges))
        for (const Value& value : *entries)
            if (const Record entry(value); entry && entry.getInt64("amount") > 0)
                pending.push_back({.awardId = entry.getInt64("id"),
                                   .gems = entry.getBool("gems"),
                                   .amount = entry.getInt64("amount"),
                                   .userId = entry.getString("uid")});
    return pending;
}

void CLotterySystem::addPendingExchange(const PendingExchange& exchange)
{
    removePendingExchange(exchange.awardId);
    Record entry = Record::create();
    entry.setInt("id", exchange.awardId);
    entry.setBool("gems", exchange.gems);
    entry.setInt("amount", exchange.amount);
    entry.setString("uid", exchange.userId);
    m_save.ensureArray(kPendingExchanges)->add(entry.dictionary());
}

bool CLotterySystem::removePendingExchange(int64_t awardId)
{
    Array* entries = m_save.getArray(kPendingExchanges);
    if (!entries)
        return false;
    for (int i = 0; i < entries->size(); ++i) {
        if (Record(entries->get(i)).getInt64("id") == awardId) {
            entries->remove(i);
            return true;
        }
    }
    return false;
}
