/*
 * Tests the rules of the bonus games on their logic classes, without a scene. Where exact totals
 * matter, fixed lists of goods or waves are handed in, and taps and time steps are fed by hand.
 * Where the games draw at random, many draws are made and compared with the permitted tables. The
 * watering total and the coin payout share one bound, 35400, the best score of a game.
 */
#include "BeatMoleGame/CBeatMoleLogic.h"
#include "WateringGame/CWateringLogic.h"
#include "casino/guesswhereis/CGuessWhereIs.h"
#include "casino/smallgame/CSmallGameResultLayer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

using testing::ElementsAre;
using testing::Pair;

namespace {

// These short forms let a list read as the order in which goods are uncovered, whichever plots are
// tapped.
constexpr WateringGoodsInfo seed(int score) { return {kGoodsSeed, score}; }
constexpr WateringGoodsInfo times(int multiplier) { return {kGoodsMultiplier, multiplier}; }

// 35400 x 100000 is 3,540,000,000, above the largest signed 32-bit value of 2,147,483,647, so the
// score has to be widened before it is multiplied.
TEST(SmallGameResult, PaysTheWholeProductOfABigScoreAndABigBet)
{
    // The best watering game at a high bet lies far beyond 32 bits.
    EXPECT_EQ(CSmallGameResultLayer::coinsFor(35400, 100000), 3'540'000'000);
    EXPECT_EQ(CSmallGameResultLayer::coinsFor(0, 100000), 0);
}

TEST(WateringRules, SeedsAddUpUntilTheMultiplierMultipliesThemAndEndsTheGame)
{
    struct Case {
        CWateringLogic::List list;
        int taps;
        int total;
        bool over;
    };
    // In the first case the taps uncover 30, 45 and x3, giving (30 + 45) x 3 = 225 and the end. In
    // the third, the x2 is fourth in the list, so three taps leave the plain sum 30 + 45 + 60 =
    // 135 and the game goes on.
    const Case cases[] = {
        {{seed(30), seed(45), times(3), seed(15), seed(15), seed(15), seed(15), seed(15)}, 3, 225, true},
        // Found first, the multiplier is the whole score.
        {{times(4), seed(30), seed(30), seed(30), seed(30), seed(30), seed(30), seed(30)}, 1, 4, true},
        {{seed(30), seed(45), seed(60), times(2), seed(15), seed(15), seed(15), seed(15)}, 3, 135, false},
        // Once the multiplier is out, further taps uncover nothing.
        {{seed(15), times(20), seed(1200), seed(15), seed(15), seed(15), seed(15), seed(15)}, 8, 300, true},
    };
    for (const Case& c : cases) {
        CWateringLogic logic(c.list);
        for (int plot = 0; plot < c.taps; ++plot)
            logic.setClickEvent(plot);
        EXPECT_EQ(logic.getTotalScore(), c.total) << c.taps << " taps";
        EXPECT_EQ(logic.IsGameOver(), c.over) << c.taps << " taps";
    }
}

TEST(WateringRules, APlotUncoversOnceAndTheRestAreShownInPlotOrderAtTheEnd)
{
    CWateringLogic logic({seed(30), times(2), seed(45), seed(60), seed(75), seed(15), seed(15), seed(15)});
    // The goods follow the list and not the plot: the first tap gets seed 30 although it hits plot
    // 5. A plot already open, or a number outside 0 to 7, yields nothing and uses up no entry.
    EXPECT_EQ(logic.setClickEvent(5), seed(30));
    EXPECT_EQ(logic.setClickEvent(5), std::nullopt);
    EXPECT_EQ(logic.setClickEvent(8), std::nullopt);
    EXPECT_EQ(logic.setClickEvent(-1), std::nullopt);
    EXPECT_EQ(logic.setClickEvent(2), times(2));
    EXPECT_EQ(logic.getTotalScore(), 60);
    // Plots 5 and 2 are open with 30 and x2, hence the 60. The other six take the remaining
    // entries in list order, and a second call has nothing left to give.
    EXPECT_THAT(logic.revealLeftPlots(), ElementsAre(Pair(0, seed(45)), Pair(1, seed(60)), Pair(3, seed(75)),
                                                     Pair(4, seed(15)), Pair(6, seed(15)), Pair(7, seed(15))));
    EXPECT_TRUE(logic.revealLeftPlots().empty());
}

TEST(WateringRules, EveryGameHasSevenSeedsOfOneRowAndOneMultiplierRarelyFirst)
{
    // Multisets compare the scores without regard to their order, as a game may shuffle its row.
    std::set<std::multiset<int>> rows;
    for (int row = 0; row < 15; ++row) {
        const auto scores = CWateringLogic::seedScoresOfRow(row);
        rows.emplace(scores.begin(), scores.end());
    }
    const auto best = CWateringLogic::seedScoresOfRow(14);
    // The best row adds up to 1770, and 1770 x 20 = 35400.
    EXPECT_EQ(std::accumulate(best.begin(), best.end(), 0) * 20, 35400);

    constexpr int kGames = 2000;
    int multiplierFirst = 0;
    for (int game = 0; game < kGames; ++game) {
        const CWateringLogic logic;
        std::multiset<int> seeds;
        int multipliers = 0;
        for (const WateringGoodsInfo& entry : logic.getList())
            if (entry.type == kGoodsMultiplier)
                ++multipliers;
            else
                seeds.insert(entry.score);
        ASSERT_EQ(multipliers, 1);
        ASSERT_TRUE(rows.contains(seeds));
        multiplierFirst += logic.getList()[0].type == kGoodsMultiplier;
    }
    // Fewer than 100 of the 2000 games may start with the multiplier. An even spread over eight
    // places would give about 250, so the draw has to hold it back.
    EXPECT_LT(multiplierFirst, kGames / 20);
}

TEST(BeatMoleRules, EightWavesRiseInFreeHolesAndAFullFieldMakesAWaveWait)
{
    CBeatMoleLogic::Waves waves;
    waves.fill({0.1f, 4});
    CBeatMoleLogic logic(waves);
    std::vector<int> raised;
    // The cap of 200 frames keeps the test from hanging if the waves never finish.
    for (int frame = 0; frame < 200 && !logic.isUpdateOver(); ++frame) {
        logic.update(0.1f);
        const std::vector<int>& holes = logic.getNewMoles();
        // A set drops duplicates, so equal sizes mean that no hole was given out twice in one go.
        EXPECT_EQ(std::set<int>(holes.begin(), holes.end()).size(), holes.size());
        if (!holes.empty())
            raised.push_back(static_cast<int>(holes.size()));
        logic.cleanNewMoleInfo();
    }
    ASSERT_EQ(raised.size(), 8u);
    // Four, four, and the one hole left; then the field waits until the first wave has gone.
    EXPECT_THAT(std::vector(raised.begin(), raised.begin() + 3), ElementsAre(4, 4, 1));
    // The third wave asked for four moles but found one free hole out of nine, and its count is
    // cut to what really rose.
    EXPECT_EQ(logic.getWaves()[2].count, 1);
    EXPECT_EQ(logic.getWaveCounter(), 8);
}

TEST(BeatMoleRules, AHitScoresOneMoleAndKnocksDownTheRestOfItsWave)
{
    CBeatMoleLogic::Waves waves;
    // The later waves wait 0.5 s, so two updates of 0.1 s raise the first two waves and nothing
    // else.
    waves.fill({0.5f, 1});
    waves[0] = {0.1f, 3};
    waves[1] = {0.1f, 1};
    CBeatMoleLogic logic(waves);
    logic.update(0.1f);
    // Taken as a copy, because the next update starts a new list whose first entry is the second
    // wave's mole.
    const std::vector<int> first = logic.getNewMoles();
    logic.update(0.1f);
    const int second = logic.getNewMoles().at(0);
    ASSERT_EQ(first.size(), 3u);

    const int score = logic.getMole(first[0])->getScore();
    const auto hit = logic.hitMole(first[0]);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->score, score);
    // The moles knocked down exclude the one that was hit, and they add nothing to the total.
    EXPECT_THAT(hit->knocked, testing::UnorderedElementsAre(first[1], first[2]));
    EXPECT_EQ(logic.getTotalScore(), score);
    for (int hole : first)
        EXPECT_FALSE(logic.hitMole(hole)) << "hole " << hole;
    // A mole of another wave is untouched by the hit and can still be scored.
    EXPECT_TRUE(logic.hitMole(second));
    EXPECT_FALSE(logic.hitMole(-1));
    EXPECT_EQ(logic.getTotalScore() % 15, 0);
}

TEST(BeatMoleRules, TheLastWaveStaysUntilTheGameIsOver)
{
    CBeatMoleLogic::Waves waves;
    waves.fill({0.1f, 1});
    CBeatMoleLogic logic(waves);
    int last = -1;
    // Overwritten at each new mole, last ends up as the hole of the final wave's mole.
    while (!logic.isUpdateOver()) {
        logic.update(0.1f);
        if (!logic.getNewMoles().empty())
            last = logic.getNewMoles().back();
        logic.cleanNewMoleInfo();
    }
    // Eleven ticks make 1.1 s, after which the last mole can still be hit. A further 0.15 s brings
    // it to 1.25 s and ends the game, so the end must fall between the two.
    for (int tick = 0; tick < 11; ++tick)
        logic.update(0.1f);
    EXPECT_FALSE(logic.isGameOver());
    ASSERT_TRUE(logic.getMole(last));
    EXPECT_TRUE(logic.getMole(last)->judgeCanClick());
    logic.update(0.15f);
    EXPECT_TRUE(logic.isGameOver());
}

TEST(BeatMoleRules, DrawnWavesAndMolesStayInTheirTables)
{
    // Draws are random, so a thousand of them are checked against the ranges and the four possible
    // scores.
    for (int i = 0; i < 1000; ++i) {
        const CBeatMoleLogic::Wave wave = CBeatMoleLogic::drawWave();
        ASSERT_GE(wave.count, 1);
        ASSERT_LE(wave.count, 4);
        ASSERT_GE(wave.wait, 0.09f);
        ASSERT_LE(wave.wait, 1.51f);
        EXPECT_THAT(CBeatMoleLogic::drawMoleScore(), testing::AnyOf(15, 30, 45, 75));
    }
}

TEST(GuessWhereIsRules, SwapsQuickenDownToALimit)
{
    // Each swap fewer takes 0.01 s off, down to 0.06 s. Level 1 starts at 0.13 with 14 left and
    // reaches the limit at 7; level 3 starts at 0.09 and reaches it at 11. With 0 left, level 1
    // would fall below zero without the limit.
    for (auto [level, left, seconds] : {std::tuple{1, 14, 0.13f},
                                        {1, 13, 0.12f},
                                        {1, 7, 0.06f},
                                        {1, 0, 0.06f},
                                        {3, 14, 0.09f},
                                        {3, 12, 0.07f},
                                        {3, 11, 0.06f}})
        EXPECT_NEAR(CGuessWhereIs::swapSeconds(level, left), seconds, 1e-5) << level << " " << left;
}

} // namespace
