/*
 * Drives the slot screen's widgets in a running scene with machine 1 selected: the hearts button,
 * the pay table, the auto spin panel, two bet tips and the bet change question. SlotWidgets loads
 * a save and picks the machine, and the fixtures derived from it act as the widget's delegate and
 * record what it reports. Time matters throughout: the scripts given to play() and the calls to
 * wait() let panels open, fade and close, so moving a check across a wait changes what it tests.
 */
#include "casino/machine/CSlotMachine.h"
#include "casino/popups/CPaytableLayer.h"
#include "casino/slots/CAutoSpinNode.h"
#include "casino/slots/CBetChangeLayer.h"
#include "casino/slots/CBetDesc.h"
#include "casino/slots/CSlotsFreeNode.h"
#include "core/CDataConfig.h"
#include "core/CGameData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Files.h"
#include "store/vip/CVipSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace engine;

namespace {

class SlotWidgets : public PlayTest {
protected:
    // The save is loaded before the machine is chosen, so the choice is made on the data of that
    // save.
    explicit SlotWidgets(std::string_view save = {})
    {
        startRules(save);
        CGameData::data()->setSlotMachineWithFID(1);
    }
};

TEST_F(SlotWidgets, TheHeartsButtonShowsTheCountAndOpensThePayTable)
{
    // The counts sit on both sides of the range with pictures of its own: 1 and 5 get numbered
    // backgrounds, while 0, 6 and -1 fall back to the plain icon.
    for (auto [count, frame] : {std::pair{0, "slots_icon_bg.png"},
                                {1, "slots_free_bg1.png"},
                                {5, "slots_free_bg5.png"},
                                {6, "slots_icon_bg.png"},
                                {-1, "slots_icon_bg.png"}})
        EXPECT_EQ(CSlotsFreeNode::backgroundFrame(count), frame) << count;

    CSlotsFreeNode* hearts = addToScene<CSlotsFreeNode>();
    hearts->setPosition({200, 300});
    // Setting the count leaves no effect child, whereas adding to it does, even with the same
    // false argument. Two additions take 3 to 5.
    hearts->setFreeCount(3, false);
    EXPECT_FALSE(hearts->getChildByTag(CSlotsFreeNode::kEffectTag));
    hearts->addFreeCount(false);
    hearts->addFreeCount(false);
    EXPECT_EQ(hearts->getFreeCount(), 5);
    // A detached child may still stand in the list, so a child without a parent is not counted.
    // One effect must remain after two additions: they do not pile up.
    int effects = 0;
    for (Node* child : hearts->getChildren())
        effects += child->getTag() == CSlotsFreeNode::kEffectTag && child->getParent() ? 1 : 0;
    EXPECT_EQ(effects, 1);
    wait(1);
    shot("hearts_button");

    // While disabled, the button must ignore the tap; the same tap opens the pay table once it is
    // enabled again.
    hearts->setEnable(false);
    ASSERT_TRUE(play("wait 0.5 \n tap CSlotsFreeNode \n wait 0.5 \n expect gone CPaytableLayer"));
    hearts->setEnable(true);
    ASSERT_TRUE(play("tap CSlotsFreeNode \n wait 1.2 \n expect shown CPaytableLayer"));
    // The name is built from the machine and the page, so machine 1 and page 1 give pt_1_1.
    EXPECT_EQ(*CPaytableLayer::getInstance()->getPageFileName(1), "pt_1_1.pvr.ccz");
}

TEST_F(SlotWidgets, EveryMachineHasAllItsPayTablePages)
{
    int machines = 0;
    // Machines are numbered from 1 without gaps, and the loop ends at the first missing number.
    // The count checked below therefore also catches a gap, which would otherwise just shorten the
    // loop.
    for (int fid = 1; CDataConfig::config()->checkHasMachineDataWithFID(fid); ++fid, ++machines)
        for (int page = 1; page <= CSlotMachine::getPaytablePageNum(); ++page)
            EXPECT_TRUE(files().exists(fmt::format("pt_{}_{}.pvr.ccz", fid, page))) << fid << " " << page;
    EXPECT_EQ(machines, 17);
}

TEST_F(SlotWidgets, ThePayTableWrapsAroundAndKeepsOnlyItsPage)
{
    CPaytableLayer* table = CPaytableLayer::showLayerWithFilePrefix("pt_3", 5);
    ASSERT_TRUE(play("wait 1.2"));
    shot("paytable");
    EXPECT_TRUE(textures().contains("pt_3_1.pvr.ccz"));

    // The table opens on page 1 of 5, so a step left wraps to 5 and a step right from there wraps
    // back to 1. Turning away from a page also drops its picture from the texture cache.
    table->onLeft();
    EXPECT_EQ(table->getCurrentPage(), 5);
    EXPECT_FALSE(textures().contains("pt_3_1.pvr.ccz"));
    table->onRight();
    EXPECT_EQ(table->getCurrentPage(), 1);
    ASSERT_TRUE(play("tap onRight \n tap onRight \n wait 0.2"));
    EXPECT_EQ(table->getCurrentPage(), 3);
    shot("paytable_specials");
    for (int page = 1; page <= 5; ++page) {
        // After two taps from page 1 the third page is open, and its picture must be the one page
        // picture left in the cache.
        EXPECT_EQ(textures().contains(*table->getPageFileName(page)), page == 3) << page;
        // The page dots are children of the background tagged with their page number, so the tag
        // finds the dot to compare.
        auto* dot = dynamic_cast<Sprite*>(shown("m_spriteBg")->getChildByTag(page));
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->getFrame(), spriteFrames().getPicture(page == 3 ? "ui_point_1.png" : "ui_point_2.png"));
    }

