/*
 * Keeps the plane's timetable and orders in the save and derives the board, the completed lines
 * and the rewards from them. createOrders sets a period and draws its orders; completeOrder marks
 * one as delivered and rebuilds the grid, from which updateLines finds the finished lines. Grid
 * and line flags are only a cache of the saved orders, so code that changes those orders must call
 * updateOrderGrids afterwards. updateOnTimer drives the cycle: it announces a running period and,
 * once one has ended, sets up the next.
 */
#include "events/plane/CAdvancedLimitedOrderSystem.h"

#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/base/Immortal.h"
#include "engine/base/NotificationCenter.h"
#include "events/Draws.h"

using namespace engine;

namespace {
constexpr int kPeriodSeconds = 30 * kSecondsPerHour;
constexpr int kPauseSeconds = 4 * kSecondsPerHour;
constexpr int kMaxOpenProgress = 10;
constexpr int kUnitsPerHourlyBatch = 10;

// Each entry pairs a number of completed lines with its share of the gift coins. The last tier
// needs all 8 lines of the board, and the ratios add up to 1.
constexpr CAdvancedLimitedOrderSystem::GiftTier kGiftTiers[] = {{1, 0.1f}, {3, 0.2f}, {5, 0.3f}, {8, 0.4f}};
constexpr float kGiftRounding = 100;
constexpr float kCoinsPerScorePoint = 100;

constexpr int kBaseLotteries = 50;
constexpr int kLotteriesPerHourLeft = 5;
} // namespace

CAdvancedLimitedOrderSystem* CAdvancedLimitedOrderSystem::config() { return &immortal<CAdvancedLimitedOrderSystem>(); }

CAdvancedLimitedOrderSystem::CAdvancedLimitedOrderSystem()
{
    // Three rows, three columns and two diagonals make 8 lines. They are built once; later only
    // their completed flags change.
    const auto addLine = [this](Position a, Position b, Position c) { m_lines.push_back({{a, b, c}}); };
    for (int y = 0; y < kBoardSide; ++y)
        addLine({0, y}, {1, y}, {2, y});
    for (int x = 0; x < kBoardSide; ++x)
        addLine({x, 0}, {x, 1}, {x, 2});
    addLine({0, 0}, {1, 1}, {2, 2});
    addLine({0, 2}, {1, 1}, {2, 0});
}

void CAdvancedLimitedOrderSystem::updateSavedDict(Record save)
{
    setSavedDict(std::move(save));
    // The grid still describes the previous save at this point, so it is rebuilt from the new one.
    updateOrderGrids();
}

// Not a pure query: the first call that finds enough progress creates the orders and starts their
// period at once.
bool CAdvancedLimitedOrderSystem::isOpenLimitedOrder()
{
    if (hasOpened())
        return true;
    if (getOpenProgress() < 1)
        return false;
    createOrders();
    beginOrdersNow();
    return true;
}

int CAdvancedLimitedOrderSystem::getOpenProgress() const
{
    // Caps only the upper end; a negative saved value is passed on as it is.
    return std::min(m_save.getInt("openProgress"), kMaxOpenProgress);
}

void CAdvancedLimitedOrderSystem::createOrders()
{
    const int64_t now = event_time::now();
    int64_t begin = now;

    // The planes kept to their timetable while the player was away.
    if (hasOpened())
        begin += kPauseSeconds - (now - getEndOrdersTime()) % (kPeriodSeconds + kPauseSeconds);
    setPeriod(begin, begin + kPeriodSeconds);
    setIsArrived(0);
    refreshOrders();
}

void CAdvancedLimitedOrderSystem::refreshOrders()
{
    if (!m_save)
        return;
    Array* orders = resetOrderArray();
    if (const std::vector<int> goods = getUnlockedGoods(); !goods.empty()) {
        std::array<int, kOrderCount> drawn{};
        // Each cell draws from the full list, so a product can appear in several orders, and must
        // when fewer goods than cells are unlocked.
        for (int& productFID : drawn)
            productFID = drawOneOf(goods);
        for (int swaps = 0; swaps < kOrderCount; ++swaps) {
            // The two indices may be equal, in which case the swap changes nothing.
            const int first = GameUtils::getRandValue() % kOrderCount;
            const int second = GameUtils::getRandValue() % kOrderCount;
            std::swap(drawn[first], drawn[second]);
        }
        for (int productFID : drawn)
            orders->add(createOrder(productFID, getOrderProductRandomNum(productFID)).dictionary());
        // The new orders must all be in the array first, because the grid is read back from them.
        updateOrderGrids();
    }
}

void CAdvancedLimitedOrderSystem::beginOrdersNow()
{
    const int64_t now = event_time::now();
    // Moves the period only; the orders stay as they are.
    setPeriod(now, now + kPeriodSeconds);
}

void CAdvancedLimitedOrderSystem::submitOrders()
{
    // Ends the period early by moving its end to now. createOrders counts the pause from this
    // time, so the next plane comes about 4 hours after the submission.
    m_save.setInt("endTime", event_time::now());
    setIsArrived(0);
}

std::vector<PlaneOrder> CAdvancedLimitedOrderSystem::getOrders() const
{
    return hasOpened() ? readOrders<PlaneOrder>() : std::vector<PlaneOrder>();
}

bool CAdvancedLimitedOrderSystem::isCurrentOrder(const PlaneOrder& order) const
{
    // An order kept from an earlier set fails the comparison with the current list, and outside a
    // running period no order counts as current.
    return order && isBeginOrders() && std::ranges::count(getOrders(), order) > 0;
}

