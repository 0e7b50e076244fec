/*
 * Plays the board from start to finish through simulated touches, and judges it by its label, a
 * screenshot and its number of draw calls. The steps share one running board, so each expected sum
 * builds on the taps before it.
 */
#include "tests/showcase/Showcase.h"

#include "engine/base/Diagnostics.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Screenshot.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/engine/TempFolder.h"

using namespace engine;

namespace {

void tap(const Node* node)
{
    tapAt(node->getWorldBoundingBox().center());
    runSeconds(0.25);
}

TEST(Showcase, IsPlayedByTouchAndDrawnInAFewBatches)
{
    Showcase* board = Showcase::run();
    runSeconds(1);
    // Looks the cell up again at each call, because scrolling can take a cell out of the table, as
    // the check for cell 0 shows.
    const auto deliver = [&](int order) { return Showcase::getDeliverButton(board->m_table->getCell(order)); };

    tap(deliver(0));
    tap(deliver(0));
    tap(board->m_btnSend);
    EXPECT_EQ(board->m_labelEarned->getText(), "320");

    // A drag that starts on a button scrolls, and buys nothing.
    const Vec2 start = deliver(2)->getWorldBoundingBox().center();
    touchDispatcher().touchBegan(0, start);
    touchDispatcher().touchMoved(0, start + Vec2{0, 184});
    runSeconds(0.5);
    touchDispatcher().touchEnded(0, start + Vec2{0, 184});
    EXPECT_EQ(board->m_table->getCell(0), nullptr);
    tap(deliver(3));
    tap(deliver(4));
    EXPECT_EQ(board->m_labelEarned->getText(), "960");

    const std::optional<Image> shot = takeScreenshot();
    ASSERT_TRUE(shot);
    writePng(*shot, buildFolder() / "showcase.png");
    const Pixel paper = shot->at(568, 545);
    EXPECT_TRUE(paper.r > 240 && paper.g > 220 && paper.b < 200) << "the popup's paper is not where it belongs";

    // A list of its own, so that the count covers this one drawing of the scene.
    DrawList list(director().getWindowSize());
    director().draw(list);
    EXPECT_LE(list.getDrawCallCount(), 10);

    tap(board->m_btnClose);
    // With the popup closed this tap adds nothing; once reopened, the same tap adds 1000 to the
    // 960.
    tap(board->m_btnSend);
    EXPECT_EQ(board->m_labelEarned->getText(), "960");
    tap(board->m_btnOpen);
    tap(board->m_btnSend);
    EXPECT_EQ(board->m_labelEarned->getText(), "1960");

    EXPECT_EQ(diagnostics::badResourceCount(), 0);
    EXPECT_EQ(diagnostics::failedBindingCount(), 0);
}

} // namespace
