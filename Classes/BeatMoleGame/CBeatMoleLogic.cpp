/*
 * Decides when and where moles rise and what a hit is worth, without drawing anything. The waits
 * and sizes of the waves are set at construction, drawn or given; holes and scores are drawn as a
 * wave rises. The caller drives it with update, reads and clears the list of new moles, and
 * reports taps through hitMole. A hit mole keeps its hole until update removes it.
 */
#include "BeatMoleGame/CBeatMoleLogic.h"

#include "core/GameUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace {
/// A hit mole sinks in this share of its life, less a moment.
constexpr float kSinkShare = 0.125f;
constexpr float kSinkMargin = 0.05f;

struct Band {
    int weight;
    float value;
};
constexpr Band kWaits[] = {{1, 1.5f},  {2, 1.4f},  {3, 1.3f},  {5, 1.2f},  {10, 1.1f},
                           {15, 1.0f}, {20, 0.9f}, {60, 0.8f}, {50, 0.7f}, {23, 0.6f},
                           {15, 0.5f}, {3, 0.4f},  {3, 0.3f},  {2, 0.2f},  {1, 0.1f}};
constexpr Band kCounts[] = {{4, 1}, {3, 2}, {2, 3}, {1, 4}};
// The rarest band pays the least, as the payout was designed.
constexpr Band kValues[] = {{300, 0.5f}, {350, 1.0f}, {200, 1.5f}, {90, 2.5f}, {10, 0.5f}};
constexpr float kPointsPerValue = 30;

// Picks a band with a chance of its weight out of the sum, which must be above 0. In kCounts the
// sum is 10: a draw of 5 passes the first band, becomes 5 - 4 = 1 and falls in the second, giving
// 2 moles.
template <class Table>
float drawBand(const Table& table)
{
    int sum = 0;
    for (const Band& band : table)
        sum += band.weight;
    int draw = GameUtils::getRandValue() % sum;
    for (const Band& band : table) {
        if (draw < band.weight)
            return band.value;
        draw -= band.weight;
    }
    return table[std::size(table) - 1].value;
}
} // namespace

bool CMoleInfo::update(float seconds)
{
    m_elapsed += seconds;
    if (m_hit)
        m_sinceHit += seconds;
    return judgeWillDie();
}

bool CMoleInfo::judgeWillDie() const
{
    // A mole with a life of 1 s goes (1 - 0.05) * 0.125 = 0.119 s after its hit, or at the end of
    // its life if that comes first.
    return (m_hit && m_sinceHit >= (m_life - kSinkMargin) * kSinkShare) || m_elapsed >= m_life;
}

CBeatMoleLogic::CBeatMoleLogic() { caculateMoleAppearInfo(); }

CBeatMoleLogic::Wave CBeatMoleLogic::drawWave()
{
    Wave wave;
    wave.wait = drawBand(kWaits);
    wave.count = static_cast<int>(drawBand(kCounts));
    return wave;
}

int CBeatMoleLogic::drawMoleScore() { return static_cast<int>(drawBand(kValues) * kPointsPerValue); }

void CBeatMoleLogic::caculateMoleAppearInfo()
{
    for (Wave& wave : m_waves)
        wave = drawWave();
}

void CBeatMoleLogic::update(float seconds)
{
    // After the last wave only the end clock runs: its moles stay until the game is over.
    if (isUpdateOver()) {
        m_endClock += seconds;
        return;
    }
    m_totalClock += seconds;
    m_sinceWave += seconds;
    // Moles age before the wave rises, so a hole freed in this step can be used again at once.
    for (auto& mole : m_moles)
        if (mole && mole->update(seconds))
            mole.reset();

    Wave& wave = m_waves[m_wave];
    if (m_sinceWave < wave.wait)
        return;
    // The wait starts anew even when no hole is free; m_wave then stays as it is, so the wave is
    // tried again later and not lost.
    m_sinceWave = 0;
    const int empty = getEmpty_HoleNumber();
    if (empty == 0)
        return;
    wave.count = std::min(wave.count, empty);
    generateRandomMole(wave.count, kMoleLife);
    // Counted up only after the moles are made, since they carry m_wave as the mark of their wave.
    ++m_wave;
}

bool CBeatMoleLogic::judgeExistinMole(int hole) const { return getMole(hole) != nullptr; }

const CMoleInfo* CBeatMoleLogic::getMole(int hole) const
{
    return hole >= 0 && hole < kHoleCount ? m_moles[hole].get() : nullptr;
}

int CBeatMoleLogic::getExistMole_HoleNumber() const
{
    return static_cast<int>(std::ranges::count_if(m_moles, [](const auto& mole) { return mole != nullptr; }));
}

void CBeatMoleLogic::generateRandomMole(int count, float life)
{
    // With more moles than free holes the drawing loop below would never end.
    count = std::clamp(count, 0, getEmpty_HoleNumber());
    // No hole is numbered -1, so entries not yet drawn rule nothing out.
    m_newMoles.assign(count, -1);
    engine::Random::rules().reseed(engine::clock::nowSeconds());
    for (int& entry : m_newMoles) {
        int hole = 0;
        do {
            hole = GameUtils::getRandValue() % kHoleCount;
            engine::log::debug("randNum=={},randomIndex=={}", hole, static_cast<int>(&entry - m_newMoles.data()));
        } while (std::ranges::find(m_newMoles, hole) != m_newMoles.end() || m_moles[hole]);
        entry = hole;
    }
    for (int hole : m_newMoles)
        m_moles[hole] = std::make_unique<CMoleInfo>(drawMoleScore(), life, m_wave);
}

std::optional<CBeatMoleLogic::Hit> CBeatMoleLogic::hitMole(int hole)
{
    if (hole < 0 || hole >= kHoleCount || !m_moles[hole] || !m_moles[hole]->judgeCanClick())
        return std::nullopt;
    CMoleInfo& mole = *m_moles[hole];
    mole.markHit();
    m_score += mole.getScore();
    return Hit{mole.getScore(), findSameRoundMole(hole)};
}

// Marks the other moles as hit besides listing them, which keeps them from being scored later. The
// hole must hold a mole, as hitMole has checked.
std::vector<int> CBeatMoleLogic::findSameRoundMole(int hole)
{
    std::vector<int> knocked;
    const int wave = m_moles[hole]->getWave();
    for (int other = 0; other < kHoleCount; ++other) {
        CMoleInfo* mole = m_moles[other].get();
        if (other != hole && mole && mole->getWave() == wave && !mole->isHit()) {
            mole->markHit();
            knocked.push_back(other);
        }
    }
    return knocked;
}
