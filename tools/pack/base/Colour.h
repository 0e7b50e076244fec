#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa", "white" and "black".
    static std::optional<Colour> parse(std::string_view text);

    /// The colour `share` (0 to 1) of the way to the other one.
    Colour mixed(Colour other, double share) const;

    /// "#rrggbb", or "#rrggbbaa" when it is not opaque.
    std::string text() const;
};

} // namespace pack
