/*
 * Plays the achievement popup of a slot machine in a staged game. Progress is fed in directly or
 * earned by spins, the badge on the slot screen's button is watched, and stars are collected by
 * taps. Targets and rewards are read from the achievement rows, so the expectations follow the
 * table when its numbers change. The helpers reach the same singletons as the screen, which is why
 * a value set through system() or CGameData turns up in the game under test.
 */
#include "casino/achievements/CAchievementLayer.h"
#include "casino/achievements/CAchievementSystem.h"
#include "casino/slots/CGameLayer.h"
#include "core/CGameData.h"
#include "farm/stars/CStarLevelLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "ui/GameUtilsUi.h"

#include <fmt/format.h>

using namespace engine;

namespace {

class AchievementScreen : public PlayTest {
protected:
    CGameLayer* enterMachine(int fid)
    {
        openMachine(fid);
        return CGameLayer::getInstance();
    }

    static CAchievementSystem& system() { return *CAchievementSystem::config(); }
    /// The first of machine 1's rows counts chips won; "Hat Trick" lines of three of symbol 7.
    static Record chipsRow() { return system().getAchievements().at(0); }
    // Relies on the table holding such a row, because the search result is dereferenced at once.
    static Record linesRow()
    {
        return *std::ranges::find_if(system().getAchievements(), [](const Record& row) {
            return row.getInt("Type") == kAchievementLineOfThree && row.getInt("SubType") == 7;
        });
    }
    static int64_t chips() { return CGameData::data()->getCoins(); }
    static int64_t gems() { return CGameData::data()->getGems(); }

    // Null while the popup is closed or when no card has that FID. The card belongs to the popup,
    // so the pointer must not be kept after it closes.
    static CAchievementPage* card(int fid)
    {
        CAchievementLayer* popup = CAchievementLayer::getInstance();
        if (!popup)
            return nullptr;
        for (Node* node : popup->getScrollView()->getContainer()->getChildren())
            if (auto* page = dynamic_cast<CAchievementPage*>(node); page && page->getAchievementFID() == fid)
                return page;
        return nullptr;
    }

    /// Whether the card's member of that name is drawn.
    static bool showsMember(Node& root, std::string_view name)
    {
        // A hidden child is skipped with its whole subtree, so a member that is visible itself but
        // has a hidden parent counts as not shown. The root's own visibility is not looked at.
        for (Node* child : root.getChildren()) {
            if (!child->isVisible())
                continue;
            if (std::ranges::count(child->getAliases(), name) > 0 || showsMember(*child, name))
                return true;
        }
        return false;
    }

    /// The texts of the card's shown labels, also while it is scrolled out of the window.
    static std::vector<std::string> textsIn(Node& root)
    {
        std::vector<std::string> texts;
        for (Node* child : root.getChildren()) {
            if (!child->isVisible())
                continue;
            if (const auto* label = dynamic_cast<const Label*>(child))
                texts.push_back(label->getText());
            std::ranges::copy(textsIn(*child), std::back_inserter(texts));
        }
        return texts;
    }

