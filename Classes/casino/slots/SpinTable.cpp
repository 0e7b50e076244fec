/*
 * Draws reel symbols and scrolls them in columns. The table is filled by reload when it enters the
 * scene; spin sets m_spinning, and update then moves the cells down, takes each one that leaves at
 * the bottom back to the top and asks the delegate for its symbol. Once every column has taken in
 * its result, spinEnded schedules spinOver, which aligns the cells before reporting to the
 * delegate. The delegate has to be set before the table enters the scene, or no cells are made.
 */
#include "casino/slots/SpinTable.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/Label.h"
#include "ui/GameUtilsUi.h"
#include "ui/neanim/NEAnimNode.h"

#include <fmt/format.h>

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSettleSeconds = 0.2f;
constexpr float kSeqFrameSeconds = 0.03f;
constexpr float kSeqFadeSeconds = 0.2f;
constexpr float kPopSeconds = 0.2f;
// Above the dimming layer of showLineEffect, which sits at 1, while cells at rest stay at 0
// beneath it.
constexpr int kHighlightZ = 2;
constexpr uint8_t kLineEffectOpacity = 100;
// The bar of column c is looked up by the tag 100 + c.
constexpr int kColumnBackgroundTag = 100;

std::string_view cellName(int type)
{
    // Static because the function returns a view into these strings, which must outlive the call.
    // A type with no name gives an empty view.
    static const std::string plain[] = {"item_1", "item_2", "item_3", "item_4", "item_5", "item_6", "item_7", "item_8"};
    switch (type) {
    case kCellWild: return "item_wild";
    case kCellBonus: return "item_bonus";
    case kCellTool: return "item_tool";
    case kCellFree: return "item_free";
    case kCellGame: return "item_game";
    case kCellProduct: return "item_product";
    case kCellSpecial1: return "item_special1";
    case kCellSpecial2: return "item_special2";
    case kCellSpecial3: return "item_special3";
    default: return type >= 1 && type <= 8 ? std::string_view(plain[type - 1]) : std::string_view();
    }
}

bool sparklesWhenLit(int type)
{
    return type == kCellProduct || type == kCellWild || type == kCellBonus || type == kCellTool;
}
} // namespace

// The cell

SpinTableCell* SpinTableCell::create()
{
    auto* cell = engine::create<SpinTableCell>();
    cell->m_placeholder = Sprite::create("item1.png");
    cell->addChild(cell->m_placeholder);
    return cell;
}

SpinTableCell* SpinTableCell::createWithCellType(int type)
{
    auto* cell = engine::create<SpinTableCell>();
    cell->setCellType(type);
    return cell;
}

// Anchored at the middle, since positionAt gives the centre of a slot.
SpinTableCell::SpinTableCell() { setAnchorPoint({0.5f, 0.5f}); }

std::string SpinTableCell::getCellAniFileWithType(int type, int machineFID)
{
    return fmt::format("room_{}_{}.ani", machineFID, cellName(type));
}

std::string SpinTableCell::getCellEffectAniFileWithType(int type)
{
    switch (type) {
    case kCellWild:
    case kCellBonus:
    case kCellTool:
    case kCellFree: return "jiqi_icon_3.ani";
    case kCellGame: return "jiqi_icon_2.ani";
    // An empty name tells showBonusEffect to add no frame around a product.
    case kCellProduct: return {};
    default: return "jiqi_icon_1.ani";
    }
}

