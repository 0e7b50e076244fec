/*
 * Builds a wooden bar of product cells and answers hit tests for the owner that drags products off
 * it. The bar lays its wood first, measures it, and places the cells from those measures. A cell
 * reads the player's level and the stock once, in its constructor, and draws itself accordingly,
 * so later changes of either do not show in an existing bar. The owner finds a cell with
 * isCollisionItemCell, moves it itself, and calls resetAllItemCells to send the cells back to
 * their places. Tips come from CProductNode.
 */
#include "farm/products/CFarmMachineBar.h"

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "ui/GameUtilsUi.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float kEnlarged = 1.1f;
constexpr float kArrowScale = 0.7f;
constexpr int kCellsPerColumn = 3;
constexpr std::string_view kSheet = "farmmachine.plist";
constexpr Color kRed{255, 0, 0};

Label* countLabel(std::string_view text)
{
    // Anchored at its left edge, so the caller's x is where the text begins and a second label can
    // be set right behind it.
    Label* label = Label::create(text, "Arial-BoldMT", CGameConfig::autoLength(24));
    label->setAnchorPoint({0, 0.5f});
    label->setOutline(kBlack, CGameConfig::autoLength(2));
    return label;
}
} // namespace

// A cell

CFarmMachineItemCell* CFarmMachineItemCell::create(int kind, const Record& info)
{
    return engine::create<CFarmMachineItemCell>(kind, info);
}

// The lock state and the stock must be known before the icon, arrow and counts are made, since
// these depend on them. keepRestingScale needs the finished icon.
CFarmMachineItemCell::CFarmMachineItemCell(int kind, const Record& info) : m_info(info), m_kind(kind)
{
    spriteFrames().addSheet(kSheet);
    const int fid = getProductFID();
    m_productFID = fid;
    // Play scripts find a product's cell by this name.
    setName(fmt::format("product_{}", fid));
    // A product without a table row stays locked with a count of 0 and gets an empty sprite.
    const Record row = CDataConfig::config()->getProductDataWithFID(fid);
    if (row) {
        m_warehouseCount = CWarehouseSystem::config()->getResNumWithFID(fid);
        m_unlocked = CGameData::data()->getLevel() >= row.getInt("UnlockLevel");
    }
    // An unlocked product with none in the warehouse is usable in a machine or town bar, but grey
    // in an event bar.
    m_canUse = m_unlocked && (kind != kFarmItemCellEvent || m_warehouseCount >= 1);

    m_spriteIcon = row ? Sprite::create(fmt::format("farm_processmachine_product_{}.png", fid)) : Sprite::create();
    if (!m_canUse)
        GameUtils::setNodeGray(m_spriteIcon);
    addChild(m_spriteIcon);

    const bool arrow =
        m_unlocked && (kind == kFarmItemCellMachine || (kind == kFarmItemCellEvent && m_warehouseCount > 0));
    if (arrow) {
        // A small arrow on the cell's corner, clear of the product's disc, says that the product can be dragged.
        m_arrow = Sprite::create("farm_processmachine_dragedarrow.png");
        m_arrow->setPosition(CGameConfig::autoPosition(34, -34));
        m_arrow->setScale(kArrowScale);
        addChild(m_arrow);
    }
    showItemNum();
    keepRestingScale();
}

int CFarmMachineItemCell::getProductFID() const { return m_info ? m_info.getInt("fid", -1) : -1; }

// A town cell with 3 held and 5 needed shows a red "3" followed by "/5"; an event cell shows the
// held count alone.
void CFarmMachineItemCell::showItemNum()
{
    if (!m_unlocked || (m_kind != kFarmItemCellEvent && m_kind != kFarmItemCellTown))
        return;
    Label* held = countLabel(fmt::format("{}", m_warehouseCount));
    held->setPosition(CGameConfig::autoPosition(-32, 22));
    addChild(held);
    if (m_kind != kFarmItemCellTown)
        return;
    const int needed = m_info.getInt("num");
    if (m_warehouseCount < needed)
        held->setColor(kRed);
    Label* need = countLabel(fmt::format("/{}", needed));
    need->setPosition(held->getPosition() + Vec2{held->getContentSize().width + CGameConfig::autoLength(2), 0});
    addChild(need);
}

