/*
 * Implements the functions that expressions can call. callFunction looks the name up in
 * kFunctions, checks the argument count against that entry and then runs it with a Call that
 * bundles the arguments, scope and location. The implementations index required arguments without
 * checking, so the least count in the table is what keeps those reads in range. Failures are
 * reported at the location passed in.
 */
#include "tools/pack/source/Functions.h"

#include "tools/pack/base/Text.h"

#include <numbers>

namespace pack {
namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr size_t kAny = 99;

struct Call {
    std::span<const Value> arguments;
    const Scope& scope;
    const Location& where;

    double number(size_t i) const { return arguments[i].number(where); }
    // A missing argument reads as empty text, which is how optional separators are left out;
    // number has no such fallback and needs an argument that exists.
    std::string text(size_t i) const { return i < arguments.size() ? arguments[i].text() : ""; }

    Colour colour(size_t i) const
    {
        const auto colour = Colour::parse(text(i));
        if (!colour)
            fail(where, "\"{}\" is not a colour", text(i));
        return *colour;
    }
};

Value extreme(const Call& call, double (*better)(double, double))
{
    double best = call.number(0);
    for (size_t i = 1; i < call.arguments.size(); ++i)
        best = better(best, call.number(i));
    return best;
}

Value concat(const Call& call)
{
    std::string text;
    for (const Value& argument : call.arguments)
        text += argument.text();
    return text;
}

/// The same seed gives the same number on every machine (FNV-1a, then the SplitMix64 finish).
Value seededRandom(const Call& call)
{
    uint64_t bits = 0xcbf29ce484222325;
    // The seed is hashed as text, so repeated calls with one seed agree, and each independent draw
    // needs a seed of its own.
    for (const char c : call.text(0))
        bits = (bits ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits, scaled by 2^-53, fit a double exactly and give a share from 0 up to but not
    // including 1.
    const double share = static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    if (call.arguments.size() == 2)
        return share * call.number(1);
    return call.arguments.size() == 3 ? std::lerp(call.number(1), call.number(2), share) : share;
}

Value mix(const Call& call)
{
    // The first argument decides the kind: `mix(10, 20, 0.25)` is 12.5, while a first argument
    // that is not a number makes the first two be read as colours.
    if (call.arguments[0].asNumber())
        return std::lerp(call.number(0), call.number(1), call.number(2));
    return call.colour(0).mixed(call.colour(1), call.number(2)).text();
}

Value withAlpha(const Call& call)
{
    Colour colour = call.colour(0);
    // Clamping comes first so that the cast cannot wrap. An alpha of 0.5 gives 127.5, which rounds
    // to 128.
    colour.alpha = static_cast<uint8_t>(std::lround(std::clamp(call.number(1), 0.0, 1.0) * 255));
    return colour.text();
}

Value grey(const Call& call)
{
    const Colour colour = call.colour(0);
    // The weights add up to 1000, so white stays 255 and the result fits a byte. Pure red gives
    // 76245 / 1000, cut to 76.
    const auto light = static_cast<uint8_t>((299 * colour.red + 587 * colour.green + 114 * colour.blue) / 1000);
    return Colour{light, light, light, colour.alpha}.text();
}

Value item(const Call& call)
{
    const std::vector<std::string> items = listItems(call.text(0), call.text(2));
    const double index = call.number(1);
    // Items count from zero. The index is checked before the cast drops its fraction, so 1.9 picks
    // item 1 but -0.5 fails.
    if (index < 0 || index >= static_cast<double>(items.size()))
        fail(call.where, "\"{}\" has no item {}", call.text(0), index);
    return items[static_cast<size_t>(index)];
}

Value findRow(const Call& call)
{
    const Table& table = call.scope.table(call.text(0), call.where);
    // With two arguments the key is looked for in the first column, with three in the column given
    // by the second; the key is last either way.
    const Value column = call.arguments.size() == 3 ? call.arguments[1] : Value(table.columns.at(0));
    for (const Table::Row& row : table.rows) {
        // The first match wins. No match gives none, which requireRow turns into an error.
        if (Value found = Value::Row{&table, &row}; found.cell(column, call.where).equals(call.arguments.back()))
            return found;
    }
    return {};
}

Value requireRow(const Call& call)
{
    Value row = findRow(call);
    if (row.isNone())
        fail(call.where, "{} has no row {}", call.text(0), call.arguments.back().text());
    return row;
}

Value changeCase(const Call& call, int (*change)(int))
{
    std::string text = call.text(0);
    for (char& c : text)
        c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
}

Value replace(const Call& call)
{
    std::string text = call.text(0);
    const std::string from = call.text(1);
    const std::string to = call.text(2);
    // Moves past what was put in, so `replace('aa', 'a', 'aa')` ends with four letters instead of
    // matching its own output. An empty search text would match everywhere, so it changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

Value withCommas(const Call& call)
{
    std::string digits = fmt::format("{:.0f}", std::abs(call.number(0)));
    // Works from the end so that earlier positions stay valid: 1234567 is cut at 4 and then at 1,
    // giving 1,234,567. The sign is kept out of the digits, or -123456 would get a comma right
    // after it.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(at, ",");
    return call.number(0) < 0 ? '-' + digits : digits;
}

struct Function {
    std::string_view name;
    size_t leastArguments;
    size_t mostArguments;
    Value (*run)(const Call&);
};

// Angles are in degrees, both taken and returned. clamp applies the lower bound first, so the
// upper one wins if they cross. pad fills with zeros on the left: `pad('7', 3)` is 007.
constexpr Function kFunctions[] = {
    {"abs", 1, 1, [](const Call& c) -> Value { return std::abs(c.number(0)); }},
    {"floor", 1, 1, [](const Call& c) -> Value { return std::floor(c.number(0)); }},
    {"ceil", 1, 1, [](const Call& c) -> Value { return std::ceil(c.number(0)); }},
    {"round", 1, 1, [](const Call& c) -> Value { return std::round(c.number(0)); }},
    {"sqrt", 1, 1, [](const Call& c) -> Value { return std::sqrt(c.number(0)); }},
    {"pow", 2, 2, [](const Call& c) -> Value { return std::pow(c.number(0), c.number(1)); }},
    {"sin", 1, 1, [](const Call& c) -> Value { return std::sin(c.number(0) * kRadiansPerDegree); }},
    {"cos", 1, 1, [](const Call& c) -> Value { return std::cos(c.number(0) * kRadiansPerDegree); }},
    {"atan2", 2, 2, [](const Call& c) -> Value { return std::atan2(c.number(0), c.number(1)) / kRadiansPerDegree; }},
    {"min", 1, kAny, [](const Call& c) { return extreme(c, std::fmin); }},
    {"max", 1, kAny, [](const Call& c) { return extreme(c, std::fmax); }},
    {"clamp", 3, 3, [](const Call& c) -> Value { return std::min(std::max(c.number(0), c.number(1)), c.number(2)); }},
    {"random", 1, 3, seededRandom},

    {"mix", 3, 3, mix},
    {"lighten", 2, 2,
     [](const Call& c) -> Value {
         return c.colour(0).mixed({255, 255, 255}, c.number(1)).text();
     }},
    {"darken", 2, 2,
     [](const Call& c) -> Value {
         return c.colour(0).mixed({0, 0, 0}, c.number(1)).text();
     }},
    {"alpha", 2, 2, withAlpha},
    {"grey", 1, 1, grey},

    {"concat", 1, kAny, concat},
    {"upper", 1, 1, [](const Call& c) { return changeCase(c, ::toupper); }},
    {"lower", 1, 1, [](const Call& c) { return changeCase(c, ::tolower); }},
    {"replace", 3, 3, replace},
    {"length", 1, 1, [](const Call& c) -> Value { return static_cast<double>(c.text(0).size()); }},
    {"contains", 2, 2,
     [](const Call& c) -> Value { return c.text(0).find(c.text(1)) == std::string::npos ? 0.0 : 1.0; }},
    {"pad", 2, 2, [](const Call& c) -> Value { return fmt::format("{:0>{}}", c.text(0), int(c.number(1))); }},
    {"commas", 1, 1, withCommas},

    {"item", 2, 3, item},
    {"count", 1, 2, [](const Call& c) -> Value { return static_cast<double>(listItems(c.text(0), c.text(1)).size()); }},
    {"row", 2, 3, requireRow},
    {"find", 2, 3, findRow},
    {"rows", 1, 1, [](const Call& c) -> Value { return double(c.scope.table(c.text(0), c.where).rows.size()); }},
};
} // namespace

Value callFunction(std::string_view name, std::span<const Value> arguments, const Scope& scope, const Location& where)
{
    const Function* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        fail(where, "there is no function {}", name);
    if (arguments.size() < function->leastArguments || arguments.size() > function->mostArguments)
        fail(where, "{} cannot take {} arguments", name, arguments.size());
    return function->run({arguments, scope, where});
}

std::vector<std::string> listItems(std::string_view list, std::string_view separators)
{
    if (!separators.empty())
        return split(list, separators);
    // One comma anywhere settles it: `red green,blue` has two items, and the space does not divide
    // the first.
    return list.find(',') == list.npos ? split(list) : split(list, ",");
}

} // namespace pack
