#include "engine/base/Random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66D;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
constexpr uint64_t kLowSeedBits = 0x330E;
constexpr float kDrawRange = 0x1p31f;

bool seedIsFixed = false;
} // namespace

Random& Random::rules()
{
    static Random stream;
    return stream;
}

Random& Random::effects()
{
    static Random stream(1);
    return stream;
}

void Random::fixSeed(int64_t seed)
{
    seedIsFixed = true;
    rules().restart(seed);
    effects().restart(~seed);
}

void Random::reseed(int64_t seed)
{
    if (!seedIsFixed)
        restart(seed);
}

void Random::restart(int64_t seed) { m_state = uint64_t{static_cast<uint32_t>(seed)} << 16 | kLowSeedBits; }

int Random::next()
{
    m_state = (m_state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(m_state >> 17);
}

int Random::between(int low, int high)
{
    if (low >= high)
        return low;
    return static_cast<int>(low + next() % (int64_t{high} - low + 1));
}

float Random::uniform(float low, float high) { return low + (high - low) * (static_cast<float>(next()) / kDrawRange); }

} // namespace engine