void SpinTableCell::setCellType(int type)
{
    // Has to be worked out before m_type is overwritten. When the symbol stays the same, loading
    // its file again is skipped.
    const bool sameSymbol = m_symbol && type == m_type;
    m_type = type;
    m_mark = kMarkNew;
    setScale(1);
    // Counts set by setProductNum belong to the old symbol, so that call has to come after this
    // one.
    removeChildByTag(kTagProductNum);
    if (m_placeholder) {
        m_placeholder->removeFromParent();
        m_placeholder = nullptr;
    }
    // A reel hands out new symbols many times a second, so the animation node is kept and only its file changes.
    if (!m_symbol) {
        m_symbol = neanim::NEAnimNode::create();
        addChild(m_symbol);
    }
    m_symbol->removeChildByTag(kTagProductNum);
    m_symbol->setScale(1);
    m_symbol->setPosition(centre());
    if (!sameSymbol)
        m_symbol->useAnimFile(getCellAniFileWithType(type, CGameData::data()->getSlotMachineFID()));
    m_symbol->playAnimation("Animation_stop");
}

void SpinTableCell::showBonusEffect(bool /*flag*/, bool loop)
{
    m_highlighted = true;
    // While a frame or sequence is showing, a repeated call does not restart the symbol's
    // animation.
    if (!getChildByTag(kTagFrameEffect) && !m_seqSprite) {
        if (m_symbol) {
            m_symbol->playAnimation("Animation_play");
            m_symbol->setCurrentAnimationLoop(loop);
        }
        setZOrder(kHighlightZ);
    }
    if (!m_seqPrefix.empty() && !m_seqSprite)
        showSeqAniEffect();
    if (m_showFrameEffect && !getChildByTag(kTagFrameEffect)) {
        const std::string file = getCellEffectAniFileWithType(m_type);
        if (!file.empty()) {
            neanim::NEAnimNode* frame = GameUtils::createAnimWithFile(file, this, 1, centre());
            frame->setTag(kTagFrameEffect);
            frame->setSmoothPlaying(true);
            frame->playAnimation("Animation0");
            frame->setCurrentAnimationLoop(loop);
        }
    }
    if (sparklesWhenLit(m_type)) {
        // Replaced on each call, so sparkles from an earlier call do not add up.
        removeChildByTag(kTagParticle);
        if (ParticleSystem* sparkles = GameUtils::createParticleWithFile("part_icon_3_2.plist")) {
            sparkles->setPosition(centre());
            addChild(sparkles, 3, kTagParticle);
        }
    }
}

// Undoes showBonusEffect and also removes a burst. A product keeps its symbol animation running
// unless `stopAll` is set.
void SpinTableCell::hideBonusEffect(bool stopAll)
{
    m_highlighted = false;
    removeSeqAniEffect();
    for (int tag : {kTagFrameEffect, kTagParticle, kTagPop})
        removeChildByTag(tag);
    setScale(1);
    setZOrder(0);
    if (m_symbol && (m_type != kCellProduct || stopAll))
        m_symbol->playAnimation("Animation_stop");
}

void SpinTableCell::showPopEffect()
{
    removeChildByTag(kTagPop);
    hideBonusEffect(true);
    // The symbol stays at scale 0 after this until setCellType gives the cell its next type.
    if (m_symbol)
        m_symbol->runAction(scaleTo(kPopSeconds, 0));
    GameUtils::playAnimWithFile("ani_paopao.ani", "Animation_play", this, 2, centre(), false)->setTag(kTagPop);
}

// Does nothing on a placeholder cell. The label is a child of the symbol, so it moves and scales
// with it.
void SpinTableCell::setProductNum(int count)
{
    if (!m_symbol)
        return;
    m_symbol->removeChildByTag(kTagProductNum);
    Label* label = Label::create(GameUtils::getFormatWithValue(count), "font_win.fnt");
    label->setScale(0.8f);
    label->setPosition(CGameConfig::autoPosition(0, -75));
    m_symbol->addChild(label, 20, kTagProductNum);
}

// Only stores the frames, which showBonusEffect plays later. An empty prefix means no sequence.
void SpinTableCell::setSeqAniSprite(std::string_view prefix, int first, int last)
{
    m_seqPrefix = prefix;
    m_seqFirst = first;
    m_seqLast = last;
}

