/*
 * Checks how products appear on cells, tips and machine bars: where a tip lands, when it comes and
 * goes, which texts a cell carries, and how a bar sizes itself, stays in the window and decides
 * which goods can be used. The fixture starts the rules at level 60, so goods that unlock later
 * count as locked throughout. Tests that depend on the warehouse fix its counts with setStock
 * before they build a cell or tip, and touch tests send events straight to the dispatcher,
 * stepping frames where the screen has to catch up.
 */
#include "core/CGameConfig.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/NineSliceSprite.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/products/CProductNode.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProductCells : public PlayTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the rules start afresh at level 60
    // before each test body runs.
    ProductCells() { startRules(R"({"level": "60"})"); }

    // Takes out whatever is held before adding, so the result is count and not the old stock plus
    // count. A count of 0 leaves the product at none.
    static void setStock(int fid, int count)
    {
        CWarehouseSystem& warehouse = *CWarehouseSystem::config();
        warehouse.delectResWithFID(fid, warehouse.getResNumWithFID(fid), false);
        warehouse.addResWithFID(fid, count, false, false);
    }

    // Looks at direct children only and returns the first label with exactly this text, or null. A
    // caller that dereferences the result at once must know that the label is there.
    static Label* labelReading(Node& node, std::string_view text)
    {
        for (const auto& child : node.getChildren())
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->getText() == text)
                return label;
        return nullptr;
    }
};

struct Placement {
    const char* where;
    Rect anchor;
    Vec2 centre;
};

// The first choice is above: 340 + 20 + 50 = 410. With the anchor's top at 600 the tip would reach
// 720, past 640, so it goes left: 500 - 20 - 100 = 380. From x = 100 the left side would start at
// -120, so it goes right: 140 + 20 + 100 = 260. The last case moves the centre by the tip's full
// size, not half: 20 - 20 - 200 = -200 and 600 + 20 + 100 = 720.
TEST_F(ProductCells, ATipGoesAboveElseLeftElseRightElseAboveAndLeft)
{
    // A 200 x 100 tip on a 1136 x 640 window; the gap is 20.
    const Placement cases[] = {
        {"above", {{500, 300}, {40, 40}}, {520, 410}},
        {"left, near the top edge", {{500, 560}, {40, 40}}, {380, 580}},
        {"right, near the top-left corner", {{100, 560}, {40, 40}}, {260, 580}},
        {"above and left, when no side fits", {{20, 560}, {1100, 40}}, {-200, 720}},
    };
    if (CGameConfig::gameScreenSize() != Size{1136, 640})
        GTEST_SKIP() << "the cases are laid out for 1136 x 640";
    for (const Placement& test : cases) {
        SCOPED_TRACE(test.where);
        Ref<Node> tip = makeRef<Node>();
        // The bare node is never given a size, so the placement has to work from the size passed
        // in.
        placeTipBeside(*tip, {200, 100}, test.anchor);
        EXPECT_EQ(tip->getPosition(), test.centre);
    }
}

TEST_F(ProductCells, HoldingAnIconShowsItsTipUntilTheFingerLifts)
{
    auto* cell = CProductNode1::createNode();
    cell->setProductFID(2001, 1234);
    cell->setPosition(400, 200);
    addToScene()->addChild(cell);
    step();
    // The icon's own scale is kept for comparison, since it need not be 1; holding must multiply
    // it by 1.1 and lifting must bring it back.
    const float resting = cell->getIcon()->getScaleX();
    const Vec2 icon = cell->getWorldRect().center();
    EXPECT_THAT(drive::textsOf(*cell), Contains("1,234"));

    touchDispatcher().touchBegan(0, icon + Vec2{300, 0});
    touchDispatcher().touchEnded(0, icon + Vec2{300, 0});
    EXPECT_FALSE(shown("CProductTip")) << "a touch beside the icon";

    touchDispatcher().touchBegan(0, icon);
    step();
    ASSERT_TRUE(shown("CProductTip"));
    EXPECT_THAT(drive::textsOf(*shown("CProductTip")), ElementsAre("Bread", testing::StartsWith("Warm")));
    EXPECT_FLOAT_EQ(cell->getIcon()->getScaleX(), resting * 1.1f);
    shot("product_tip");

    // Cell and finger both move by 200 while the touch is held. The tip is expected over the
    // cell's new centre as soon as the move event has been handled, without a frame in between.
    cell->setPosition(600, 200);
    touchDispatcher().touchMoved(0, icon + Vec2{200, 0});
    EXPECT_NEAR(shown("CProductTip")->getPosition().x, cell->getWorldRect().center().x, 1) << "it follows the icon";
    touchDispatcher().touchEnded(0, icon + Vec2{200, 0});
    step();
    EXPECT_FALSE(shown("CProductTip"));
    EXPECT_FLOAT_EQ(cell->getIcon()->getScaleX(), resting);

    // A hidden cell still has a rectangle, so this touch lands on its place and only the
    // visibility can keep the tip away.
    cell->setVisible(false);
    touchDispatcher().touchBegan(0, cell->getWorldRect().center());
    touchDispatcher().touchEnded(0, cell->getWorldRect().center());
    EXPECT_FALSE(shown("CProductTip")) << "a hidden cell";
}

