/*
 * Plays the tutorial overlay in a running scene and touches it at real positions. start() installs
 * the table and puts a button in the middle of the window; a test then offers a step, lets frames
 * pass and taps. m_taps tells whether a touch got through to the button, while the system's status
 * tells whether the step ended. Time matters throughout: until kOpeningDelay has passed, taps
 * neither reach the button nor end a step.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/guide/CGameGuideLayer.h"

using namespace engine;

namespace {

constexpr int kTapTarget = 1;
constexpr int kTapAnywhere = 2;
constexpr int kCircle = 1;
constexpr int kNoHole = -1;

struct Row {
    int fid;
    int type = kTapTarget;
    int shape = kCircle;
    // Used for both ClipWidth and ClipHeight. For a circle it works as the radius: with 40, a tap
    // 39 from the centre gets through and one 41 away does not.
    int width = 40;
    int rewardGems = 0;
    int arrow = 0;
};

class GuideOverlay : public PlayTest {
protected:
    void start(std::initializer_list<Row> steps)
    {
        startRules();
        CGameConfig::setIsCloseGameGuide(false);
        std::vector<Record> rows;
        for (const Row& step : steps) {
            Record& row = rows.emplace_back(Record::create());
            row.setInt("FID", step.fid);
            row.setInt("Group", step.fid);
            row.setInt("IdxInGroup", 0);
            row.setInt("OpenConditionType", -1);
            row.setInt("Type", step.type);
            row.setInt("ClipShape", step.shape);
            row.setInt("ClipWidth", step.width);
            row.setInt("ClipHeight", step.width);
            row.setInt("ArrowDirection", step.arrow);
            row.setString("ArrowPosY", "1.4");
            row.setInt("DescDirection", 1);
            row.setInt("isRewardGems", step.rewardGems);
            row.setString("Description", "Tap here to go on.");
        }
        guide().setBaseDataArray(rows);
        m_target = MenuItem::create("kit_button_green.png");
        addToScene()->addChild(m_target);
        m_target->setPosition(director().getWindowSize().center());
        m_target->onTap([this] { ++m_taps; });
    }

    static CGameGuideSystem& guide() { return *CGameGuideSystem::config(); }
    // Null when the registered layer is of another class, as well as when there is none.
    CGameGuideLayer* overlay() const { return dynamic_cast<CGameGuideLayer*>(guide().getGuideLayer()); }

    // Keeps the button alive after a test has taken it out of the scene; another start() replaces
    // it with a new one.
    Ref<MenuItem> m_target;
    int m_taps = 0;
};

TEST_F(GuideOverlay, ACircularHolePassesOnlyTheTouchesInsideItAfterTheFirstSecond)
{
    start({{3}});
    ASSERT_TRUE(guide().checkForAddGameGuide(3, m_target));
    const Vec2 centre = m_target->getWorldPosition();
    runFrames(2);
    tapAt(centre);
    EXPECT_EQ(m_taps, 0) << "taken before the overlay opens";

    runSeconds(CGameGuideLayer::kOpeningDelay);
    EXPECT_NE(shown("guideArrow"), nullptr);
    shot("guide_overlay");
    tapAt(centre + Vec2{41, 0});
    EXPECT_EQ(m_taps, 0) << "outside the hole";
    tapAt(centre + Vec2{39, 0});
    EXPECT_EQ(m_taps, 1) << "inside the hole";
    ASSERT_NE(overlay(), nullptr) << "the target's own handler completes the step";
    // The tap reached the button but left the step open, so the test completes it as a real
    // button's handler would. The overlay is then gone within a frame.
    guide().completeGameGuide(3);
    runFrames(1);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(guide().getGameGuideStatusWithFID(3), kGuideDone);
}

TEST_F(GuideOverlay, ATapAnywhereStepEndsOnTheFirstTouchAfterTheFirstSecond)
{
    start({{48, kTapAnywhere, kNoHole}});
    int done = 0;
    ASSERT_TRUE(guide().checkForAddGameGuide(48, nullptr, nullptr, [&done] { ++done; }));
    runFrames(2);
    tapAt({10, 10});
    EXPECT_EQ(guide().getGameGuideStatusWithFID(48), kGuideOpen);
    runSeconds(CGameGuideLayer::kOpeningDelay);
    tapAt({10, 10});
    // The first tap already ended the step; this one must not run the callback again.
    tapAt({10, 10});
    EXPECT_EQ(guide().getGameGuideStatusWithFID(48), kGuideDone);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(GuideOverlay, ATargetThatLeavesTheSceneStillGetsItsGemsButNoArrow)
{
    // Step 29 pays three gems, any other rewarded step one.
    for (auto [fid, gems] : {std::pair{29, 3}, {27, 1}}) {
        // Width 0 and no hole, with the reward switched on. Each pass installs a new table and a
        // new button.
        start({{fid, kTapAnywhere, kNoHole, 0, 1}});
        // Read in each pass, so only this step's reward is compared.
        const int64_t before = CGameData::data()->getGems();
        ASSERT_TRUE(guide().checkForAddGameGuide(fid, m_target));
        runFrames(2);
        // The button goes after the overlay was accepted but before it opens, so there is no
        // target left for an arrow when the delay ends.
        m_target->removeFromParent();
        runSeconds(CGameGuideLayer::kOpeningDelay + 0.1);
        EXPECT_EQ(shown("guideArrow"), nullptr);
        tapAt({10, 10});
        EXPECT_EQ(CGameData::data()->getGems(), before + gems) << fid;
        runSeconds(2);
    }
}

} // namespace