void SpinTableCell::showSeqAniEffect()
{
    if (m_seqPrefix.empty() || m_seqSprite)
        return;
    m_seqSprite = Sprite::create(fmt::format("{}{}.png", m_seqPrefix, m_seqFirst));
    m_seqSprite->setPosition(centre());
    addChild(m_seqSprite, 1);
    // The last step clears m_seqSprite, without which showSeqAniEffect would refuse to play the
    // sequence again.
    m_seqSprite->runAction(
        sequence(GameUtils::getAnimationWitheFileName(m_seqPrefix, m_seqFirst, m_seqLast, kSeqFrameSeconds),
                 fadeOut(kSeqFadeSeconds), call(this, &SpinTableCell::removeSeqAniEffect)));
}

void SpinTableCell::removeSeqAniEffect()
{
    if (m_seqSprite) {
        m_seqSprite->removeFromParent();
        m_seqSprite = nullptr;
    }
}

// The grid

SpinTable* SpinTable::create(Size frame, Size cellsArea, int rows, int columns, float scale)
{
    auto* table = engine::create<SpinTable>();
    return table->initWithFrame(frame, cellsArea, rows, columns, scale) ? table : nullptr;
}

bool SpinTable::initWithFrame(Size frame, Size cellsArea, int rows, int columns, float scale)
{
    // Rejects sizes that would divide by zero or give empty cells; create then returns null.
    if (rows <= 0 || columns <= 0 || cellsArea.width <= 0 || cellsArea.height <= 0)
        return false;
    setContentSize(frame);
    m_rows = rows;
    m_columnCount = columns;
    m_contentScale = scale;
    // A 500 x 300 frame with a 450 x 270 cell area, 5 columns and 3 rows gives cells of 90 x 90
    // and margins of 25 and 15.
    m_cellSize = {cellsArea.width / columns, cellsArea.height / rows};
    m_margin = {(frame.width - cellsArea.width) / 2, (frame.height - cellsArea.height) / 2};
    m_counts.assign(columns, 0);
    m_stopping.assign(columns, 0);
    m_columns.assign(columns, {});
    return true;
}

// Each entry into the scene rebuilds the cells through the virtual reload, so symbols from before
// are not kept.
void SpinTable::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
    reload();
}

void SpinTable::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

// Centre of a slot, also for rows outside the window, such as -1 and m_rows for the hidden cells.
// With 90 x 90 cells, margins of 25 and 15 and no spacing, column 1, row 0 lies at (160, 60).
Vec2 SpinTable::positionAt(int column, int row) const
{
    return {column * m_cellSize.width + m_margin.x + column * m_spaceWidth + m_cellSize.width / 2,
            row * m_cellSize.height + m_margin.y + row * m_spaceHeight + m_cellSize.height / 2};
}

SpinTableCell* SpinTable::makeCell(int row, int column)
{
    SpinTableCell* cell = m_delegate ? m_delegate->getCell(this, row, column) : SpinTableCell::create();
    if (!cell)
        cell = SpinTableCell::create();
    cell->setContentSize(m_cellSize);
    cell->setScale(m_contentScale);
    // A cell may have been given its type before its size, so its symbol is centred again now that
    // the size is known.
    if (cell->getSymbol())
        cell->getSymbol()->setPosition(m_cellSize.center());
    cell->column = column;
    cell->setPosition(positionAt(column, row));
    addChild(cell);
    return cell;
}

bool SpinTable::beginReload()
{
    // Returns before anything is cleared, so without a delegate the present cells stay as they
    // are.
    if (!m_delegate)
        return false;
    m_spaceWidth = m_delegate->cellsSpaceWidthWithSpinTable(this);
    m_spaceHeight = m_delegate->cellsSpaceHeightWithSpinTable(this);
    for (auto& column : m_columns) {
        for (SpinTableCell* cell : column)
            cell->removeFromParent();
        column.clear();
    }
    return true;
}