    ASSERT_TRUE(play("tap onBack \n wait 0.5 \n expect gone CPaytableLayer"));
    // Closing drops the last page's picture as well and clears the instance pointer.
    EXPECT_FALSE(textures().contains("pt_3_3.pvr.ccz"));
    EXPECT_EQ(CPaytableLayer::getInstance(), nullptr);
}

class AutoSpin : public SlotWidgets, public CAutoSpinNodeDelegate {
protected:
    // Level 7 is one short of the first unlock, which the tips place at level 8.
    explicit AutoSpin(std::string_view save = R"({"level": "7"})") : SlotWidgets(save)
    {
        m_node = addToScene<CAutoSpinNode>();
        m_node->setPosition({500, 0});
        m_node->setBannerHeight(80);
        m_node->setDelegate(this);
    }

    void onSelectAutoSpinWithNum(int count) override
    {
        m_chosen.push_back(count);
        // Notes whether the panel had already closed when it reported the choice. Each report
        // overwrites the flag, so it speaks for the latest choice.
        m_closedFirst = !m_node->isEnable();
    }

    std::string tipText() const
    {
        // Finds the tip by its tag on the panel's background and gives an empty string if there is
        // none or it has been detached. The cast is needed because textsOf takes a node that is
        // not const.
        const Node* tip = shown("m_spriteBg")->getChildByTag(CAutoSpinNode::kTipTag);
        return tip && tip->getParent() ? drive::textsOf(const_cast<Node&>(*tip)).at(0) : std::string();
    }

    CAutoSpinNode* m_node = nullptr;
    std::vector<int> m_chosen;
    bool m_closedFirst = false;
};

TEST_F(AutoSpin, BelowTheFirstLevelEveryCountIsLockedWithATip)
{
    m_node->show();
    ASSERT_TRUE(play("wait 0.6"));
    shot("auto_spin_locked");
    ASSERT_TRUE(play("tap onAuto10"));
    EXPECT_EQ(tipText(), "Unlocks at level 8 !");
    ASSERT_TRUE(play("wait 0.2 \n tap onAuto50"));
    EXPECT_EQ(tipText(), "Unlocks at level 28 !");
    // The second locked tap must replace the first tip, so a single attached one is left.
    int tips = 0;
    for (Node* child : shown("m_spriteBg")->getChildren())
        tips += child->getTag() == CAutoSpinNode::kTipTag && child->getParent() ? 1 : 0;
    EXPECT_EQ(tips, 1);
    EXPECT_TRUE(m_chosen.empty());
    EXPECT_TRUE(m_node->isEnable());

    // show() works as a toggle: called on an open panel, it closes it.
    m_node->show();
    EXPECT_FALSE(m_node->isEnable());
}

class AutoSpinAtLevel38 : public AutoSpin {
protected:
    AutoSpinAtLevel38() : AutoSpin(R"({"level": "38"})") {}
};

TEST_F(AutoSpinAtLevel38, OpenCountsCloseThePanelAndStartAndTwoHundredNeedsTheVipPrivilege)
{
    // Choosing a count closes the panel, so it is opened anew for each handler. Were it still
    // open, show() would close it instead and the tap would miss.
    for (const char* handler : {"onAuto10", "onAuto25", "onAuto50", "onAuto100"}) {
        m_node->show();
        ASSERT_TRUE(play(fmt::format("wait 0.6 \n tap {}", handler)));
    }
    EXPECT_THAT(m_chosen, testing::ElementsAre(10, 25, 50, 100));
    EXPECT_TRUE(m_closedFirst);

    // Level alone does not open 200. This makes sure the save lacks the privilege, without which
    // the tip below would not appear.
    ASSERT_FALSE(CVipSystem::config()->checkCurVipLevelIsAutoSpin200());
    m_node->show();
    ASSERT_TRUE(play("wait 0.6 \n tap onAuto200 \n wait 0.6"));
    shot("auto_spin_vip_tip");
    EXPECT_EQ(tipText(), "Unlocks at VIP2 !");
    EXPECT_EQ(m_chosen.size(), 4u);
}

