/*
 * Holds the order period of a cargo event and works out what its orders may ask for. The
 * constructor starts a timer on the subclass's updateOnTimer and the destructor removes it. Period
 * and orders live in the save record, so the time checks read them afresh on every call. For new
 * orders, getUnlockedGoods gives the candidates and drawQuantity an amount for one of them.
 */
#include "events/cargo/CargoOrderSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "core/GameUtils.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "store/vip/CVipSystem.h"

#include <fmt/format.h>

using namespace engine;

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr int kAnyLevel = std::numeric_limits<int>::max();

constexpr double kMaxBaseQuantity = 200;
constexpr int kMinQuantityPercent = 90;
constexpr int kMaxQuantityPercent = 120;

// Single precision on purpose: 0.3f lies just above 0.3, which rounds some quantities up by one.
constexpr double kLevelExponent = 0.3f;
constexpr double kQuantityShare = 0.3f;
} // namespace

CargoOrderSystem::CargoOrderSystem() { scheduler().schedule(this, &CargoOrderSystem::updateOnTimer, kTickSeconds); }

CargoOrderSystem::~CargoOrderSystem() { scheduler().unscheduleAll(this); }

bool CargoOrderSystem::isBeginOrders() const
{
    const int64_t now = event_time::now();
    // The begin second counts and the end second does not; isEndOrders turns true in that same
    // second, so the two never overlap.
    return getBeginOrdersTime() <= now && now < getEndOrdersTime();
}

bool CargoOrderSystem::isEndOrders() const { return m_save && event_time::now() >= getEndOrdersTime(); }

void CargoOrderSystem::setPeriod(int64_t begin, int64_t end)
{
    m_save.setInt("beginTime", begin);
    m_save.setInt("endTime", end);
}

Array* CargoOrderSystem::resetOrderArray()
{
    Array* orders = Array::create();
    m_save.set("orders", orders);
    return orders;
}

std::vector<int> CargoOrderSystem::getUnlockedGoods()
{
    const int level = CGameData::data()->getLevel();
    std::vector<int> goods;
    // The list is requested without a level limit and filtered here, keeping the order it came in.
    for (const Record& product :
         CDataConfig::config()->getSortedProductDataArrayWithProductType(kProductTypeGoods, kSortDescending, kAnyLevel))
        if (product.getInt("UnlockLevel") <= level)
            goods.push_back(product.getInt("FID"));
    return goods;
}

int CargoOrderSystem::drawQuantity(int productFID, int unitsPerHourlyBatch)
{
    const Record product = CDataConfig::config()->getProductDataWithFID(productFID);
    // A good without data yields the largest int, so callers must not take the result for an
    // ordinary amount.
    if (!product)
        return std::numeric_limits<int>::max();

    const float growTime = static_cast<float>(std::max(product.getInt("GrowTime"), 1));
    const double batchesPerHour = std::ceil(kSecondsPerHour / growTime);
    const double base = std::min(batchesPerHour * unitsPerHourlyBatch, kMaxBaseQuantity);
    const double levelFactor = std::pow(CGameData::data()->getLevel(), kLevelExponent);
    const float variation = static_cast<float>(GameUtils::getRandValue(kMinQuantityPercent, kMaxQuantityPercent)) / 100;
    // Example: 30 units an hour at level 20 give 30 * 2.46 * 0.3 = 22.1, so 23 at a variation of
    // 100%, 20 at 90% and 27 at 120%. At level 1 and 100% the result is 10, not 9, through the
    // single-precision share.
    return saturate<int>(std::ceil(base * levelFactor * kQuantityShare * variation));
}

void CargoOrderSystem::reportWithVipLevel(std::string_view event)
{
    CDataCollectSystem::umEvent(event, fmt::format("vip{}", CVipSystem::config()->getCurVipID()));
}