void SpinTable::reload()
{
    if (!beginReload())
        return;
    for (int column = 0; column < m_columnCount; ++column)
        for (int row = -1; row <= m_rows; ++row)
            m_columns[column].push_back(makeCell(row, column));
}

void SpinTable::spin()
{
    m_elapsed = 0;
    std::ranges::fill(m_counts, 0);
    std::ranges::fill(m_stopping, 0);
    startSpin();
}

void SpinTable::startSpin()
{
    m_stoppedColumns = 0;
    m_spinning = true;
}

// `entered` counts the cells taken in since the column began to stop. With 3 rows, values 0 to 2
// place the results, 3 places the hidden cell above, 4 starts the settling and 5 marks the column
// as done. Of its 5 cells, the lowest is then an old one, which leaves the results on the visible
// rows.
void SpinTable::update(float seconds)
{
    if (!m_spinning || !m_delegate)
        return;
    m_elapsed += seconds;
    const float windowHeight = m_rows * m_cellSize.height + (m_rows - 1) * m_spaceHeight;
    const float step = m_cellSize.height + m_spaceHeight;
    for (int column = 0; column < m_columnCount && m_spinning; ++column) {
        auto& cells = m_columns[column];
        int& entered = m_counts[column];
        if (entered <= m_rows) {
            // Each column compares the shared time with its own duration, so columns stop in turn
            // only if the delegate gives them different durations.
            if (!m_stopping[column] && m_elapsed >= m_delegate->spinDuration(column))
                m_stopping[column] = 1;
            // Speeds are in window heights: with 3 rows of 90 and no spacing, a speed of 2 moves
            // 540 units a second.
            const float velocity = windowHeight * (m_stopping[column] ? m_delegate->spinVelocityShowResult(column)
                                                                      : m_delegate->spinVelocity(column));
            for (SpinTableCell* cell : cells)
                cell->setPositionY(cell->getPosition().y - velocity * seconds);
        } else if (entered == m_rows + 1) {
            for (size_t i = 0; i < cells.size(); ++i) {
                const float target = (static_cast<float>(i) - 1) * step + m_cellSize.height / 2;
                // Moves each cell by what is left to its target, so cells that ran past it come
                // back.
                cells[i]->runAction(easeBackOut(moveBy(kSettleSeconds, {0, target - cells[i]->getPosition().y})));
            }
            // Takes the column out of both branches, so it settles and is counted only once.
            entered = m_rows + 2;
            if (++m_stoppedColumns == m_columnCount)
                spinEnded();
            m_delegate->columnSpinOver(this, column);
            continue;
        }
        // A long frame may carry more than one cell out at the bottom.
        while (entered <= m_rows && cells.front()->getPosition().y < -(1.5f * m_cellSize.height + m_spaceHeight)) {
            // A counted copy and not a reference to the front, because the erase below shifts the
            // vector.
            Ref<SpinTableCell> cell = cells.front();
            // Placed relative to the top cell and not at a fixed height, so the spacing stays even
            // however far the frame overshot.
            cell->setPositionY(cells.back()->getPosition().y + step);
            if (m_stopping[column]) {
                if (entered < m_rows)
                    m_delegate->cellWillSpinInTableAndShowResult(this, cell, entered, column);
                else
                    m_delegate->cellWillSpinInTable(this, cell, entered, column);
                ++entered;
            } else {
                m_delegate->cellWillSpinInTable(this, cell, 0, column);
            }
            cells.erase(cells.begin());
            cells.push_back(cell);
        }
    }
}

// Clearing m_spinning halts update, which also ends its column loop. A delay shorter than
// kSettleSeconds lets checkSetAllPosition cut the last settling short.
void SpinTable::spinEnded()
{
    m_spinning = false;
    scheduleOnce(&SpinTable::spinOver, m_delegate ? m_delegate->spinOverDelayDuration(this) : 0);
}

