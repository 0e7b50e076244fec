/*
 * Converts colours between text and four 8-bit channels, and mixes them channel by channel, alpha
 * included.
 */
#include "tools/pack/base/Colour.h"

#include <charconv>

namespace pack {

std::optional<Colour> Colour::parse(std::string_view text)
{
    if (text == "white")
        return Colour{255, 255, 255};
    if (text == "black")
        return Colour{};
    if (!text.starts_with('#'))
        return std::nullopt;

    std::string digits(text.substr(1));
    // Short forms are widened to eight digits in steps: "#f80" becomes "ff8800" and then
    // "ff8800ff", which is opaque.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    uint32_t rgba = 0;
    // The end pointer is compared because `from_chars` reports no error when other characters
    // follow valid digits.
    if (digits.size() != 8 || std::from_chars(digits.data(), digits.data() + 8, rgba, 16).ptr != digits.data() + 8)
        return std::nullopt;
    return Colour{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

Colour Colour::mixed(Colour other, double share) const
{
    const auto mix = [share = std::clamp(share, 0.0, 1.0)](uint8_t from, uint8_t to) {
        // The difference is an int and may be negative: from 200 to 100 with a share of 0.25 gives
        // 175.
        return static_cast<uint8_t>(std::lround(from + (to - from) * share));
    };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

std::string Colour::text() const
{
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", red, green, blue);
    return alpha == 255 ? rgb : fmt::format("{}{:02x}", rgb, alpha);
}

} // namespace pack
