#pragma once

#include <cstdint>

namespace engine {

/// A tint or a fill. Opacity is kept apart from it, because it fades on its own.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb)
    {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    static constexpr Color gray(uint8_t level) { return {level, level, level}; }

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr uint8_t kOpaque = 255;

/// The product of two channels, each read as a fraction of 255.
constexpr uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

constexpr Color modulate(Color a, Color b) { return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)}; }

} // namespace engine
