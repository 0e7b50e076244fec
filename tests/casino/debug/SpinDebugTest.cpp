/*
 * Tests the debug tools for spins: the menu on the slot screen, the editor for single cells and
 * the store behind both. The menu test runs a real game, whereas the other two work on the rules
 * and on the CSlotTableDebug singleton. That singleton outlives a popup, so the editor test resets
 * it before and after its checks.
 */
#include "casino/debug/CSlotTableDebug.h"
#include "casino/debug/CSpinDebugLayer.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class SpinDebug : public PlayTest {
protected:
    CGameLayer* enterMachine(int fid)
    {
        startGameWithoutTutorial(R"({"coins": "100000000", "level": "30"})");
        openMachine(fid);
        return CGameLayer::getInstance();
    }

    static CSlotTableDebug& cells() { return *CSlotTableDebug::getInstance(); }
};

TEST_F(SpinDebug, TheMenuIsHiddenOnTheSlotScreenAndIgnoredWhileTheReelsRun)
{
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(play("expect gone onSpinDebugMenu"));
    // Opened from code, because the slot screen does not show the menu's button.
    CSpinDebugLayer::showSpinDebugLayerWithDelegate(screen);
    ASSERT_TRUE(play("wait 0.3 \n expect shown CSpinDebugLayer"));
    shot("spin_debug");

    // Levels keep the menu open; a forced spin closes it and is forgotten at the result.
    const int level = CGameData::data()->getLevel();
    ASSERT_TRUE(play("tap onDebugSpin@13 \n wait 0.3 \n tap onDebugSpin@14 \n expect shown CSpinDebugLayer"));
    EXPECT_EQ(CGameData::data()->getLevel(), level + 11);
    // The new levels may raise several alerts in a row, and an open one would stand before the
    // next tap.
    while (session().alert())
        session().answerAlert(1);

    const int64_t chips = CGameData::data()->getCoins();
    ASSERT_TRUE(play("tap onDebugSpin@3 \n expect gone CSpinDebugLayer"));
    EXPECT_EQ(screen->getDebugSpinType(), 3);
    EXPECT_EQ(screen->getSpinState(), CSlotScreen::kSpinRunning);
    // A forced spin costs its bet like a normal one. The chips were read after the level gains,
    // which could otherwise hide the cost.
    EXPECT_LT(CGameData::data()->getCoins(), chips);

    const int during = CGameData::data()->getLevel();
    // Type 13 raised the level a moment ago; while the reels run, the same call has to do nothing.
    screen->onSpinDebugWithType(13);
    EXPECT_EQ(CGameData::data()->getLevel(), during);
    ASSERT_TRUE(play("await shown onSpin \n wait 6"));
    EXPECT_EQ(screen->getDebugSpinType(), 0);
}

TEST_F(SpinDebug, TheEditorStoresWellFormedPairsOnTheGridOnly)
{
    startRules();
    runEmptyScene();
    cells().resetData_EditBox();
    // Without a delegate the editor just stores its pairs, and no spin follows.
    CSpinDebugEditBox* editor = CSpinDebugEditBox::showSpinDebugEditBoxWithDelegate(nullptr);
    wait(0.2);
    shot("spin_debug_editbox");
    editor->getEditBox(0)->setText("0:-1;1:-1;2:-1;3:-1");
    // The field's index is the row, and a pair is column:value. This one puts 9 in column 0 and 10
    // in column 4 of row 2.
    editor->getEditBox(2)->setText("0:9;4:10");
    // Columns 7 and -1 lie off the grid, and "2", ":5", "3:" and "x:4" lack a part or a number.
    // What remains is 1:3.
    editor->getEditBox(3)->setText("7:9;-1:9;2;:5;3:;x:4;1:3");
    editor->getEditBox(4)->setText("");
    ASSERT_TRUE(play("tap onStartSpin \n expect gone CSpinDebugEditBox"));

    EXPECT_TRUE(cells().hasEditBoxValues());
    EXPECT_EQ(cells().getEditBoxValue(2, 0), 9);
    EXPECT_EQ(cells().getEditBoxValue(2, 4), 10);
    EXPECT_TRUE(cells().isDefaultValue(2, 1));
    // The column comes first here, so (4, 2) reads the cell that getEditBoxValue() calls (2, 4).
    EXPECT_EQ(cells().debug_SpinOver(4, 2), 10);
    // Row 3 keeps only its one sound pair.
    for (int column = 0; column < CSlotTableDebug::kColumns; ++column)
        EXPECT_EQ(cells().getEditBoxValue(3, column), column == 1 ? 3 : -1) << column;
    EXPECT_EQ(cells().getEditBoxValue(7, 0), -1);

    cells().resetData_EditBox();
    EXPECT_EQ(cells().debug_SpinOver(4, 2), -1);
    EXPECT_EQ(cells().debug_EditBox(4, 2), -1);
}

TEST_F(SpinDebug, MachineTypesStayOnlyOnTheirMachinesAndStepTheirCounters)
{
    startRules();
    CGameData::data()->setSlotMachineWithFID(1);
    cells().setDebugType(7);
    EXPECT_EQ(cells().getDebugType(), 7);
    // A type the current machine does not have is not merely ignored: it resets the type to 0.
    cells().setDebugType(20);
    EXPECT_EQ(cells().getDebugType(), 0);
    for (int i = 0; i < 4; ++i)
        cells().setDebugType(17);
    EXPECT_EQ(cells().getDebugType(), 17);
    // Four calls leave the counter at 1, so it does not simply count them.
    EXPECT_EQ(cells().getDebugCounter(17), 1);

    CGameData::data()->setSlotMachineWithFID(2);
    for (int i = 0; i < 8; ++i)
        cells().setDebugType(20);
    EXPECT_EQ(cells().getDebugCounter(20), 1);
    cells().setDebugType(16);
    EXPECT_EQ(cells().getDebugType(), 0);
}

} // namespace
