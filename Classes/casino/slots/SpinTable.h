#pragma once

#include "casino/machine/SlotCells.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace neanim {
class NEAnimNode;
}

/// One symbol of a reel: its animation, and the light and particles that show it won.
class SpinTableCell : public engine::Node {
public:
    enum Mark : int { kMarkNew = 0, kMarkCounted = 1, kMarkBurst = 2 };

    /// A cell without a symbol of the machine, showing "item1.png".
    static SpinTableCell* create();
    static SpinTableCell* createWithCellType(int type);

    SpinTableCell();

    /// Also forgets the mark, and shows the symbol of the current machine at rest.
    void setCellType(int type);
    int getCellType() const { return m_type; }

    static std::string getCellAniFileWithType(int type, int machineFID);
    static std::string getCellEffectAniFileWithType(int type);

    void showBonusEffect(bool flag) { showBonusEffect(flag, true); }
    void showBonusEffect(bool flag, bool loop);
    void hideBonusEffect(bool stopAll);
    bool isHighlighted() const { return m_highlighted; }

    /// A winning cell of a cascading machine bursts.
    void showPopEffect();

    void setProductNum(int count);

    void setSeqAniSprite(std::string_view prefix, int first, int last);
    void showSeqAniEffect();
    void removeSeqAniEffect();
    void setShowCellFrameEffect(bool show) { m_showFrameEffect = show; }

    int getMark() const { return m_mark; }
    void setMark(int mark) { m_mark = mark; }

    // Where a cell of a cascading grid is and where it falls to.
    int currentRow = 0;
    int targetRow = 0;
    int column = 0;

    neanim::NEAnimNode* getSymbol() const { return m_symbol; }

private:
    enum Tag : int { kTagFrameEffect = 2, kTagParticle = 3, kTagPop = 4, kTagProductNum = 20 };

    engine::Vec2 centre() const { return getContentSize().center(); }

    engine::Ref<neanim::NEAnimNode> m_symbol;
    engine::Ref<engine::Sprite> m_placeholder;
    engine::Ref<engine::Sprite> m_seqSprite;
    std::string m_seqPrefix;
    int m_seqFirst = -1;
    int m_seqLast = -1;
    int m_type = kCellNone;
    int m_mark = kMarkNew;
    bool m_showFrameEffect = true;
    bool m_highlighted = false;
};

class SpinTable;

/// What a reel grid asks of its owner. Every answer has a default, so an owner gives only those it needs.
class SpinTableDelegate {
public:
    virtual float cellsSpaceWidthWithSpinTable(SpinTable* /*table*/) { return 0; }
    virtual float cellsSpaceHeightWithSpinTable(SpinTable* /*table*/) { return 0; }
    virtual int getCellType(SpinTable* /*table*/, int /*row*/, int /*column*/) { return 0; }
    virtual SpinTableCell* getCell(SpinTable* /*table*/, int /*row*/, int /*column*/)
    {
        return SpinTableCell::create();
    }

    /// In window heights a second.
    virtual float spinVelocity(int /*column*/) { return 0; }
    virtual float spinVelocityShowResult(int /*column*/) { return 0; }

    /// Seconds from the start of the spin until the column begins to stop.
    virtual float spinDuration(int /*column*/) { return 0; }
    virtual bool spinCanOver(int /*column*/) { return false; }

    /// A cell re-enters at the top of its column; `index` is 0 unless the column is stopping.
    virtual void cellWillSpinInTable(SpinTable* /*table*/, SpinTableCell* /*cell*/, int /*index*/, int /*column*/) {}

    /// Result cell `index` of a stopping column enters; it ends at visible row `index`.
    virtual void cellWillSpinInTableAndShowResult(SpinTable* /*table*/, SpinTableCell* /*cell*/, int /*index*/,
                                                  int /*column*/)
    {
    }
    virtual void columnSpinOver(SpinTable* /*table*/, int /*column*/) {}
    virtual float spinOverDelayDuration(SpinTable* /*table*/) { return 0; }
    virtual void spinOverShowResult(SpinTable* /*table*/) {}

protected:
    virtual ~SpinTableDelegate() = default;
};

/// The reels: columns of cells that scroll down while spinning, stop one after another on the result that the owner
/// feeds in, and settle with a small overshoot. Every column holds its rows and a hidden cell below and above; cells
/// are only ever moved and given new symbols, never made or destroyed during a spin.
class SpinTable : public engine::Node {
public:
    static SpinTable* create(engine::Size frame, engine::Size cellsArea, int rows, int columns, float scale);

    SpinTable() = default;

    virtual bool initWithFrame(engine::Size frame, engine::Size cellsArea, int rows, int columns, float scale);

    void setDelegate(SpinTableDelegate* delegate) { m_delegate = delegate; }
    SpinTableDelegate* getDelegate() const { return m_delegate; }
    void setContentScale(float scale) { m_contentScale = scale; }

    virtual void reload();
    void spin();
    void resetSpinTime() { m_elapsed = 0; }
    bool isSpinning() const { return m_spinning; }

    /// Bursts the marked cells; only a cascading grid does anything.
    virtual void dropSpin() {}
    virtual void printTable();

    /// `index` is the visible row + 1.
    virtual SpinTableCell* tableCellAt(int index, int column) const;
    virtual bool checkColumnWithType(int type, int column) const;

    /// The lowest visible cell of the column with that type.
    virtual SpinTableCell* checkColumnHasWithType(int type, int column) const;

    /// Every cell on its slot, with no action left.
    virtual void checkSetAllPosition();

    engine::Vec2 positionAt(int column, int row) const;
    engine::Vec2 getCellWordPos(const SpinTableCell* cell) const;
    engine::Rect currentTableFrameRect() const { return getWorldBoundingBox(); }

    int getRows() const { return m_rows; }
    int getColumns() const { return m_columnCount; }
    engine::Size getCellSize() const { return m_cellSize; }

    /// The symbols in the window now, row 0 at the bottom.
    SlotWindow getWindow() const;

    void showLineEffect();
    void hideLineEffect();
    /// Whether the reels are dimmed, so that the cells that light up stand out.
    bool isLineEffectShown() const { return getChildByTag(kTagLineEffect) != nullptr; }
    void showAllCellEffect();
    void hideAllCellEffect(bool stopAll);
    void setColumnBackgroundState(int column, int state);
    void setAllColumnBackgroundState(int state);
    void hideFreeSpinEffect(int state) { setAllColumnBackgroundState(state); }
    void showFreeSpinEffectWithCol(int /*column*/) {}

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void visit(engine::DrawList& list, const engine::DrawState& inherited) override;

protected:
    /// Takes the spacing from the delegate and clears the columns, before a table lays out its cells; false without a
    /// delegate.
    bool beginReload();

    static constexpr int kTagLineEffect = 11;

    void startSpin();
    void spinEnded();
    void spinOver();
    SpinTableCell* makeCell(int row, int column);
    const std::vector<engine::Ref<SpinTableCell>>& columnCells(int column) const { return m_columns[column]; }

    engine::Size m_cellSize;
    float m_spaceWidth = 0;
    float m_spaceHeight = 0;
    int m_rows = 0;
    int m_columnCount = 0;
    float m_contentScale = 1;
    engine::Vec2 m_margin;
    std::vector<int> m_counts;
    std::vector<char> m_stopping;
    std::vector<std::vector<engine::Ref<SpinTableCell>>> m_columns;
    float m_elapsed = 0;
    bool m_spinning = false;
    int m_stoppedColumns = 0;
    SpinTableDelegate* m_delegate = nullptr;
};
