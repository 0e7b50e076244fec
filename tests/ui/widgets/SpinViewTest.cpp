/*
 * Spins a drum of three items and checks where they lie and what is reported. The fixture is
 * itself the view's delegate: it supplies the items and collects the finished indices in
 * m_finished.
 */
#include "engine/scene/Director.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/GameTest.h"
#include "ui/widgets/GUISpinView.h"

using namespace engine;

namespace {

class Drum : public GameTest, public GUISpinViewDelegate {
protected:
    Drum()
    {
        startRules();
        runEmptyScene();
        m_view = create<GUISpinView>(Rect{{0, 0}, {200, 250}}, 100.0f, this);
        director().getRunningScene()->addChild(m_view);
    }

    Node* createItemForSpinView(GUISpinView* /*view*/, int /*index*/) override { return Node::create(); }
    int itemsCountForSpinView(GUISpinView* /*view*/) override { return 3; }
    void spinFinished(int index) override { m_finished.push_back(index); }

    // The view's first child holds the items, each tagged with its index.
    Node* item(int index) const { return m_view->getChildren().front()->getChildByTag(index); }

    GUISpinView* m_view = nullptr;
    std::vector<int> m_finished;
};

TEST_F(Drum, ItemsBelowTheWindowWaitAboveAndASpinSettlesItsItemOnTheCentreLine)
{
    EXPECT_EQ(item(0)->getPosition().y, 0);
    EXPECT_EQ(item(1)->getPosition().y, -100);
    // In line with the others it would be at -200, below the window; one turn of 3 × 100 higher
    // puts it at 100.
    EXPECT_EQ(item(2)->getPosition().y, 100);

    m_view->scrollTo(2);
    // The spin ends between 3.0 and 3.2 seconds.
    runSeconds(3.0);
    EXPECT_TRUE(m_finished.empty());
    runSeconds(0.2);
    EXPECT_EQ(m_finished, std::vector<int>{2});
    EXPECT_NEAR(item(2)->getPosition().y, 0, 0.5);
    EXPECT_FALSE(m_view->isSpinning());
}

TEST_F(Drum, AnIndexWithoutItemIsRememberedAndReportsNothing)
{
    m_view->scrollTo(5);
    runSeconds(4);
    EXPECT_TRUE(m_finished.empty());
    EXPECT_EQ(m_view->getTargetIndex(), 5);
    EXPECT_EQ(item(0)->getPosition().y, 0);
}

} // namespace