bool CFarmMachineItemCell::isCollision(Vec2 worldPoint) const
{
    if (!m_spriteIcon)
        return false;
    Rect box = m_spriteIcon->getBoundingBox();
    box.size = box.size * kEnlarged;
    return box.contains(convertToNodeSpace(worldPoint));
}

// Starting a drag only hides the arrow; raising and moving the cell is left to the caller. Ending
// one undoes both, so setInitPos must have been called before.
void CFarmMachineItemCell::updateForDrag(bool dragging)
{
    if (!dragging) {
        setZOrder(0);
        setPosition(m_initPos);
    }
    if (m_arrow)
        m_arrow->setVisible(!dragging);
}

bool CFarmMachineItemCell::onTouchBegan(const Touch& touch)
{
    if (!CProductNode::onTouchBegan(touch))
        return false;
    // showInfo leaves early for a product without a table row, and then this line alone enlarges
    // the icon. Both start from the resting scale, so the two do not add up.
    m_spriteIcon->setScale(m_iconScaleX * kEnlarged, m_iconScaleY * kEnlarged);
    return true;
}

void CFarmMachineItemCell::onTouchMoved(const Touch& /*touch*/) { updateInfo(); }

void CFarmMachineItemCell::onTouchEnded(const Touch& /*touch*/)
{
    hideInfo();
    m_spriteIcon->setScale(m_iconScaleX, m_iconScaleY);
}

// The bar

CFarmMachineBar* CFarmMachineBar::create(const std::vector<Record>& products, int kind)
{
    return engine::create<CFarmMachineBar>(products, kind);
}

CFarmMachineBar* CFarmMachineBar::create(const std::vector<int>& productFIDs, int kind)
{
    std::vector<Record> products;
    // These records carry no "num", which a town cell reads, so a town bar needs the overload that
    // takes records.
    for (const int fid : productFIDs) {
        Record info = Record::create();
        info.setInt("fid", fid);
        products.push_back(info);
    }
    return create(products, kind);
}

CFarmMachineBar::CFarmMachineBar(const std::vector<Record>& products, int kind)
{
    spriteFrames().addSheet(kSheet);
    const int n = static_cast<int>(products.size());
    // One product gives 0.34 of the full height and two give 0.68; from three on the wood keeps
    // its full height.
    const float scaleY = n <= 2 ? static_cast<float>(n) / kCellsPerColumn * 1.02f : 1;
    auto addBackground = [&](float x) {
        NineSliceSprite* background = nullptr;
        for (int layer = 0; layer < (kind == kFarmItemCellEvent ? 2 : 1); ++layer) {
            background = NineSliceSprite::create("items_bar.png");
            background->setAnchorPoint({0.5f, 1});
            background->setScaleY(scaleY);
            background->setPositionX(x);
            addChild(background);
        }
        return background;
    };

    Sprite* background = addBackground(0);
    m_size = background->getBoundingBox().size;
    m_anchor = background->getAnchorPoint();
    // The second column goes to the left while the origin stays in the middle of the first. With a
    // width of 100 the wood then spans -150 to 50, so the origin lies at 150 / 200 = 0.75 of it,
    // which is what the anchor becomes.
    if (n > kCellsPerColumn) {
        const float width = background->getBoundingBox().size.width;
        background = addBackground(-width);
        m_size.width += width;
        m_anchor.x = width * (m_anchor.x + 1) / m_size.width;
    }

    // The unscaled size is used on purpose: the rows keep their distance even when the wood is
    // shortened for one or two products.
    const Size last = background->getContentSize();
    const float rowStep = 0.32f * last.height;
    // The column of cells stands in the middle of the wood, so that the top row does not rise above it.
    const int rows = std::min(n, kCellsPerColumn);
    // With a picture 300 high, two products get wood of 204 and a row step of 96. The first row
    // then lies (204 - 96) / 2 = 54 below the top and the second 54 above the bottom.
    const float y0 = background->getBoundingBox().top() -
                     (background->getBoundingBox().size.height - rowStep * static_cast<float>(rows - 1)) / 2;
    for (int i = 0; i < n; ++i) {
        // An empty record leaves its place on the bar free, so an index into m_cells may differ
        // from the product's index.
        if (!products[i])
            continue;
        const Vec2 place{static_cast<float>(i / kCellsPerColumn) * -last.width,
                         y0 - rowStep * static_cast<float>(i % kCellsPerColumn)};
        // The disc belongs to the bar and not to the cell, so it stays behind when the cell is
        // dragged away.
        Sprite* cellBackground = Sprite::create("cellbg_big.png");
        cellBackground->setPosition(place);
        addChild(cellBackground);

        CFarmMachineItemCell* cell = CFarmMachineItemCell::create(kind, products[i]);
        cell->setPosition(place);
        cell->setInitPos(place);
        addChild(cell);
        m_cells.emplace_back(cell);
    }

    if (kind == kFarmItemCellTown) {
        m_doubleArrow = Sprite::create("farm_map_icon_doublearrow.png");
        m_doubleArrow->setPosition(0.77f * m_size.width, -0.6f * m_size.height);
        addChild(m_doubleArrow);
    }
}

