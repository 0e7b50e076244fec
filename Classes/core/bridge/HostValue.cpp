/*
 * Turns host values into text and back, with the wanted `HostType` deciding how a text is read.
 * Two kinds of "nothing" must stay apart: an empty optional means the text does not fit the type,
 * while an optional holding a null value is a successful read.
 */
#include "core/bridge/HostValue.h"

#include <charconv>

namespace {

template <class Number>
std::optional<HostValue> parseNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a", " 12", an empty text and a number too large for
    // the type are all refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const HostBytes& array) const { return array.bytes; }
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
};

} // namespace

std::string toString(const HostValue& value) { return std::visit(Printer{}, value); }

std::optional<HostValue> parseHostValue(HostType type, std::string_view text)
{
    switch (type) {
    case HostType::Void: break;
    case HostType::Boolean:
        if (text == "true" || text == "1")
            return true;
        if (text == "false" || text == "0")
            return false;
        break;
    case HostType::Int: return parseNumber<int>(text);
    case HostType::Long: return parseNumber<int64_t>(text);
    case HostType::Float: return parseNumber<float>(text);
    case HostType::Text: return text == "null" ? HostValue() : HostValue(std::string(text));
    // Bytes are taken as they stand, so "null" is four bytes here and not a null.
    case HostType::Bytes: return HostBytes{std::string(text)};
    }
    return std::nullopt;
}
