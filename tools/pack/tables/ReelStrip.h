#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pack {

/// The game's numbers for what a cell shows. The plain symbols are 1 to 8.
enum Symbol { kWild = 9, kBonus, kTool, kFree, kGame, kProduct, kDiamond1, kDiamond2, kDiamond3, kSymbolLimit };

/// How often each symbol is on a reel, by its number.
using SymbolCounts = std::array<int64_t, kSymbolLimit>;

/// Lays the symbols out evenly but not regularly, each plain one `stack` times in a row. The special ones keep their
/// distance from each other, so that one seldom hides another in the window. The same seed gives the same strip on
/// every machine.
std::vector<int> layReelStrip(const SymbolCounts& counts, int64_t stack, unsigned seed);

} // namespace pack
