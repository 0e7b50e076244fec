/*
 * Keeps the cells on the order board in step with the current orders. A refresh runs at creation
 * and then every second: it hides the cells, shows one for each order up to the limit, and lets
 * each cell choose its animation from the order system. Cells are made when first needed and kept
 * for reuse.
 */
#include "farm/orders/CFarmOrderPanel.h"

#include "farm/orders/COrderSystem.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {
constexpr int kCellsPerRow = 4;
} // namespace

CFarmOrderCell::CFarmOrderCell(int index) : m_index(index)
{
    m_animation = GameUtils::playAnimWithFile("farm_item_8_cell.ani", "Animation1_jingzhi", this, 0, {}, true);
}

void CFarmOrderCell::updateOrderCell()
{
    const COrderSystem& orders = *COrderSystem::config();
    std::string_view animation = "Animation1_jingzhi";
    // Tested first, so a delivered order keeps its own animation whatever the second check would
    // say.
    if (orders.isOrderCompleteWithIndex(m_index))
        animation = "Animation7_comxunhuan";
    else if (orders.checkOrderCompleteWithIndex(m_index))
        animation = "Animation5_duigouxunhuan";
    // Refreshes come every second, so restarting an animation that is already playing would throw
    // its loop back to the beginning each time.
    if (m_animation && !m_animation->isPlayingAnimation(animation)) {
        m_animation->playAnimation(animation);
        m_animation->setCurrentAnimationLoop(true);
    }
}

CFarmOrderPanel* CFarmOrderPanel::create(const Record& mapInfo)
{
    Ref<CFarmOrderPanel> panel = engine::create<CFarmOrderPanel>();
    return panel->initWithMapInfo(mapInfo) ? panel.get() : nullptr;
}

bool CFarmOrderPanel::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    updateOrderCells();
    schedule(&CFarmOrderPanel::updateOrderCells, 1.0f);
    return true;
}

void CFarmOrderPanel::updateOrderCells(float /*seconds*/)
{
    for (const auto& cell : m_cells)
        cell->setVisible(false);
    const Size size = getContentSize();
    const Record& row = getObjectDataInfo();
    const Vec2 anchor{row.getFloat("AnchorPointX", 0.5f), row.getFloat("AnchorPointY", 0.5f)};
    const int orders = static_cast<int>(COrderSystem::config()->getCurrentOrderArray().size());
    for (int index = 0; index < std::min(orders, COrderSystem::getMaxOrdesNum()); ++index) {
        if (index >= static_cast<int>(m_cells.size())) {
            // Cells are numbered from 1 for the order system, while m_cells counts from 0.
            CFarmOrderCell* cell = CFarmOrderCell::create(index + 1);
            const float column = static_cast<float>(index % kCellsPerRow);
            const float row = static_cast<float>(index / kCellsPerRow);
            // Cells fill rows of four, each column a little lower than the last. Index 5 is column
            // 1 of row 1: with a 200 by 100 board and anchor 0.5, it lands at (-18, -4).
            cell->setPosition(size.width * (0.29f - anchor.x) + column * size.width * 0.12f,
                              size.height * (0.67f - anchor.y) - column * size.height * 0.04f -
                                  row * size.height * 0.17f);
            addChild(cell, 10);
            m_cells.emplace_back(cell);
        }
        m_cells[index]->setVisible(true);
        m_cells[index]->updateOrderCell();
    }
}