void SpinTable::spinOver()
{
    m_stoppedColumns = 0;
    // Done before the delegate is told, so it finds the cells at rest on their slots.
    checkSetAllPosition();
    if (m_delegate)
        m_delegate->spinOverShowResult(this);
}

void SpinTable::checkSetAllPosition()
{
    for (int column = 0; column < m_columnCount; ++column) {
        const auto& cells = m_columns[column];
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i]->stopAllActions();
            // Takes off 1 for the hidden cell below, which is cell 0.
            cells[i]->setPosition(positionAt(column, static_cast<int>(i) - 1));
        }
    }
}

// Index 0 is the hidden cell below and m_rows + 1 the one above. Out-of-range values give null,
// which the column checks and getWindow rely on.
SpinTableCell* SpinTable::tableCellAt(int index, int column) const
{
    if (column < 0 || column >= m_columnCount || index < 0 || index >= static_cast<int>(m_columns[column].size()))
        return nullptr;
    return m_columns[column][index];
}

bool SpinTable::checkColumnWithType(int type, int column) const
{
    for (int row = 0; row < m_rows; ++row) {
        const SpinTableCell* cell = tableCellAt(row + 1, column);
        if (!cell || cell->getCellType() != type)
            return false;
    }
    return true;
}

SpinTableCell* SpinTable::checkColumnHasWithType(int type, int column) const
{
    for (int row = 0; row < m_rows; ++row)
        if (SpinTableCell* cell = tableCellAt(row + 1, column); cell && cell->getCellType() == type)
            return cell;
    return nullptr;
}

SlotWindow SpinTable::getWindow() const
{
    SlotWindow window(m_rows, m_columnCount);
    for (int column = 0; column < m_columnCount; ++column)
        for (int row = 0; row < m_rows; ++row)
            if (const SpinTableCell* cell = tableCellAt(row + 1, column))
                window.set(row, column, cell->getCellType());
    return window;
}

Vec2 SpinTable::getCellWordPos(const SpinTableCell* cell) const
{
    // Cell positions are in the table's space, so the table does the conversion. A null cell gives
    // the zero vector.
    return cell ? convertToWorldSpace(cell->getPosition()) : Vec2{};
}

void SpinTable::printTable()
{
    for (int column = 0; column < m_columnCount; ++column)
        for (size_t i = 0; i < m_columns[column].size(); ++i)
            log::debug("{{x:{},y:{}}}={},", column, i, m_columns[column][i]->getCellType());
}

// Clipping keeps the hidden cells, and those a cascading grid parks outside the window, from being
// drawn.
void SpinTable::visit(DrawList& list, const DrawState& inherited) { visitClippedToBounds(list, inherited); }

void SpinTable::showLineEffect()
{
    // A second layer would darken the reels further, so one already there is kept.
    if (!getChildByTag(kTagLineEffect))
        addChild(LayerColor::create(kBlack, kLineEffectOpacity, getContentSize()), 1, kTagLineEffect);
}

void SpinTable::hideLineEffect() { removeChildByTag(kTagLineEffect); }

void SpinTable::showAllCellEffect()
{
    for (const auto& column : m_columns)
        for (size_t i = 1; i + 1 < column.size(); ++i)
            column[i]->showBonusEffect(true);
}

void SpinTable::hideAllCellEffect(bool stopAll)
{
    for (const auto& column : m_columns)
        for (SpinTableCell* cell : column)
            cell->hideBonusEffect(stopAll);
}

void SpinTable::setColumnBackgroundState(int column, int state)
{
    // A column without a tagged bar is skipped. State 1 selects the free-spin picture and any
    // other value the normal one.
    if (auto* bar = getChildByTag<Sprite>(kColumnBackgroundTag + column))
        bar->setPicture(state == 1 ? "table_free_spin_bar.png" : "tabale_normal_bar.png");
}

void SpinTable::setAllColumnBackgroundState(int state)
{
    for (int column = 0; column < m_columnCount; ++column)
        setColumnBackgroundState(column, state);
}
