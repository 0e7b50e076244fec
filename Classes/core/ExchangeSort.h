#pragma once

#include <functional>
#include <vector>

/// Puts the largest key first. Players see the order in which these exchanges leave equal keys, and no standard sort,
/// stable or not, gives the same.
template <class T, class KeyOf>
void exchangeSortDescending(std::vector<T>& items, KeyOf keyOf)
{
    for (auto place = items.begin(); place != items.end(); ++place) {
        for (auto later = place + 1; later != items.end(); ++later) {
            if (std::invoke(keyOf, *place) < std::invoke(keyOf, *later))
                std::iter_swap(place, later);
        }
    }
}
