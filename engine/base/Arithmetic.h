#pragma once

#include <concepts>
#include <limits>

namespace engine {

/// A sum that stops at the ends of its type.
template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b)
{
    T sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

} // namespace engine