TEST_F(ProductCells, ALockedProductTellsItsLevelAndAnUnknownOneNothing)
{
    auto* cell = CProductNode1::createNode();
    cell->setProductFID(11, 1);
    addToScene()->addChild(cell);
    cell->showInfo();
    ASSERT_TRUE(shown("CProductTip"));
    EXPECT_THAT(drive::textsOf(*shown("CProductTip")), Contains("Unlocks at level 105!"));
    cell->hideInfo();
    step();

    // This cell has an icon but a product number without data, so showInfo must leave it in the
    // state of not showing and open no tip.
    auto* unknown = addToScene<CProductNode>();
    unknown->setIcon(Sprite::create("icon_product_1.png"));
    unknown->setProductFIDOnly(999);
    unknown->showInfo();
    EXPECT_FALSE(unknown->isShowingInfo());
    EXPECT_FALSE(shown("CProductTip"));

    // A cell that goes while its tip shows takes the tip with it.
    cell->showInfo();
    cell->removeFromParent();
    step(2);
    EXPECT_FALSE(shown("CProductTip"));
}

// Keeps each purchase as {product, count, gems} in order of arrival, so a test can tell a missing
// call, a doubled one and wrong amounts apart.
class Buyer : public CProductDelegate {
public:
    void onBuyProductWithFID(int productFID, int count, int gems) override
    {
        bought.push_back({productFID, count, gems});
    }
    std::vector<std::array<int, 3>> bought;
};

TEST_F(ProductCells, AToolCellOffersWhatIsMissingForItsPrice)
{
    Buyer buyer;
    auto* cell = CProductNode2::createNode();
    addToScene()->addChild(cell);
    cell->setPosition(500, 200);
    // 5 are needed, 3 are held and each costs 4 gems, so 2 are missing and the price shown is 2 x
    // 4 = 8.
    cell->setProductFID(1001, 5, 3, 4);
    step();
    EXPECT_THAT(drive::textsOf(*cell), testing::IsSupersetOf({"3", "/5", "8"}));
    shot("tool_cell");
    ASSERT_TRUE(play("tap onAdd"));
    EXPECT_THAT(buyer.bought, IsEmpty()) << "no delegate";

    cell->setDelegate(&buyer);
    ASSERT_TRUE(play("tap onAdd"));
    EXPECT_THAT(buyer.bought, ElementsAre(std::array{1001, 2, 8}));

    // With 5 of 5 held nothing is missing and the price is 0, so the add button must go.
    cell->setProductFID(1001, 5, 5, 4);
    step();
    EXPECT_TRUE(shown("kit_tick.png") || cell->getGemCost() == 0);
    ASSERT_TRUE(play("expect gone onAdd"));
}

TEST_F(ProductCells, AMakeTipListsTheIngredientsWithTheStock)
{
    // One ingredient falls short (2 of 5) and the other is ample (9 of 4); the tip must give the
    // real stock for both, not cap it at the need.
    setStock(1, 2);
    setStock(2, 9);
    auto* tip = CProductMakeTip::showWithProductFID(2027, {{500, 100}, {60, 60}});
    step();
    const std::vector<std::string> texts = drive::textsOf(*tip);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Pancakes x4", "20 min", "2", "/5", "9", "/4"}));
    shot("make_tip");
    tip->hide();

    tip = CProductMakeTip::showWithProductFID(2045, {{500, 100}, {60, 60}});
    step();
    // ElementsAre demands the full list of texts, so a locked recipe may show neither its name nor
    // its ingredients.
    EXPECT_THAT(drive::textsOf(*tip), ElementsAre("Unlocks at level 150!"));
}

// heightShare is measured against a bar of three products, which is one full column.
struct BarCase {
    int products;
    float heightShare;
    int columns;
};

