#pragma once

#include <cstdint>

/// Something that an event pays.
struct Reward {
    int type = 0; ///< A `tGameResType`, or a product's FID when positive.
    int64_t amount = 0;

    bool operator==(const Reward&) const = default;
};