bool CAdvancedLimitedOrderSystem::getAllOrdersCompletedStatus(bool completed) const
{
    // Asks whether every order has the given state, so a mixed board gives false for both values.
    // An empty list gives true for both; a missing save gives false.
    return m_save &&
           std::ranges::all_of(getOrders(), [=](const PlaneOrder& order) { return order.isCompleted() == completed; });
}

void CAdvancedLimitedOrderSystem::completeOrder(PlaneOrder order)
{
    if (!order)
        return;
    // The flag is set before the save is written and before the grid is rebuilt, since both have
    // to include this delivery.
    order.setCompleted(true);
    CGameData::saveGameData();
    updateOrderGrids();
    reportWithVipLevel("AdvancedLimitOrderComplete");
}

int CAdvancedLimitedOrderSystem::getOrderProductRandomNum(int productFID) const
{
    return drawQuantity(productFID, kUnitsPerHourlyBatch);
}

std::vector<CAdvancedLimitedOrderSystem::Line> CAdvancedLimitedOrderSystem::getCompletedLines() const
{
    std::vector<Line> lines;
    std::ranges::copy_if(m_lines, std::back_inserter(lines), &Line::isCompleted);
    return lines;
}

void CAdvancedLimitedOrderSystem::updateOrderGrids()
{
    const std::vector<PlaneOrder> orders = getOrders();
    // Cell and order share the same index. A cell without an order counts as not delivered, which
    // also clears the whole grid while nothing has been opened.
    for (size_t index = 0; index < m_grid.size(); ++index)
        m_grid[index] = index < orders.size() && orders[index].isCompleted();
    updateLines();
}

void CAdvancedLimitedOrderSystem::updateLines()
{
    // Recomputes every line, so a line completed earlier is reset when new orders replace the
    // delivered ones.
    for (Line& line : m_lines)
        line.isCompleted = std::ranges::all_of(line.pos, [this](Position at) { return m_grid[at.orderIndex()]; });
}

std::span<const CAdvancedLimitedOrderSystem::GiftTier> CAdvancedLimitedOrderSystem::getRewardGiftData() const
{
    return kGiftTiers;
}

int64_t CAdvancedLimitedOrderSystem::getOrderRewardCoins(const PlaneOrder& order) const
{
    const Record product = CDataConfig::config()->getProductDataWithFID(order.getProductFID());
    // Widened to 64 bits before the multiplication so that a large quantity times its price does
    // not overflow an int. A negative quantity earns nothing.
    return int64_t{std::max(order.getProductNum(), 0)} * product.getInt("PriceValue");
}

int64_t CAdvancedLimitedOrderSystem::getOrdersTotalRewardCoins() const
{
    double total = 0;
    // Counts delivered and open orders alike, so the gifts do not change in value as orders are
    // completed. The sum runs in double and is limited to the 64-bit range at the end.
    for (const PlaneOrder& order : getOrders())
        total += static_cast<double>(getOrderRewardCoins(order));
    return saturate<int64_t>(total);
}

int64_t CAdvancedLimitedOrderSystem::getOrderRewardCoins(int lines) const
{
    // Only an exact tier matches: 3 lines give the second gift's coins, while 4 lines give 0.
    // Coins of lower tiers are not added in.
    const auto tier = std::ranges::find(kGiftTiers, lines, &GiftTier::lines);
    if (tier == std::end(kGiftTiers))
        return 0;
    // The gifts share twice the value of all orders, each rounded up to a full hundred. With
    // orders worth 12345 and the first tier, 0.1 * 24690 = 2469, which becomes 2500.
    const float coins = tier->rewardRatio * (2 * static_cast<float>(getOrdersTotalRewardCoins()));
    return saturate<int64_t>(double{std::ceil(coins / kGiftRounding)} * kGiftRounding);
}

int64_t CAdvancedLimitedOrderSystem::canAddOrderScoreNum(int64_t coins) const
{
    // One point for each full hundred coins: 250 coins give 2 points and 99 give none.
    return saturate<int64_t>(std::floor(static_cast<float>(coins) / kCoinsPerScorePoint));
}

int CAdvancedLimitedOrderSystem::getRewardLotteries() const
{
    if (!m_save)
        return 0;
    const int64_t now = event_time::now();
    // Outside the period, and at its exact first and last second, only the base amount is given.
    if (now <= getBeginOrdersTime() || now >= getEndOrdersTime())
        return kBaseLotteries;
    // A started hour counts as a full one, which is why the division runs in float. With 10 hours
    // and 20 minutes left this is 11, giving 50 + 5 * 11 = 105. The range within a period is 55 to
    // 200.
    const double hoursLeft = std::ceil(static_cast<float>(getEndOrdersTime() - now) / kSecondsPerHour);
    return saturate<int>(kBaseLotteries + kLotteriesPerHourLeft * hoursLeft);
}

void CAdvancedLimitedOrderSystem::updateOnTimer()
{
    if (!hasOpened())
        return;
    if (isBeginOrders()) {
        // Posted on every call while the period runs, not just at its start, so observers must
        // cope with repeats.
        notifications().post(kBeginNotification);
    } else if (isEndOrders()) {
        // The next period and its orders are in place before the notification goes out, so
        // observers already read the new ones.
        createOrders();
        notifications().post(kEndNotification);
    }
}