void CFarmMachineBar::keepInWindow(float margin)
{
    Node* parent = getParent();
    if (!parent)
        return;
    // The columns hang from the origin: the second one lies to the left of the first.
    const Vec2 low = convertToWorldSpace({-m_anchor.x * m_size.width, -m_anchor.y * m_size.height});
    const Vec2 high = convertToWorldSpace({(1 - m_anchor.x) * m_size.width, (1 - m_anchor.y) * m_size.height});
    const Size window = director().getWindowSize();
    // Too big a bar keeps its left column and its top in view.
    auto shift = [margin](float from, float to, float limit, bool keepLow) {
        // With a margin of 10, a bar from -30 to 170 in a window of 1000 moves up by 40. One from
        // -20 to 1100 breaks both limits, by 30 and -110, and keepLow decides which of the two
        // counts.
        const float up = std::max(0.0f, margin - from);
        const float down = std::min(0.0f, limit - margin - to);
        return keepLow ? (up > 0 ? up : down) : (down < 0 ? down : up);
    };
    const Vec2 by{shift(std::min(low.x, high.x), std::max(low.x, high.x), window.width, true),
                  shift(std::min(low.y, high.y), std::max(low.y, high.y), window.height, false)};
    if (by.x == 0 && by.y == 0)
        return;
    // The shift is in world units, so it is added in world space and the sum is brought back into
    // the parent's space.
    setPosition(parent->convertToNodeSpace(parent->convertToWorldSpace(getPosition()) + by));
}

CFarmMachineItemCell* CFarmMachineBar::isCollisionItemCell(Vec2 worldPoint) const
{
    // Where hit boxes overlap, the cell added first wins.
    for (const auto& cell : m_cells)
        if (cell->isCollision(worldPoint))
            return cell;
    return nullptr;
}

std::vector<CFarmMachineItemCell*> CFarmMachineBar::getOtherItemCells(const CFarmMachineItemCell* cell) const
{
    std::vector<CFarmMachineItemCell*> others;
    for (const auto& each : m_cells)
        if (each != cell)
            others.push_back(each);
    return others;
}

void CFarmMachineBar::setDoubleArrowIsShow(bool show)
{
    if (m_doubleArrow)
        m_doubleArrow->setVisible(show);
}

void CFarmMachineBar::resetAllItemCells()
{
    for (const auto& cell : m_cells)
        cell->updateForDrag(false);
}
