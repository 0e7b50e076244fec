/*
 * Builds a reel strip in two rounds of spread(). The first orders the special symbols among
 * themselves, the second places the plain ones, the wilds and one shared slot symbol that each
 * special then fills in turn. Both rounds draw from one generator, so their order is part of what
 * a seed yields.
 */
#include "tools/pack/tables/ReelStrip.h"

#include <random>

namespace pack {
namespace {
constexpr int64_t kCircumference = 1'000'000;
constexpr int kAnySpecial = 0;

/// Puts the copies of each symbol at equal gaps round a ring, nudges each by up to half a gap and reads the ring off.
std::vector<int> spread(const SymbolCounts& counts, std::minstd_rand& random)
{
    std::vector<std::pair<int64_t, int>> ring;
    for (int symbol = 0; symbol < kSymbolLimit; ++symbol) {
        if (counts[symbol] == 0)
            continue;
        // Four copies lie 250000 apart and move by less than 125000, so two of them never come
        // closer than half a gap. A count above 500000 would make gap / 2 zero and the remainder
        // undefined.
        const int64_t gap = kCircumference / counts[symbol];
        const int64_t start = random() % gap;
        for (int64_t copy = 0; copy < counts[symbol]; ++copy)
            ring.emplace_back((start + copy * gap + random() % (gap / 2)) % kCircumference, symbol);
    }
    std::ranges::sort(ring);

    std::vector<int> symbols;
    symbols.reserve(ring.size());
    for (const auto& [place, symbol] : ring)
        symbols.push_back(symbol);
    return symbols;
}
} // namespace

std::vector<int> layReelStrip(const SymbolCounts& counts, int64_t stack, unsigned seed)
{
    SymbolCounts paying = counts;
    SymbolCounts special{};
    // Swapping with zeros moves the specials out of `paying`, so none is laid twice.
    std::swap_ranges(paying.begin() + kBonus, paying.end(), special.begin() + kBonus);

    std::minstd_rand random(seed);
    const std::vector<int> specials = spread(special, random);
    // One slot per special keeps nextSpecial from running past the end.
    paying[kAnySpecial] = std::ssize(specials);

    std::vector<int> strip;
    auto nextSpecial = specials.begin();
    for (const int symbol : spread(paying, random)) {
        if (symbol == kAnySpecial)
            strip.push_back(*nextSpecial++);
        else
            strip.insert(strip.end(), symbol == kWild ? 1 : stack, symbol);
    }
    return strip;
}

} // namespace pack
