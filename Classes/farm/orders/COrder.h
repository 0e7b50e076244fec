#pragma once

#include "core/Record.h"

#include <array>

/// One order of the board. New orders use only the first of the four places; a stored one may use them all.
struct COrder {
    struct Place {
        int productFID = 0; ///< 0 in a place that is not used.
        int productNum = 0;
    };

    static COrder fromRecord(const Record& saved);
    Record toRecord() const;

    /// What a delivery hands over: the first place, and every other that is used.
    std::vector<Place> getGoods() const;

    int orderIndex = 0; ///< From 1.
    bool isDelivered = false;
    std::array<Place, 4> places{};
    int64_t rewardCoins = 0;
};
