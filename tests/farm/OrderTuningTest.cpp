/*
 * Taps through the order tuning layer as a player would and checks the five numbers it hands to
 * its delegate, which here is the test itself.
 */
#include "farm/orders/COrderDebugLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {
class OrderTuning : public GameTest, public COrderDebugDelegate {
protected:
    void onDebugAutoOrders(int time, int capacity, int level, int num, int reward) override
    {
        m_asked = {time, capacity, level, num, reward};
    }

    // Searches the node and then its children depth first, stopping at the first match, and taps
    // its centre in world coordinates. False means that no node has the name.
    static bool tap(Node* node, std::string_view name)
    {
        if (std::ranges::count(node->getAliases(), name) == 0)
            return std::ranges::any_of(node->getChildren(), [name](Node* child) { return tap(child, name); });
        tapAt(node->convertToWorldSpace(node->getContentSize().center()));
        return true;
    }

    std::vector<int> m_asked;
};
} // namespace

TEST_F(OrderTuning, DialsMoveByTheirStepsAndStopAtTheirFloors)
{
    startRules(R"({"level": "12"})");
    // The reference keeps the layer alive after onClose, so its parent can still be asked for.
    const engine::Ref<Node> layer = COrderDebugLayer::showOrderDebugLayerWithDelegate(this);
    step();
    for (const char* button : {"m_btnPlus1", "m_btnMinus2", "m_btnMinus2", "m_btnMinus2", "m_btnMinus3", "m_btnMinus4",
                               "m_btnPlus5", "onGenerate", "onClose"})
        ASSERT_TRUE(tap(layer, button)) << button;
    EXPECT_THAT(m_asked, ElementsAre(181, 10, 11, 1, 1010));
    EXPECT_EQ(layer->getParent(), nullptr);
}
