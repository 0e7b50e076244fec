#pragma once

#include "core/GameUtils.h"
#include "engine/base/Text.h"

#include <numeric>
#include <optional>
#include <span>

/// Any one of `choices`, which must not be empty.
template <class T>
T drawOneOf(const std::vector<T>& choices)
{
    return choices[GameUtils::getRandValue(0, static_cast<int>(choices.size()) - 1)];
}

/// An index, each as likely as its share of the weights; nothing when they add up to none.
inline std::optional<int> drawByWeight(std::span<const int> weights)
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    int64_t remaining = GameUtils::getRandValue(1, engine::saturate<int>(total));
    for (int index = 0; index < std::ssize(weights); ++index) {
        remaining -= weights[index];
        if (remaining <= 0)
            return index;
    }
    return std::nullopt;
}
