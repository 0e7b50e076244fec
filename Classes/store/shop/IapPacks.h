#pragma once

#include "casino/machine/CSlotGameConfig.h"

#include <array>
#include <cstdint>

/// One pack of the shop: what it grants, the bonus included, and its price in whole dollars.
struct IapPackRecord {
    int64_t amount = 0;
    int64_t bonusPercent = 0;
    int price = 0;
    bool isForSale = true; ///< False while the host's store lists no such product.
};

/// The store item kinds that the host knows.
enum IapItemKind : int { kIapItemChips = 1, kIapItemGems = 2 };

/// The chip packs; rows 6 and 7 are the discounted shop's $40 and $8 packs. The amounts are those of the host's store
/// once a shop has been opened; the prices and the order never change.
extern std::array<IapPackRecord, 8> Conis_Iap_Info;

/// The gem packs.
extern std::array<IapPackRecord, 6> Gems_Iap_Info;