TEST_F(ProductCells, ABarGrowsWithItsProducts)
{
    const Size full = CFarmMachineBar::create(std::vector{1, 2, 3}, kFarmItemCellMachine)->getContentSize();
    for (const BarCase& test : {BarCase{1, 0.34f, 1}, BarCase{2, 0.68f, 1}, BarCase{4, 1, 2}, BarCase{6, 1, 2}}) {
        SCOPED_TRACE(test.products);
        std::vector<int> fids;
        for (int i = 1; i <= test.products; ++i)
            fids.push_back(i);
        Ref<CFarmMachineBar> bar = CFarmMachineBar::create(fids, kFarmItemCellMachine);
        EXPECT_NEAR(bar->getContentSize().height, full.height * test.heightShare, 0.5f);
        EXPECT_NEAR(bar->getContentSize().width, full.width * static_cast<float>(test.columns), 0.5f);
        // With two columns, 0.75 of the width is the middle of the right one. The first column
        // thus stays centred on the bar's position and the second extends to the left, which is
        // why the fourth cell sits at minus one column width.
        EXPECT_FLOAT_EQ(bar->getAnchorPoint().x, test.columns == 1 ? 0.5f : 0.75f);
        if (test.products >= 4) {
            const auto& cells = bar->getItemCells();
            EXPECT_EQ(cells[3]->getPosition().x, -full.width) << "the fourth heads a second column";
            EXPECT_EQ(cells[3]->getPosition().y, cells[0]->getPosition().y);
        }
    }
}

TEST_F(ProductCells, EveryCellSitsInsideTheWoodOfItsColumn)
{
    for (const int kind : {kFarmItemCellMachine, kFarmItemCellEvent}) {
        for (const int products : {1, 2, 3, 4, 6}) {
            SCOPED_TRACE(fmt::format("kind {}, {} products", kind, products));
            std::vector<int> fids;
            for (int i = 1; i <= products; ++i)
                fids.push_back(i);
            Ref<CFarmMachineBar> bar = CFarmMachineBar::create(fids, kind);
            std::vector<Rect> wood;
            std::vector<Rect> cells;
            for (const auto& child : bar->getChildren()) {
                // The backing is tested for first, so a nine-slice piece can't be counted as a
                // cell whatever its relation to Sprite. Both lists hold boxes in the bar's own
                // space and can be compared directly.
                if (dynamic_cast<const NineSliceSprite*>(child.get()))
                    wood.push_back(child->getBoundingBox());
                else if (dynamic_cast<const Sprite*>(child.get()))
                    cells.push_back(child->getBoundingBox());
            }
            // Without this count a bar whose cells were not recognised would pass, as the loop
            // below would have nothing to check.
            ASSERT_EQ(cells.size(), static_cast<size_t>(products));
            for (const Rect& cell : cells)
                EXPECT_TRUE(std::ranges::any_of(
                    wood,
                    [&](const Rect& back) {
                        // Opposite corners inside one rectangle put the whole cell inside it. Both
                        // must lie in the same piece, so a cell that straddles two columns fails.
                        return back.contains(cell.origin) && back.contains({cell.right(), cell.top()});
                    }))
                    << cell.left() << "," << cell.bottom() << " to " << cell.right() << "," << cell.top();
        }
    }
}

struct EdgeCase {
    const char* where;
    Vec2 place; ///< In the window.
    bool moves;
};

TEST_F(ProductCells, ABarNearAnEdgeMovesJustInsideTheWindow)
{
    const Size window = director().getWindowSize();
    const float margin = 24;
    const EdgeCase cases[] = {
        {"second column off the left edge", {0.05f * window.width, 0.8f * window.height}, true},
        {"top above the window", {0.5f * window.width, 1.1f * window.height}, true},
        {"first column past the right edge", {window.width, 0.8f * window.height}, true},
        {"well inside", {0.5f * window.width, 0.8f * window.height}, false},
    };
    for (const EdgeCase& test : cases) {
        SCOPED_TRACE(test.where);
        // A scaled, moved holder, as a screen's body is.
        Node* holder = addToScene();
        holder->setScale(0.8f);
        holder->setPosition(window.width * 0.1f, -window.height * 0.05f);
        CFarmMachineBar* bar = CFarmMachineBar::create(std::vector{1, 2, 3, 4}, kFarmItemCellEvent);
        // The bar is attached before it is placed and moved, because its place in the window
        // depends on the holder's scale and offset.
        holder->addChild(bar);
        bar->setPosition(holder->convertToNodeSpace(test.place));
        bar->keepInWindow(margin);

        const Size size = bar->getContentSize();
        const Vec2 anchor = bar->getAnchorPoint();
        // The bar's own space has its origin at the anchor point. With four products the anchor is
        // at 0.75, so the box runs from -0.75 to 0.25 of the width.
        const Vec2 low = bar->convertToWorldSpace({-anchor.x * size.width, -anchor.y * size.height});
        const Vec2 high = bar->convertToWorldSpace({(1 - anchor.x) * size.width, (1 - anchor.y) * size.height});
        EXPECT_GE(low.x, margin - 0.5f);
        EXPECT_LE(high.x, window.width - margin + 0.5f);
        EXPECT_LE(high.y, window.height - margin + 0.5f);
        // A bar taller than the space between the margins can't keep both; then just the top edge
        // is required to fit.
        if (high.y - low.y < window.height - 2 * margin)
            EXPECT_GE(low.y, margin - 0.5f);
        for (const auto& cell : bar->getItemCells()) {
            const Vec2 centre = bar->convertToWorldSpace(cell->getPosition());
            EXPECT_GT(centre.x, margin);
            EXPECT_LT(centre.x, window.width - margin);
        }
        // Half a unit separates a real move from rounding in the conversions between spaces.
        const Vec2 now = holder->convertToWorldSpace(bar->getPosition());
        EXPECT_EQ(distance(now, test.place) > 0.5f, test.moves);
        holder->removeFromParent();
    }
}

