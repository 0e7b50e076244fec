#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

/// Fills a table view. Any node serves as a cell; its bottom-left corner is put on that of its place.
class TableSource {
public:
    virtual int getCellCount() = 0;
    /// The same for all cells.
    virtual Size getCellSize() = 0;

    /// An empty cell. Only as many are made as show at once: each is filled again and again.
    virtual Node* createCell() = 0;
    virtual void fillCell(Node* cell, int index) = 0;

    virtual void onCellTapped(Node* /*cell*/, int /*index*/) {}
    /// The cell is about to leave the view.
    virtual void onCellRecycled(Node* /*cell*/) {}

protected:
    ~TableSource() = default;
};

/// A scrolling column (from the top) or row (from the left) of cells.
class TableView : public ScrollView {
public:
    /// Asks the source for its cells at once, and does not hold it.
    static TableView* create(TableSource* source, Size viewSize, ScrollDirection direction = ScrollDirection::Vertical)
    {
        return engine::create<TableView>(source, viewSize, direction);
    }

    TableView(TableSource* source, Size viewSize, ScrollDirection direction);

    /// Asks the source again, and stays as far from the first cell as it was.
    void reloadData();

    /// Null unless that cell is in view.
    Node* getCell(int index) const;

protected:
    void onScrolled() override;
    void onTapped(Vec2 worldPoint) override;
    void onCleanup() override;

private:
    bool isVertical() const { return getDirection() != ScrollDirection::Horizontal; }
    Rect getPlace(int index) const;
    /// The first index in view, and the one after the last.
    std::pair<int, int> getRangeInView() const;
    void recycleOutside(int first, int end);
    void showCell(int index);

    Weak<TableSource> m_source;
    Size m_cellSize;
    int m_count = 0;
    std::map<int, Ref<Node>> m_shown;
    std::vector<Ref<Node>> m_spare;
};

} // namespace engine