    void tapTwiceInOneFrame(std::string_view target)
    {
        // The place is looked up once, before the first tap, because that tap may already take the
        // target away.
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }
};

TEST_F(AchievementScreen, AStarIsCollectedOnceFromTheSlotScreenAndItsSurplusCarriesOver)
{
    startGameWithoutTutorial(R"({"coins": "1000000", "gems": "5", "level": "30"})");
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    const Record row = chipsRow();
    ASSERT_EQ(row.getInt("Type"), kAchievementWinChips);
    const int fid = row.getInt("FID");
    // The first star uses up FindNum1, and the 700 beyond it are the surplus expected below.
    system().addNumWithType(kAchievementWinChips, row.getInt64("FindNum1") + 700);
    // The progress did not come from a spin, so the screen is told to look for stars that can be
    // collected.
    screen->checkForCanCollectedAwardAlert();

    ASSERT_TRUE(play("tap onAchievement \n wait 1.2 \n expect shown CAchievementLayer \n expect shown onReward"));
    shot("achievements");
    // The container that holds the cards has one child for each row of the table.
    EXPECT_EQ(std::ssize(system().getAchievements()), std::ssize(card(fid)->getParent()->getChildren()));
    // Read right before the taps, so chips that came in earlier do not enter the comparison.
    const int64_t before = chips();
    tapTwiceInOneFrame("onReward");

    // One reward for two taps: the second must find nothing left to collect.
    EXPECT_EQ(chips(), before + row.getInt64("RewardCoins1"));
    EXPECT_EQ(gems(), 5 + row.getInt64("RewardGems1"));
    EXPECT_EQ(system().getAchievementStarWithFID(fid), 1);
    EXPECT_EQ(system().getAchievementHasNumWithFID(fid), 700);
    const std::string second = GameUtils::getFormatWithValue(row.getInt64("FindNum2"));
    // The card has moved on to the second star, and its progress reads 700 out of FindNum2.
    EXPECT_THAT(drive::textsOf(*card(fid)), testing::IsSupersetOf({"700/" + second, "Win " + second}));
    ASSERT_TRUE(play("wait 2 \n expect gone onReward \n expect save achievementData/machine-1/starNum == 1"));
    EXPECT_TRUE(showsMember(*card(fid), "m_spriteStar1"));
    EXPECT_FALSE(showsMember(*card(fid), "m_spriteStar2"));
    shot("achievements_collected");

    ASSERT_TRUE(play("tap onClose \n await gone CAchievementLayer \n expect shown CGameLayer"));
}

TEST_F(AchievementScreen, WhatASpinCompletesShowsItsBadgeInThatSpin)
{
    // Free spins ended while the player was away; their total, which is more than the first star of "Bumper Crop"
    // asks, is paid 2 s after the machine opens.
    startGameWithoutTutorial(R"({"coins": "100000000", "level": "30",
        "machineData": {"machine-1": {"freeSpinNum": "0", "freeBet": "100", "freeSpinWin": "300000"}}})");
    CGameLayer* screen = enterMachine(1);
    ASSERT_TRUE(screen);
    auto* button = shown<MenuItem>("m_btnAchievement");
    ASSERT_TRUE(button);
    // Looks the child up anew on each call, since the badge comes and goes while the button stays.
    auto badge = [button] { return button->getChildByTag(CSlotScreen::kTagAchievementBadge) != nullptr; };
    // Takes back the progress of the current machine's rows but leaves their stars, then has the
    // screen check again, which removes the badge.
    auto startOver = [&screen] {
        for (const Record& row : system().getAchievements())
            system().getAchievementCurrentInfoWithFID(row.getInt("FID")).setInt("hasNum", 0);
        screen->checkForCanCollectedAwardAlert();
    };
    auto fidOf = [](int type) {
        return std::ranges::find_if(system().getAchievements(),
                                    [type](const Record& r) { return r.getInt("Type") == type; })
            ->getInt("FID");
    };
    // Leaves a row one short of its first star: a target of 1000 would get 999, and the next point
    // completes it. This needs progress at zero, so startOver() has to come first.
    auto nearly = [&fidOf](int type) {
        const int fid = fidOf(type);
        system().addNumWithAchievementFID(fid, system().getAchievementDataWithFID(fid).getInt64("FindNum1") - 1);
    };
    // Waits up to 300 times 0.1 s, about 30 s, for the spin to end and closes popups on the way. A
    // failed ASSERT inside the lambda leaves the lambda alone; the test itself runs on.
    auto settle = [this, &screen] {
        for (int i = 0; i < 300 && screen->getSpinState() != CSlotScreen::kSpinIdle; ++i) {
            dismissPopups();
            wait(0.1);
        }
        ASSERT_EQ(screen->getSpinState(), CSlotScreen::kSpinIdle);
    };
    const Record row = chipsRow();
    ASSERT_EQ(row.getInt("Type"), kAchievementWinChips);
    // The total of 300000 has to lie above the first target, or the badge below could not come
    // from it.
    ASSERT_GT(300000, row.getInt64("FindNum1"));
    EXPECT_FALSE(badge());
    // Up to 5 s, which leaves room for the 2 s until the total is paid.
    for (int i = 0; i < 50 && screen->isFreeSpinMode(); ++i)
        wait(0.1);
    ASSERT_FALSE(screen->isFreeSpinMode());
    EXPECT_TRUE(badge()) << "free spins' total";
    settle();

    // The experience and the top bet count as the spin starts.
    for (const int type : {kAchievementEarnExp, kAchievementMaxBetSpin}) {
        SCOPED_TRACE(type);
        startOver();
        ASSERT_FALSE(badge());
        nearly(type);
        // A spin earns experience too. With three stars that row takes no more progress, so a
        // badge can then come from the bet. Experience must therefore have its own turn first in
        // the loop.
        if (type == kAchievementMaxBetSpin) {
            // Only the top bet may complete anything here.
            system().getAchievementCurrentInfoWithFID(fidOf(kAchievementEarnExp)).setInt("currentStar", 3);
            CGameData::data()->setBetType(CGameData::data()->getLevelMaxBetType(), false);
        }
        ASSERT_TRUE(play("tap onSpin"));
        // Checked before settle(), while the spin is still under way; after it, a badge given at
        // the result would pass as well.
        EXPECT_TRUE(badge());
        settle();
    }