TEST_F(ProductCells, WhatABarLetsDragDependsOnItsKind)
{
    setStock(1, 0);
    setStock(2, 3);
    // The cell is returned in a Ref because it has no parent that would keep it alive.
    const auto cellOf = [](int kind, int fid, int need = 0) {
        Record info = Record::create();
        info.setInt("fid", fid);
        info.setInt("num", need);
        return Ref<CFarmMachineItemCell>(CFarmMachineItemCell::create(kind, info));
    };
    // Wheat is held 0 times; Coconut (level 105) is locked.
    EXPECT_TRUE(cellOf(kFarmItemCellMachine, 1)->getIsCanUse());
    // A machine's good is usable with none in stock, while an event's good needs stock. For a
    // town, 3 held of 5 needed is too few for the arrow.
    EXPECT_TRUE(cellOf(kFarmItemCellMachine, 1)->hasArrow());
    EXPECT_FALSE(cellOf(kFarmItemCellEvent, 1)->getIsCanUse());
    EXPECT_FALSE(cellOf(kFarmItemCellEvent, 1)->hasArrow());
    EXPECT_TRUE(cellOf(kFarmItemCellEvent, 2)->getIsCanUse());
    EXPECT_FALSE(cellOf(kFarmItemCellTown, 2, 5)->hasArrow());
    for (int kind : {kFarmItemCellMachine, kFarmItemCellEvent, kFarmItemCellTown}) {
        Ref<CFarmMachineItemCell> locked = cellOf(kind, 11, 1);
        locked->setPosition(300, 300);
        EXPECT_FALSE(locked->getIsCanUse());
        EXPECT_FALSE(locked->hasArrow());
        EXPECT_THAT(drive::textsOf(*locked), IsEmpty());
        EXPECT_TRUE(locked->getIcon()->isGray());
    }

    Ref<CFarmMachineItemCell> town = cellOf(kFarmItemCellTown, 2, 5);
    town->setPosition(300, 300);
    EXPECT_THAT(drive::textsOf(*town), ElementsAre("3", "/5"));
    EXPECT_EQ(labelReading(*town, "3")->getColor(), (Color{255, 0, 0}));
    // Holding exactly the 3 needed is enough, so the count turns white. The temporary Ref lives
    // until the end of the statement, which keeps the cell alive while its label is read.
    EXPECT_EQ(labelReading(*cellOf(kFarmItemCellTown, 2, 3), "3")->getColor(), kWhite);
    EXPECT_EQ(CFarmMachineItemCell::create(kFarmItemCellMachine, {})->getProductFID(), -1);

    auto* bar = CFarmMachineBar::create(std::vector{1, 2, 3, 11}, kFarmItemCellMachine);
    bar->setPosition(600, 560);
    addToScene()->addChild(bar);
    step();
    shot("product_bar");
    const Vec2 second = bar->getItemCells()[1]->getWorldRect().center();
    EXPECT_EQ(bar->isCollisionItemCell(second), bar->getItemCells()[1]);
    EXPECT_EQ(bar->isCollisionItemCell({5, 5}), nullptr);
    // The three others include the locked product 11: being locked does not take a cell out of the
    // bar.
    EXPECT_EQ(bar->getOtherItemCells(bar->getItemCells()[1]).size(), 3u);
}

} // namespace
