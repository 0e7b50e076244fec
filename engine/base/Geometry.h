#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

/// A point or a step, in points, with y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

inline float distance(Vec2 from, Vec2 to) { return (to - from).length(); }

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 a, Vec2 b)
    {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
    }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }

    /// Empty when the two do not meet.
    constexpr Rect intersection(const Rect& other) const
    {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
        return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
    }
    constexpr Rect united(const Rect& other) const
    {
        return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Where one space lies in another: its two axes and its origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The upright box around the moved rectangle.
    constexpr Rect apply(const Rect& rect) const
    {
        return Rect::between(apply(rect.origin), apply(Vec2{rect.right(), rect.top()}))
            .united(Rect::between(apply(Vec2{rect.left(), rect.top()}), apply(Vec2{rect.right(), rect.bottom()})));
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    /// A space scaled to nothing has no inverse: every point then lands far outside it, so nothing in it is hit.
    constexpr Transform inverse() const
    {
        constexpr float kNowhere = -1e9f;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0)
            return {{}, {}, {kNowhere, kNowhere}};
        const Vec2 x = Vec2{yAxis.y, -xAxis.y} / area;
        const Vec2 y = Vec2{-yAxis.x, xAxis.x} / area;
        return {x, y, -(x * origin.x + y * origin.y)};
    }
};

} // namespace engine
