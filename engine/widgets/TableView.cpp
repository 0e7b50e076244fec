/*
 * Shows a long list with few nodes: cells in view are kept in m_shown by index, and the others
 * wait in m_spare. A change of offset arrives at `onScrolled`, which recycles the cells that have
 * left before it shows new ones, so that the same nodes can be filled again. The source is held
 * weakly and is checked before use.
 */
#include "engine/widgets/TableView.h"

namespace engine {

TableView::TableView(TableSource* source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction, nullptr), m_source(source)
{
    // The base constructor could not reach this class's `onScrolled`, so the first cells appear
    // through this call.
    reloadData();
}

void TableView::reloadData()
{
    // An empty range takes back all the cells, so that each one is filled anew below.
    recycleOutside(0, 0);
    m_count = m_source ? std::max(m_source->getCellCount(), 0) : 0;
    m_cellSize = m_source ? m_source->getCellSize() : Size{};

    // Taken before the size changes. In a window 100 high, contents that grow from 300 to 500 move
    // the minimum from -200 to -400, so an offset of -150 becomes -350: still 50 from the top.
    const Vec2 fromStart = getOffset() - Vec2{0, getMinOffset().y};
    const Size view = getContentSize();
    getContainer()->setContentSize(isVertical() ? Size{view.width, m_cellSize.height * m_count}
                                                : Size{m_cellSize.width * m_count, view.height});
    setOffset(fromStart + Vec2{0, getMinOffset().y});
}

Node* TableView::getCell(int index) const
{
    const auto found = m_shown.find(index);
    return found != m_shown.end() ? found->second.get() : nullptr;
}

void TableView::onScrolled()
{
    const auto [first, end] = getRangeInView();
    recycleOutside(first, end);
    for (int index = first; index < end && m_source; ++index) {
        if (!m_shown.contains(index))
            showCell(index);
    }
}

void TableView::onTapped(Vec2 worldPoint)
{
    const Vec2 point = getContainer()->convertToNodeSpace(worldPoint);
    const auto hit =
        std::ranges::find_if(m_shown, [&](const auto& cell) { return getPlace(cell.first).contains(point); });
    if (hit != m_shown.end() && m_source)
        m_source->onCellTapped(hit->second, hit->first);
}

Rect TableView::getPlace(int index) const
{
    // Y points up, so index 0 is the highest: of 5 cells 40 high, it lies at 160.
    if (isVertical())
        return {{0, m_cellSize.height * (m_count - 1 - index)}, m_cellSize};
    return {{m_cellSize.width * index, 0}, m_cellSize};
}

std::pair<int, int> TableView::getRangeInView() const
{
    const float pitch = isVertical() ? m_cellSize.height : m_cellSize.width;
    if (pitch <= 0)
        return {};
    const float start = isVertical() ? getOffset().y - getMinOffset().y : -getOffset().x;
    const float length = isVertical() ? getContentSize().height : getContentSize().width;
    const auto toIndex = [this](float cells) { return static_cast<int>(std::clamp<float>(cells, 0, m_count)); };
    // Cells of 40, a start of 50 and a length of 100 give floor(1.25) = 1 and ceil(3.75) = 4, so
    // cells 1 to 3. Clamping covers pulls beyond the ends.
    return {toIndex(std::floor(start / pitch)), toIndex(std::ceil((start + length) / pitch))};
}

void TableView::recycleOutside(int first, int end)
{
    std::erase_if(m_shown, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end)
            return false;
        if (m_source)
            m_source->onCellRecycled(cell);
        // Without clean-up: the cell keeps its callbacks and animations for its next turn.
        cell->removeFromParent(false);
        m_spare.push_back(cell);
        return true;
    });
}

void TableView::showCell(int index)
{
    if (m_spare.empty())
        m_spare.emplace_back(m_source->createCell());
    const Ref<Node> cell = m_spare.back();
    m_spare.pop_back();
    // Without a cell the place stays empty, and the next scroll asks again.
    if (!cell)
        return;
    cell->setAnchorPoint({});
    cell->setPosition(getPlace(index).origin);
    getContainer()->addChild(cell);
    m_shown.emplace(index, cell);
    m_source->fillCell(cell, index);
}

void TableView::onCleanup()
{
    // Spare cells have no parent to pass the clean-up on to them, and they were removed without
    // it.
    for (Node* cell : std::exchange(m_spare, {}))
        cell->cleanup();
}

} // namespace engine
