/*
 * Checks helpers that write numbers into labels and lay nodes out in a row, by the text, scale and
 * box that result. The label tests start the rules and put a label into the scene; the row test
 * needs neither.
 */
#include "ui/GameUtilsUi.h"

#include "engine/widgets/Label.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using namespace GameUtils;

namespace {

using NodeHelpers = GameTest;

TEST_F(NodeHelpers, ANumberShrinksToItsWidthAndGrowsBackToItsCap)
{
    startRules();
    Label* label = addToScene<Label>("", "number.fnt", 0);
    // The width limit is 100 and the largest scale 0.8. The long number must shrink to fit, and
    // the single digit later returns to the cap.
    setFormatValueWithLabel(label, 123456789012, 100, 0.8f, true);
    EXPECT_EQ(label->getText(), "123,456,789,012");
    EXPECT_NEAR(label->getBoundingBox().size.width, 100, 0.01);
    setFormatValueWithLabel(label, 1, 100, 0.8f, true);
    EXPECT_EQ(label->getScale(), 0.8f);
    setTimeFormatWithLabel(label, 61, 0, 0, kTimeHours);
    EXPECT_EQ(label->getScale(), 0.8f) << "limits of 0 are none";
}

TEST_F(NodeHelpers, ACountStartsFromWhatIsShownAndReplacesTheOneBefore)
{
    startRules();
    Label* label = addToScene<Label>("1,000", "number.fnt", 0);
    runLabelNumberTo(label, 5, 3, 0, true);
    runLabelNumberTo(label, 1600, 1, 0, true);
    // Halfway from 1,000 to 1,600 is 1,300, and the pattern accepts 1,290 to 1,319.
    wait(0.5);
    EXPECT_THAT(label->getText(), testing::MatchesRegex("1,(29|30|31)."));
    // Long enough for the first count's 3 seconds to pass as well, so a count that was not
    // replaced would show its 5.
    wait(3);
    EXPECT_EQ(label->getText(), "1,600");
}

TEST(NodeRows, LieAroundTheirXAndSkipNulls)
{
    Node* first = Node::create();
    Node* second = Node::create();
    first->setContentSize({40, 10});
    second->setContentSize({100, 10});
    second->setScale(0.5f);
    // Scaled by half, the second node is 50 wide, so the row takes 40 + 10 + 50 = 100. Around 200
    // it starts at 200, 150 or 100. A gap spent on the null would push the second node further
    // than 50.
    for (auto [align, left] : {std::pair{kAlignStart, 200}, {kAlignCenter, 150}, {kAlignEnd, 100}}) {
        alignNodeArray({first, nullptr, second}, 200, align, 10);
        EXPECT_EQ(first->getBoundingBox().left(), left);
        EXPECT_EQ(second->getBoundingBox().left(), left + 50);
    }
}

} // namespace
