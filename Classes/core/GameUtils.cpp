/*
 * Holds the shared helpers for chance, for parsing and printing numbers, and for fitting texts to
 * the screen. Most are thin wrappers round the engine. The real work is in fillText, which walks a
 * text, lets readPlaceholder recognise each marker and puts the arguments in one after another,
 * without using the text as a format.
 */
#include "core/GameUtils.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <optional>

using namespace engine;

namespace GameUtils {

namespace {
constexpr int kDigitsPerGroup = 3;

/// A "%d", "%02i", "%lld", "%1$d", "%.2f" or "%s" at the start of a text.
struct Placeholder {
    size_t length = 0;
    TextArgument::Kind kind = TextArgument::kText;
    size_t width = 0;
    char padding = ' ';
    // The number of decimals that printf gives a plain "%f".
    int precision = 6;
};

// Expects a text that begins with '%'. An empty answer means that the marker is not supported, and
// the caller then copies it as plain text.
std::optional<Placeholder> readPlaceholder(std::string_view text)
{
    constexpr size_t kLongestDigits = 2;
    constexpr std::string_view kDigits = "0123456789";
    size_t widthStart = 1;
    // Steps over a position such as "1$"; its number is not used.
    if (const size_t end = text.find_first_not_of(kDigits, 1); end != text.npos && end > 1 && text[end] == '$')
        widthStart = end + 1;
    const size_t widthEnd = text.find_first_not_of(kDigits, widthStart);
    // At most two digits are accepted, so a text cannot ask for padding wider than 99.
    if (widthEnd == text.npos || widthEnd - widthStart > kLongestDigits)
        return std::nullopt;
    // "%02i" gives a width of 2 and zeros as padding.
    Placeholder placeholder{.width = static_cast<size_t>(parseInt(text.substr(widthStart, widthEnd - widthStart))),
                            .padding = text[widthStart] == '0' ? '0' : ' '};
    size_t letter = widthEnd;
    if (text[widthEnd] == '.') {
        letter = text.find_first_not_of(kDigits, widthEnd + 1);
        if (letter == text.npos || letter - widthEnd - 1 > kLongestDigits)
            return std::nullopt;
        placeholder.precision = parseInt(text.substr(widthEnd + 1, letter - widthEnd - 1));
    }
    // Length letters carry no meaning here, so "%lld" is read like "%d".
    letter = text.find_first_not_of('l', letter);
    if (letter == text.npos)
        return std::nullopt;
    if (std::string_view("diu").find(text[letter]) != text.npos)
        placeholder.kind = TextArgument::kWhole;
    else if (text[letter] == 'f')
        placeholder.kind = TextArgument::kFraction;
    else if (text[letter] != 's')
        return std::nullopt;
    placeholder.length = letter + 1;
    return placeholder;
}

// The byte count that a UTF-8 lead byte announces. A stray continuation byte counts as 1, so a
// caller moves forward even in a malformed text.
size_t characterLength(unsigned char leadByte)
{
    if (leadByte >= 0xF0)
        return 4;
    if (leadByte >= 0xE0)
        return 3;
    return leadByte >= 0xC0 ? 2 : 1;
}
} // namespace

int getRandValue() { return Random::rules().next(); }

int getRandValue(int low, int high) { return Random::rules().between(low, high); }

int strToInt(std::string_view text) { return parseInt(text); }

int64_t strToLongLong(std::string_view text) { return parseInt64(text); }

float strToFloat(std::string_view text) { return static_cast<float>(parseDouble(text)); }

std::string floatToString(float number) { return fmt::format("{:f}", number); }

std::vector<std::string> stringSplit(std::string_view text, std::string_view delimiters)
{
    return split(text, delimiters);
}

std::string getFormatWithValue(int64_t value)
{
    std::string text = std::to_string(value);
    // Keeps a comma from following the minus sign: "-123" stays as it is, and "-1234567" becomes
    // "-1,234,567".
    const int firstDigit = value < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - kDigitsPerGroup; at > firstDigit; at -= kDigitsPerGroup)
        text.insert(at, 1, ',');
    return text;
}

std::string generateShowStr(std::string_view text, int maxLen)
{
    std::string shown;
    int width = 0;
    while (!text.empty()) {
        const std::string_view character = text.substr(0, characterLength(text.front()));
        text.remove_prefix(character.size());
        if (character == "\r" || character == "\n")
            continue;
        // Characters of one or two bytes count as 1, those of three bytes as 2 and those of four
        // as 3. With a maxLen of 10, nine Latin letters fit, and the tenth is replaced by "..".
        width += std::max(static_cast<int>(character.size()) - 1, 1);
        if (width >= maxLen)
            return shown + "..";
        shown += character;
    }
    return shown;
}

std::string fillText(std::string_view text, std::initializer_list<TextArgument> arguments)
{
    std::string filled;
    const TextArgument* next = arguments.begin();
    while (!text.empty()) {
        const auto placeholder = text.front() == '%' ? readPlaceholder(text) : std::nullopt;
        // An argument is used up only by a marker of its own kind. Filling "%s %d" with the number
        // 3 leaves "%s" in place and gives "%s 3".
        if (placeholder && next != arguments.end() && placeholder->kind == next->kind) {
            const std::string value = next->kind == TextArgument::kFraction
                                          ? fmt::format("{:.{}f}", next->fraction, placeholder->precision)
                                          : next->text;
            // Padding goes in front: 7 in "%02i" becomes "07". A value longer than the width is
            // not cut.
            if (placeholder->width > value.size())
                filled.append(placeholder->width - value.size(), placeholder->padding);
            filled += value;
            ++next;
            text.remove_prefix(placeholder->length);
        } else {
            filled += text.front();
            // "%%" leaves a single '%'. Any other unmatched '%' is copied alone, and the
            // characters after it follow as ordinary text.
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

} // namespace GameUtils
