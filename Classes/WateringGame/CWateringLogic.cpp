/*
 * Builds a list of seven seeds and one multiplier by weighted draws, shuffles it, and hands its
 * entries out in tap order. m_taps is both the next index into m_list and the next free slot of
 * m_tapped, so the two arrays run in step: slot k names the plot that got entry k. Once the game
 * ends, the plots left over take the remaining entries the same way. The average is worked out
 * from fresh draws and touches none of this state.
 */
#include "WateringGame/CWateringLogic.h"

#include "core/GameUtils.h"

#include <algorithm>

namespace {
/// A seed's points are its value times this.
constexpr float kPointsPerValue = 30;

/// Rows of seed values, with their weights out of 1000.
struct SeedRow {
    int weight;
    std::array<float, CWateringLogic::kSeedCount> values;
};
constexpr SeedRow kSeedRows[] = {
    {160, {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.5f, 2.0f}}, {160, {0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.5f, 2.0f}},
    {160, {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 2.5f}}, {160, {0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 2.5f}},
    {160, {0.5f, 1.0f, 1.0f, 0.5f, 1.5f, 1.0f, 2.0f}}, {70, {0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 3.0f}},
    {60, {0.5f, 1.0f, 1.5f, 1.5f, 1.5f, 1.0f, 2.0f}},  {30, {0.5f, 1.0f, 1.5f, 1.5f, 1.5f, 1.5f, 2.5f}},
    {14, {0.5f, 1.0f, 2.0f, 1.0f, 2.0f, 1.5f, 2.5f}},  {10, {0.5f, 1.0f, 1.0f, 1.5f, 2.5f, 1.5f, 3.0f}},
    {6, {0.5f, 1.0f, 2.0f, 1.0f, 1.5f, 2.5f, 4.0f}},   {5, {0.5f, 0.5f, 1.0f, 1.0f, 1.5f, 3.0f, 5.0f}},
    {2, {0.5f, 1.0f, 1.0f, 2.0f, 2.0f, 3.0f, 5.0f}},   {2, {0.5f, 1.0f, 1.0f, 1.5f, 2.5f, 3.5f, 25.0f}},
    {1, {0.5f, 1.0f, 1.0f, 2.5f, 4.0f, 10.0f, 40.0f}},
};

struct Multiplier {
    int weight;
    int value;
};
// These weights add up to 861, not 1000. drawWeighted sums them itself, so a 20 comes once in 861
// draws and any weight can change alone.
constexpr Multiplier kMultipliers[] = {{50, 1}, {300, 2}, {300, 3}, {100, 4}, {50, 5},
                                       {30, 6}, {15, 7},  {10, 8},  {5, 10},  {1, 20}};

constexpr int kShuffleSwaps = 20;

/// The index of the entry whose band of the summed weights holds a draw.
template <class Table>
int drawWeighted(const Table& table)
{
    int sum = 0;
    for (const auto& entry : table)
        sum += entry.weight;
    // With weights 50, 300, 300, a draw of 360 passes the first band (310 left) and the second (10
    // left), and lands on index 2.
    int draw = GameUtils::getRandValue() % sum;
    for (size_t i = 0; i < std::size(table); ++i) {
        if (draw < table[i].weight)
            return static_cast<int>(i);
        draw -= table[i].weight;
    }
    return static_cast<int>(std::size(table)) - 1;
}

int drawPlot() { return GameUtils::getRandValue() % CWateringLogic::kPlotCount; }
} // namespace

CWateringLogic::CWateringLogic()
{
    // Marks each slot as unused with -1; a fill of 0 would make plot 0 look tapped.
    m_tapped.fill(-1);
    // The multiplier starts first, the seeds after it.
    m_list[0].type = kGoodsMultiplier;
    setScore_GoodsInfo();
    generateRandomGoodsInfoArr();
}

CWateringLogic::CWateringLogic(const List& list) : m_list(list) { m_tapped.fill(-1); }

CWateringLogic* CWateringLogic::config()
{
    static CWateringLogic instance;
    return &instance;
}

