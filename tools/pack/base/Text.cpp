/*
 * Small text helpers without shared state, in which `split` and `parseNumber` rely on `trim` to
 * ignore surrounding blanks.
 */
#include "tools/pack/base/Text.h"

#include <charconv>

namespace pack {

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no separator left, the piece runs to the end of the text, and `end + 1` then stops
        // the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = trim(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` is content with a leading number and also reads "inf" and "nan", so "12px" and
    // "inf" have to be turned away here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string formatNumber(double number)
{
    std::string text = fmt::format("{:.4f}", number);
    // The decimal point stops the stripping: "100.0000" becomes "100." and then "100", while
    // "2.5000" becomes "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A tiny negative number such as -0.00001 is rounded to "-0.0000" and arrives here as "-0".
    return text == "-0" ? "0" : text;
}

bool isTrue(std::string_view text) { return !text.empty() && text != "0" && text != "false" && text != "no"; }

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // The apostrophe is left as it is, so an escaped attribute value must stand in double
        // quotes.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace pack
