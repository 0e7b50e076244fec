#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The number that a text starts with, after any blanks, whatever the locale: "12 apples" is 12, "apples" is 0. One
/// that is out of range becomes the nearest that is not.
int parseInt(std::string_view text);
int64_t parseInt64(std::string_view text);
double parseDouble(std::string_view text);

/// The pieces between the `separators`; empty pieces are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Takes the first character off a UTF-8 text that is not empty. A broken sequence gives U+FFFD.
char32_t takeCodePoint(std::string_view& text);
void appendUtf8(std::string& text, char32_t codePoint);

/// A number as a whole number of type `T`, cut towards zero and held within `T`'s range; not-a-number gives 0.
template <class T>
constexpr T saturate(double number)
{
    if (number >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (number <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return number == number ? static_cast<T>(number) : 0;
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that is searched by `std::string_view` without making a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

} // namespace engine
