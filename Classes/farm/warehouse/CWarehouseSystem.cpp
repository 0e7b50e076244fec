/*
 * Keeps the counts of stored items by FID together with a running total, and derives level and
 * capacity from the same save record. setWarehouseDict comes first, since it supplies the record
 * that resetWarehouseInfo reads. Afterwards additions and removals go through setResNum, which
 * keeps the total in step, and levelUp writes the new level and runs the reset again.
 */
#include "farm/warehouse/CWarehouseSystem.h"

#include "core/CDataConfig.h"
#include "core/ExchangeSort.h"
#include "core/analytics/CDataCollectSystem.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "ui/guide/CGameGuideSystem.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr int kFirstLevel = 1;
constexpr int kToolsPerLevel = 3;
} // namespace

CWarehouseSystem* CWarehouseSystem::config() { return &immortal<CWarehouseSystem>(); }

void CWarehouseSystem::setWarehouseDict(Record save)
{
    m_save = std::move(save);
    resetWarehouseInfo();
}

void CWarehouseSystem::resetWarehouseInfo()
{
    m_level = m_save.getInt("level", kFirstLevel);
    m_capacity = CDataConfig::config()->getWarehouseCapacityWithLevel(m_level);
    m_products = m_save.ensureRecord("product");
    m_total = 0;
    for (const std::string& fid : m_products.keys()) {
        // The store never writes a count below one; any other in a save is no goods.
        if (m_products.getInt(fid) <= 0)
            m_products.remove(fid);
        else
            m_total += m_products.getInt(fid);
    }
}

float CWarehouseSystem::getFillPercent() const
{
    if (m_capacity <= 0)
        return 100;
    // Worked out in double, so the fraction is not lost: 30 of 120 gives 25. Stock can exceed the
    // capacity, and 130 of 120 is then held to 100.
    return std::clamp(static_cast<float>(static_cast<double>(m_total) * 100 / m_capacity), 0.0f, 100.0f);
}

int CWarehouseSystem::getResNumWithFID(int fid) const { return m_products.getInt(fid); }

int CWarehouseSystem::getTotalResNum() const { return saturate<int>(static_cast<double>(m_total)); }

void CWarehouseSystem::setResNum(int fid, int64_t count)
{
    // Takes the old count out and, after the write, adds back what is really stored, so the total
    // stays right even if the count was cut to the int range. With a total of 50 and 8 held,
    // setting 5 goes through 42 to 47.
    m_total -= getResNumWithFID(fid);
    if (count > 0)
        m_products.setInt(fid, saturate<int>(static_cast<double>(count)));
    else
        m_products.remove(fid);
    m_total += getResNumWithFID(fid);
}

bool CWarehouseSystem::addResWithFID(int fid, int amount, bool checkFull, bool refreshNode)
{
    // Fullness is judged before the amount is added: with capacity 100 and 99 stored, adding 10
    // gives 109, and the next checked add is refused.
    if (!isFull()) {
        m_fullReported = false;
    } else if (checkFull) {
        // Reported once per full spell: the flag stays set until an add finds room again, so
        // repeated refusals send no further events.
        if (!std::exchange(m_fullReported, true))
            CDataCollectSystem::umEvent("WarehouseFull");
        if (refreshNode)
            freshShow_WarehouseNode();
        return false;
    }

    setResNum(fid, int64_t{getResNumWithFID(fid)} + amount);
    if (refreshNode)
        freshShow_WarehouseNode();
    CGameGuideSystem::config()->checkForWarehouseFull();
    return true;
}

bool CWarehouseSystem::delectResWithFID(int fid, int amount, bool mustHave)
{
    if (mustHave && !hasResWithFID(fid, amount))
        return false;
    setResNum(fid, int64_t{getResNumWithFID(fid)} - amount);
    freshShow_WarehouseNode();
    return true;
}

std::vector<int> CWarehouseSystem::getSortKeyResArray() const
{
    std::vector<int> fids;
    for (const std::string& key : m_products.keys()) {
        // Older saves can hold entries of "0".
        if (m_products.getInt(key) > 0)
            fids.push_back(parseInt(key));
    }
    exchangeSortDescending(fids, [this](int fid) { return getResNumWithFID(fid); });
    return fids;
}

bool CWarehouseSystem::isMaxLevel() const { return m_level >= CDataConfig::config()->getWarehouseMaxLevel(); }

Record CWarehouseSystem::getCurrentLevelData() const
{
    return isMaxLevel() ? Record() : CDataConfig::config()->getWarehouseDataWithLevel(m_level);
}

std::vector<CWarehouseSystem::ToolCost> CWarehouseSystem::getLevelUpTools() const
{
    const Record row = getCurrentLevelData();
    std::vector<ToolCost> tools;
    for (int tool = 1; row && tool <= kToolsPerLevel; ++tool)
        tools.push_back({row.getInt(fmt::format("ToolType{}", tool)), row.getInt(fmt::format("ToolNum{}", tool))});
    return tools;
}

int CWarehouseSystem::getNextLevelCapacity() const
{
    return isMaxLevel() ? 0 : CDataConfig::config()->getWarehouseCapacityWithLevel(m_level + 1);
}

bool CWarehouseSystem::canLevelUp() const
{
    const auto isHeld = [this](const ToolCost& tool) { return hasResWithFID(tool.productFID, tool.count); };
    // The row is tested first because all_of is true for an empty list, which is what the top
    // level yields.
    return getCurrentLevelData() && std::ranges::all_of(getLevelUpTools(), isHeld);
}

void CWarehouseSystem::levelUp()
{
    if (!canLevelUp())
        return;
    for (const ToolCost& tool : getLevelUpTools())
        delectResWithFID(tool.productFID, tool.count, false);
    // The tools are paid before the level moves, because their list depends on m_level; the reset
    // then loads the new capacity.
    m_save.setInt("level", m_level + 1);
    resetWarehouseInfo();
}

void CWarehouseSystem::freshShow_WarehouseNode()
{
    if (m_node)
        m_node->onUpdate(false);
}
