#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// A Java string that may be null, as an argument.
using NullableText = std::optional<std::string_view>;

/// A Java byte array.
struct HostBytes {
    std::string bytes;

    bool operator==(const HostBytes&) const = default;
};

/// An argument or an answer on its way between the game and its host. The first kind is both "void" and null.
using HostValue = std::variant<std::monostate, bool, int, int64_t, float, std::string, HostBytes>;

/// The Java types of the host contract.
enum class HostType { Void, Boolean, Int, Long, Float, Text, Bytes };

/// The value as a script or a log would write it; null is "null".
std::string toString(const HostValue& value);

/// Reads a value as a script writes it: "null" is the null text. Nothing when the text is not of that type.
std::optional<HostValue> parseHostValue(HostType type, std::string_view text);

template <class T>
constexpr HostType hostTypeOf()
{
    if constexpr (std::is_void_v<T>)
        return HostType::Void;
    else if constexpr (std::is_same_v<T, bool>)
        return HostType::Boolean;
    else if constexpr (std::is_same_v<T, int>)
        return HostType::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        return HostType::Long;
    else if constexpr (std::is_same_v<T, float>)
        return HostType::Float;
    else if constexpr (std::is_same_v<T, HostBytes>)
        return HostType::Bytes;
    else {
        static_assert(std::is_convertible_v<T, NullableText>, "the host contract has no such type");
        return HostType::Text;
    }
}

template <class T>
HostValue toHostValue(const T& value)
{
    if constexpr (hostTypeOf<T>() == HostType::Text) {
        const NullableText text = value;
        return text ? HostValue(std::string(*text)) : HostValue();
    } else {
        return value;
    }
}

/// Null, or a value of another kind, reads as the type's empty value.
template <class T>
T fromHostValue(const HostValue& value)
{
    if constexpr (!std::is_void_v<T>) {
        const auto* held = std::get_if<std::conditional_t<hostTypeOf<T>() == HostType::Text, std::string, T>>(&value);
        return held ? T(*held) : T();
    }
}
