/*
 * Climbs the ladder game that lottery tickets pay for, with odds of 100 or 0 so that each pick has
 * a known end. The open helper puts odds and rewards in place, opens the layer and lets it settle;
 * the tests then pick cards by touch or through a bar's onLottery. The game pays when a climb
 * ends, before its reward panel is shown, so collecting there must add nothing.
 */
#include "core/CGameData.h"
#include "events/iaplottery/CIapLotteryActivityGameLayer.h"
#include "events/iaplottery/CIapLotteryActivityLayer.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"

using namespace testing;

namespace {

class IapLotteryGame : public PlayTest {
protected:
    static CIapLotteryActivitySystem& lottery() { return *CIapLotteryActivitySystem::config(); }
    static int64_t tickets() { return lottery().getValueWithPropertyName("gameTickets"); }

    /// Five rows whose picks win as given; row r pays r + 1 gems.
    CIapLotteryActivityGameLayer* open(int gameTickets, std::vector<int> odds)
    {
        // The doubled braces are fmt's way to write a single one.
        startGameWithoutTutorial(fmt::format(R"({{"iapLotteryActivityData": {{"gameTickets": "{}"}}}})", gameTickets));
        setClock("2015-12-25 12:00:00");
        std::vector<std::vector<Reward>> rewards;
        rewards.reserve(odds.size());
        // The rewards are built before odds is moved from, because the loop still needs its size.
        // Both tables must be set before the layer opens, as the bottom row gets its cards from
        // them: five for five rows, two for two.
        for (int row = 0; row < static_cast<int>(odds.size()); ++row)
            rewards.push_back({{kResTypeGems, row + 1}});
        lottery().setGameDataArray(std::move(odds));
        lottery().setGameRewardDataArray(std::move(rewards));
        CIapLotteryActivityGameLayer* game = CIapLotteryActivityGameLayer::popLayer();
        wait(1.5);
        return game;
    }

    static CIapLotteryActivityGameBar& bar(int row)
    {
        return *CIapLotteryActivityGameLayer::getInstance()->getBars().at(static_cast<size_t>(row));
    }

    void tapCard(int row, int card)
    {
        // The row must already have its cards; at() throws for a card that is not there.
        const CIapLotteryActivityGameResult& face = *bar(row).getCards().at(static_cast<size_t>(card));
        tapAt(face.getSpriteBG()->convertToWorldSpace(face.getSpriteBG()->getContentSize().center()));
    }
};

TEST_F(IapLotteryGame, AMissPaysTheRowWhereTheClimbEndedOnceAndStartsAgainAtTheBottom)
{
    CIapLotteryActivityGameLayer* game = open(2, {100, 100, 0, 0, 0});
    ASSERT_EQ(bar(0).getCards().size(), 5u);
    EXPECT_TRUE(bar(4).getCards().empty());
    shot("iaplottery_ladder");
    const int64_t gems = CGameData::data()->getGems();

    tapCard(0, 2);
    tapCard(0, 2); // the card is face up: no second pick, no second ticket
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(game->getCurrentRewardIdx(), 1);
    tapCard(1, 0);
    EXPECT_EQ(tickets(), 1); // higher rows cost nothing
    // Rows 0 and 1 are won and row 2 is missed, so the climb ends on row 2 and pays its 2 + 1 = 3
    // gems.
    bar(2).onLottery(1);
    EXPECT_EQ(game->getCurrentRewardIdx(), 0);
    EXPECT_EQ(CGameData::data()->getGems(), gems + 3);
    EXPECT_TRUE(CIapLotteryActivityGameLayer::isCoverLayer());

    ASSERT_TRUE(play("await shown CIapLotteryActivityGameRewardLayer \n wait 1.2"));
    EXPECT_FALSE(CIapLotteryActivityGameLayer::isCoverLayer());
    shot("iaplottery_ladder_reward");
    ASSERT_TRUE(play("tap onCollect \n await gone CIapLotteryActivityGameRewardLayer"));
    EXPECT_EQ(CGameData::data()->getGems(), gems + 3);
    // One of the two tickets is left, so the game stays open with its bottom cards face down
    // again.
    EXPECT_NE(CIapLotteryActivityGameLayer::getInstance(), nullptr);
    for (const auto& card : bar(0).getCards())
        EXPECT_FALSE(card->isFaceUp());
}

TEST_F(IapLotteryGame, TheTopPaysOnceAndTheLastTicketLeadsBackToTheLottery)
{
    CIapLotteryActivityGameLayer* game = open(1, {100, 100, 100, 100, 100});
    const int64_t gems = CGameData::data()->getGems();
    // Four picks win the five-row ladder: winning row 3 leads to row 4, which pays its 5 gems
    // without a pick.
    for (int row = 0; row < 4; ++row)
        bar(row).onLottery(0);
    EXPECT_EQ(game->getCurrentRewardIdx(), 4);
    EXPECT_EQ(CGameData::data()->getGems(), gems + 5);
    EXPECT_EQ(tickets(), 0);

    ASSERT_TRUE(play("wait 1.5 \n tap onCollect \n await gone CIapLotteryActivityGameLayer"));
    EXPECT_EQ(CGameData::data()->getGems(), gems + 5);
    EXPECT_NE(CIapLotteryActivityLayer::getInstance(), nullptr);
}

TEST_F(IapLotteryGame, WithoutATicketTheBottomRowTakesNoPick)
{
    CIapLotteryActivityGameLayer* game = open(0, {100, 100});
    ASSERT_EQ(bar(0).getCards().size(), 2u);
    // Odds of 100 would win, so an index still at 0 shows that the pick was not taken. Card 7 does
    // not exist in a row of two and must be ignored as well.
    bar(0).onLottery(0);
    bar(0).onLottery(7);
    EXPECT_EQ(game->getCurrentRewardIdx(), 0);
    EXPECT_FALSE(bar(0).getCards()[0]->isFaceUp());
    ASSERT_TRUE(play("tap CIapLotteryActivityGameLayer/onClose \n await gone CIapLotteryActivityGameLayer"));
}

} // namespace