std::array<int, CWateringLogic::kSeedCount> CWateringLogic::seedScoresOfRow(int row)
{
    std::array<int, kSeedCount> scores{};
    const SeedRow& seeds = kSeedRows[std::clamp(row, 0, static_cast<int>(std::size(kSeedRows)) - 1)];
    // The values are multiples of 0.5, so the cast loses nothing: 0.5 gives 15 points, 2.5 gives
    // 75.
    std::ranges::transform(seeds.values, scores.begin(),
                           [](float value) { return static_cast<int>(value * kPointsPerValue); });
    return scores;
}

int CWateringLogic::drawSeedRow() { return drawWeighted(kSeedRows); }

int CWateringLogic::drawMultiplier() { return kMultipliers[drawWeighted(kMultipliers)].value; }

// Relies on exactly one multiplier in the list: the other seven entries then use up seeds[0] to
// seeds[6], and without it nextSeed would run past the end.
void CWateringLogic::setScore_GoodsInfo()
{
    const auto seeds = seedScoresOfRow(drawSeedRow());
    const int multiplier = drawMultiplier();
    int nextSeed = 0;
    for (WateringGoodsInfo& entry : m_list)
        entry.score = entry.type == kGoodsMultiplier ? multiplier : seeds[nextSeed++];
}

// The shuffle leaves the multiplier in front in about 1 of 8 lists. The last swap may pick place 0
// again, so it stays there in about 1 of 64.
void CWateringLogic::generateRandomGoodsInfoArr()
{
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const int first = drawPlot();
        changeGoodsInfoPosition(first, drawPlot());
    }
    // The multiplier rarely comes with the first tap.
    if (m_list[0].type == kGoodsMultiplier)
        changeGoodsInfoPosition(0, drawPlot());
}

bool CWateringLogic::judgeCertainGridIsClicked(int plot) const
{
    return std::ranges::find(m_tapped, plot) != m_tapped.end();
}

std::optional<WateringGoodsInfo> CWateringLogic::setClickEvent(int plot)
{
    if (plot < 0 || plot >= kPlotCount || IsGameOver() || judgeCertainGridIsClicked(plot))
        return std::nullopt;
    // Each of the eight plots passes the checks once at most, so m_taps can't exceed the arrays.
    m_tapped[m_taps] = plot;
    const WateringGoodsInfo entry = m_list[m_taps++];
    if (entry.type == kGoodsMultiplier) {
        ++m_multipliers;
        // After seeds of 15 and 30 a multiplier of 3 gives 135. On the first tap the sum of 0
        // counts as 1, so the total is 3 rather than 0.
        m_total = std::max(m_total, 1) * entry.score;
    } else {
        ++m_seeds;
        m_total += entry.score;
    }
    return entry;
}

// Records the plots as tapped, so a second call returns an empty list. The total and the seed
// count stay as they were.
std::vector<std::pair<int, WateringGoodsInfo>> CWateringLogic::revealLeftPlots()
{
    std::vector<std::pair<int, WateringGoodsInfo>> left;
    for (int plot = 0; plot < kPlotCount && m_taps < kPlotCount; ++plot) {
        if (judgeCertainGridIsClicked(plot))
            continue;
        m_tapped[m_taps] = plot;
        left.emplace_back(plot, m_list[m_taps++]);
    }
    return left;
}

double CWateringLogic::caculateAverageValue(int trials) const
{
    if (trials < 1)
        return 0;
    double sum = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const SeedRow& row = kSeedRows[drawSeedRow()];
        const int multiplier = drawMultiplier();
        // A plot number, 0 to 7, serves as the count of seeds found before the multiplier.
        const int seeds = drawPlot();
        double value = 0;
        for (int i = 0; i < seeds; ++i)
            value += row.values[i];
        // Three seeds of the first row, 0.5 each, with a multiplier of 2 add 3 to the sum.
        sum += (seeds == 0 ? 1 : value) * multiplier;
    }
    return sum / trials;
}