    // A win counts as the reels stop: every line pays five of a kind.
    startOver();
    nearly(kAchievementWinChips);
    ASSERT_TRUE(play("tap onSpin"));
    SpinTable* table = screen->getSpinTable();
    // Frames are stepped one by one to catch the moment between the reels' stop and the result.
    // Symbols set earlier would be set on running reels, and later the win would be counted
    // already.
    while (table->isSpinning())
        step();
    for (int column = 0; column < table->getColumns(); ++column)
        for (int r = 0; r < table->getRows(); ++r)
            table->tableCellAt(r + 1, column)->setCellType(1);
    for (int frame = 0; frame < 60 && screen->getSpinState() != CSlotScreen::kSpinResult; ++frame)
        step();
    ASSERT_EQ(screen->getSpinState(), CSlotScreen::kSpinResult);
    // Shows that the planted symbols did pay, so that the badge has a win behind it.
    ASSERT_GT(CGameData::data()->lastWin, 0);
    EXPECT_TRUE(badge()) << "chips won";
}

TEST_F(AchievementScreen, ACardShowsItsTargetItsIconAndWhenAllStarsAreHeld)
{
    startGameWithoutTutorial(R"({"level": "30"})");
    ASSERT_TRUE(enterMachine(1));
    const int fid = chipsRow().getInt("FID");
    const Record lineRow = linesRow();
    // Three is the full number of stars. Writing the field directly skips the rewards that
    // upStarWithAchievementFID() pays.
    system().getAchievementCurrentInfoWithFID(fid).setInt("currentStar", 3);
    system().getAchievementCurrentInfoWithFID(lineRow.getInt("FID")).setInt("currentStar", 1);
    // With one star held, these 12 count towards the second target, hence the text "12/" and
    // FindNum2 below.
    system().addNumWithAchievementFID(lineRow.getInt("FID"), 12);
    // The popup comes after the changes, so its cards are built from them.
    director().getRunningScene()->addChild(CAchievementLayer::createLayer());
    wait(1.2);

    CAchievementPage* done = card(fid);
    ASSERT_TRUE(done);
    EXPECT_TRUE(showsMember(*done, "m_spriteCompleted"));
    EXPECT_FALSE(showsMember(*done, "m_btnReward"));
    EXPECT_TRUE(showsMember(*done, "m_spriteStar3"));

    // The symbol stands beside "x3", and the second star's target and reward show.
    CAchievementPage* lines = card(lineRow.getInt("FID"));
    ASSERT_TRUE(lines);
    const std::string target = GameUtils::getFormatWithValue(lineRow.getInt64("FindNum2"));
    EXPECT_THAT(textsIn(*lines),
                testing::IsSupersetOf({"12/" + target, "Win " + target, std::string("x3"),
                                       GameUtils::getFormatWithValue(lineRow.getInt64("RewardCoins2"))}));
    // This card is between two stars: a progress bar, but neither a reward to take nor the mark of
    // completion.
    EXPECT_TRUE(showsMember(*lines, "m_spriteProgressBg"));
    EXPECT_FALSE(showsMember(*lines, "m_btnReward"));
    EXPECT_FALSE(showsMember(*lines, "m_spriteCompleted"));
}

TEST_F(AchievementScreen, ASaveArrivingWhileItIsOpenPaysOnlyWhatThatSaveHolds)
{
    startGameWithoutTutorial(R"({"coins": "1000", "level": "30"})");
    ASSERT_TRUE(enterMachine(1));
    const Record row = chipsRow();
    const int fid = row.getInt("FID");
    // Exactly the target, with no surplus, so one star is ready to collect.
    system().addNumWithType(kAchievementWinChips, row.getInt64("FindNum1"));
    ASSERT_TRUE(play("tap onAchievement \n wait 1.2 \n expect shown onReward"));

    // The other device already took that star.
    changeSave(fmt::format(R"({{"coins": "500", "achievementData": {{"machine-1": {{"starNum": "1",
        "{}": {{"currentStar": "1", "hasNum": "0"}}}}}}}})",
                           fid));
    // The button drawn from the old progress can still be tapped. The tap has to go by the new
    // save, where the star is held and the progress is 0.
    ASSERT_TRUE(play("tap onReward \n wait 1 \n expect gone onReward"));
    // The 500 are the new save's own chips: neither the earlier 1000 nor a reward on top.
    EXPECT_EQ(chips(), 500);
    EXPECT_EQ(system().getAchievementStarWithFID(fid), 1);

    ASSERT_TRUE(play("tap onDetails \n await gone CAchievementLayer \n await shown CStarLevelLayer"));
    EXPECT_TRUE(CStarLevelLayer::getInstance());
}

} // namespace