TEST_F(SlotWidgets, ABetTipShowsTheProductsOfOneSpinAndComesBackWhileFading)
{
    CBetDesc* tip = CBetDesc::create();
    // The tip joins the scene and starts its display just when it is not there yet; a later change
    // merely sets the label on the tip already showing.
    auto change = [&](bool up) {
        if (!tip->getParent()) {
            director().getRunningScene()->addChild(tip);
            tip->initShow();
        }
        tip->setLabelShowNum(0, up);
    };
    // Keeps the tip alive after it leaves the scene, so that its parent can still be asked for at
    // the end.
    const Ref<CBetDesc> held = tip;
    change(true);
    ASSERT_TRUE(play("wait 0.5"));
    shot("bet_tip");
    CSlotMachine& machine = *CGameData::data()->getSlotMachine();
    auto* label = shown<Label>("m_labelBetType");
    ASSERT_TRUE(label);
    const int least = machine.getMinBonusProductNum();
    const int most = machine.getMaxBonusProductNum();
    // A single number is shown when both ends of the range are equal, otherwise the range as
    // least-most.
    EXPECT_EQ(label->getText(), least == most ? fmt::format("{}", least) : fmt::format("{}-{}", least, most));

    // Changes in quick succession keep one tip and restart its time.
    wait(1.8);
    change(false);
    wait(1.8);
    change(true);
    wait(1.8);
    // The three waits add up to 5.4 s, longer than the 3.2 s after which an undisturbed tip is
    // found fading below. It is still whole because each change started its time again.
    EXPECT_FALSE(tip->isFading());
    EXPECT_TRUE(tip->getParent());

    wait(1.4);
    ASSERT_TRUE(tip->isFading());
    // A change during the fade calls it off and brings back full opacity.
    change(false);
    EXPECT_FALSE(tip->isFading());
    EXPECT_EQ(shown("m_spriteBg")->getOpacity(), 255);

    // Touches pass through to the screen below.
    int taps = 0;
    // The button lies in the middle of the screen at order -1, under the tip, and counts the taps
    // that reach it.
    MenuItem* below = MenuItem::create("ui_point_1.png");
    const Size window = director().getWindowSize();
    below->setPosition({window.width / 2, window.height / 2});
    below->onTap([&taps] { ++taps; });
    director().getRunningScene()->addChild(below, -1);
    tapAt(below->getPosition());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(tip->getParent());

    wait(4);
    EXPECT_FALSE(tip->getParent());
}

TEST_F(SlotWidgets, TheSecondBetTipShowsThePictureItIsGiven)
{
    CBetDesc2* tip = addToScene<CBetDesc2>();
    tip->initShow();
    tip->setContentAndTitle("icon_gems.png", "bet_des_title.png", false, 2);
    ASSERT_TRUE(play("wait 0.5"));
    shot("bet_tip_2");
    auto* content = shown<Sprite>("m_spriteContent");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getFrame(), spriteFrames().getPicture("icon_gems.png"));
    EXPECT_EQ(content->getScale(), 2);
    // The pictures for coins and experience are not passed in, so these checks pin the ones the
    // tip chooses itself.
    EXPECT_EQ(shown<Sprite>("m_spriteBouns")->getFrame(), spriteFrames().getPicture("bet_des_coins2.png"));
    EXPECT_EQ(shown<Sprite>("m_spriteSpin")->getFrame(), spriteFrames().getPicture("bet_des_xp2.png"));
}

class BetChange : public SlotWidgets, public CBetChangeDelegate {
protected:
    // Answers are kept as a list rather than a flag, so a second answer to the same question would
    // show.
    void selectAddBet(bool up) override { m_answers.push_back(up ? "change up" : "change down"); }
    void cancelAddBet(bool up) override { m_answers.push_back(up ? "cancel up" : "cancel down"); }

    std::vector<std::string> m_answers;
};

TEST_F(BetChange, TheQuestionIsAnsweredOnce)
{
    for (auto [handler, answer] : {std::pair{"onChange", "change up"}, {"onCancel", "cancel up"}}) {
        m_answers.clear();
        CBetChangeLayer* popup = addToScene<CBetChangeLayer>();
        popup->setCurrentGameLayer(this);
        popup->setOperationState(true);
        ASSERT_TRUE(play("wait 1.2"));
        if (std::string_view(handler) == "onChange")
            shot("bet_change");
        // The place is looked up before the first tap, since the button may be gone by the second.
        // Both taps hit the same point, yet one answer is allowed.
        const Vec2 button = drive::locate(handler).value();
        tapAt(button);
        tapAt(button);
        EXPECT_THAT(m_answers, testing::ElementsAre(answer)) << handler;
        step();
    }

    // Hiding it confirms the change, once the shade has gone.
    m_answers.clear();
    // The reference keeps the popup valid after hiding has taken it out of the scene.
    const Ref<CBetChangeLayer> popup = addToScene<CBetChangeLayer>();
    popup->setCurrentGameLayer(this);
    popup->setOperationState(false);
    popup->hide();
    popup->hide();
    // The answer comes later, not within hide(), and the second hide() must not add another.
    EXPECT_TRUE(m_answers.empty());
    wait(0.3);
    EXPECT_THAT(m_answers, testing::ElementsAre("change down"));
    EXPECT_FALSE(popup->getParent());
}

} // namespace
