#pragma once

/// The train station that opens the town: bought once, at level 105, for farm coins or gems in place of those missing.
namespace train_station {

constexpr int kPrice = 20000;
constexpr int kOpeningLevel = 105;

/// Explains the level needed (false), or offers the purchase as a notice (false), or answers true when the town is
/// open.
bool checkOpen();

/// Pays with farm coins, or offers gems for those missing.
void onOpenTown();

/// Pays the missing farm coins with gems, when the player has them.
void onOpenTownUseGems();

} // namespace train_station
