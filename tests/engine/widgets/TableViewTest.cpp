/*
 * Drives a table of fifty rows through a window two and a half rows high, with real touches and
 * frames, and checks where it stands and which rows or buttons were tapped. The fixture is itself
 * the table's source: it makes cells, marks each with its row when it is filled and notes the
 * taps. Rows are reused while scrolling, so a button looks up its row only when tapped.
 */
#include "engine/widgets/TableView.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A window from (0, 100) to (200, 350) onto rows 100 high, each with a button on its right half.
class Table : public testing::Test, public TableSource {
protected:
    Table()
    {
        // The table is handed this fixture while it is still being constructed. That works because
        // m_count has its value before the constructor's body runs.
        m_view = addToScene<TableView>(this, Size{200, 250}, ScrollDirection::Vertical);
        m_view->setPosition(0, 100);
    }

    int getCellCount() override { return m_count; }
    Size getCellSize() override { return {200, 100}; }
    void fillCell(Node* cell, int index) override { cell->setTag(index); }
    void onCellTapped(Node*, int index) override { m_tappedCells.push_back(index); }

    Node* createCell() override
    {
        ++m_cellsMade;
        Node* cell = Node::create();
        auto* button = create<MenuItem>();
        button->setContentSize({100, 100});
        button->setPosition(150, 50);
        // The tag is read at the tap, not now: the same cell serves other rows later.
        button->onTap([this, cell] { m_tappedButtons.push_back(cell->getTag()); });
        cell->addChild(button);
        return cell;
    }

    /// Upwards over ten frames; the finger then rests for so many frames before it lifts.
    static void drag(Vec2 from, float rise, int restingFrames)
    {
        touchDispatcher().touchBegan(0, from);
        for (int step = 1; step <= 10; ++step) {
            touchDispatcher().touchMoved(0, from + Vec2{0, rise * static_cast<float>(step) / 10});
            runFrames(1);
        }
        runFrames(restingFrames);
        touchDispatcher().touchEnded(0, from + Vec2{0, rise});
    }

    // Zero at the top of the table, growing as later rows come into view.
    float scrolled() const { return m_view->getOffset().y - m_view->getMinOffset().y; }

    int m_count = 50;
    int m_cellsMade = 0;
    std::vector<int> m_tappedCells;
    std::vector<int> m_tappedButtons;
    TableView* m_view;
};

TEST_F(Table, TapsReachOnlyWhatIsInView)
{
    tapAt({50, 300});
    tapAt({150, 200});
    tapAt({150, 120});
    tapAt({150, 80}); // On the third row's button, but below the window.
    tapAt({50, 80});
    // Row 0 fills y from 250 to 350, row 1 from 150 to 250, and row 2 shows only its part above
    // 100. A tap on a button does not count for its cell as well.
    EXPECT_THAT(m_tappedCells, ElementsAre(0));
    EXPECT_THAT(m_tappedButtons, ElementsAre(1, 2));
}

TEST_F(Table, DragFromAButtonScrollsOnAfterItsRowHasLeft)
{
    drag({150, 300}, 600, 30);
    runSeconds(1);
    EXPECT_NEAR(scrolled(), 600, 1);
    EXPECT_THAT(m_tappedButtons, IsEmpty());
    EXPECT_THAT(m_tappedCells, IsEmpty());
    // A window of 250 touches at most four rows of 100, so four cells are enough however far it
    // scrolls.
    EXPECT_LE(m_cellsMade, 4);

    tapAt({150, 300});
    // The tap lies 50 below the window's top, at 600 + 50 = 650 in the table, which is row 6.
    EXPECT_THAT(m_tappedButtons, ElementsAre(6));
}

TEST_F(Table, FlingCoastsAndTheTouchThatCatchesItIsNoTap)
{
    drag({50, 120}, 200, 0);
    runFrames(10);
    const float caught = scrolled();
    EXPECT_GT(caught, 300);
    tapAt({150, 200});
    runSeconds(1);
    // The catching touch stops the table on the spot, and it does not pick up speed again.
    EXPECT_FLOAT_EQ(scrolled(), caught);
    EXPECT_THAT(m_tappedButtons, IsEmpty());
}

TEST_F(Table, SpringsBackFromItsEnd)
{
    drag({50, 340}, -200, 0);
    // Past its end the table follows only in part: 200 of finger give 80.
    EXPECT_NEAR(scrolled(), -80, 1);
    runSeconds(2);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Table, ReloadKeepsThePlaceAsFarAsTheRowsReach)
{
    drag({50, 120}, 400, 30);
    // Each count starts from the place the one before left. Five rows reach 500 - 250 = 250; one
    // row is shorter than the window and gives 0.
    for (const auto& [count, expected] : {std::pair{60, 400}, {5, 250}, {1, 0}, {0, 0}}) {
        m_count = count;
        m_view->reloadData();
        EXPECT_NEAR(scrolled(), expected, 0.01) << count;
        EXPECT_EQ(m_view->getCell(count), nullptr);
    }
}

} // namespace
