/*
 * Turns the shorthands for gradients and effects into SVG definitions and answers the ids that
 * refer to them. `paint` and `takeEffects` build the content, and `add` stores it, so equal
 * shorthands in one document share one definition. A filter is a chain in which each step reads
 * and replaces a result named "art"; the order of the steps is fixed in `takeEffects`, not by the
 * order of the attributes.
 */
#include "tools/pack/art/Definitions.h"

#include "tools/pack/base/Text.h"

namespace pack {
namespace {
/// "#fff #fe0@0.3 #f80": stops without a place are spread evenly.
std::string gradientStops(std::string_view list, const Location& where)
{
    const std::vector<std::string> stops = split(list, " ,");
    // The even spread below divides by the number of stops less one, so this check also keeps that
    // from being zero.
    if (stops.size() < 2)
        fail(where, "a gradient needs two colours, not \"{}\"", list);
    std::string xml;
    for (size_t i = 0; i < stops.size(); ++i) {
        const size_t at = stops[i].find('@');
        const auto colour = Colour::parse(stops[i].substr(0, at));
        const auto place =
            at == std::string::npos ? double(i) / double(stops.size() - 1) : parseNumber(stops[i].substr(at + 1));
        if (!colour || !place)
            fail(where, "\"{}\" is not a colour or colour@place", stops[i]);
        xml += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", *place, colour->text());
    }
    return xml;
}

/// The numbers and the colour of an effect attribute, in any order: "3 #4a2410".
struct Effect {
    std::vector<double> numbers;
    std::optional<Colour> colour;

    // The meaning of each position and its default are up to the caller, so "yes" alone gives an
    // effect with all its defaults.
    double number(size_t index, double fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
    std::string flood(std::string_view fallback) const
    {
        return fmt::format(R"(<feFlood flood-color="{}"/>)", colour ? colour->text() : fallback);
    }
};

std::optional<Effect> takeEffect(Element& element, std::string_view name)
{
    const std::string value = element.get(name, "");
    // Removed even when the effect is switched off, because whatever stays on the element is
    // written into the SVG or refused as an unknown attribute.
    element.remove(name);
    if (!isTrue(value))
        return std::nullopt;
    Effect effect;
    for (const std::string& word : split(value)) {
        if (const auto number = parseNumber(word))
            effect.numbers.push_back(*number);
        else if (const auto colour = Colour::parse(word))
            effect.colour = colour;
        else if (word != "yes")
            fail(element.where, "{} takes numbers and a colour, not \"{}\"", name, word);
    }
    return effect;
}

/// Each step reads the result called "art" and leaves its own under that name.
std::string underlay(const std::string& shape, const std::string& flood)
{
    // The composite takes the flood just before it as its input and cuts it to "shape". The first
    // merge node, having no input named, takes that cut-out and so puts it beneath the art.
    return shape + flood +
           R"(<feComposite operator="in" in2="shape"/>)"
           R"(<feMerge result="art"><feMergeNode/><feMergeNode in="art"/></feMerge>)";
}

/// The silhouette blurred and then hardened again, which grows it with round corners.
std::string spread(double deviation, double hardness, double cutOff)
{
    // Alpha becomes hardness * alpha - cutOff. With the halo's 18 and 0.5, it rises from nothing
    // at about 0.03 to full at about 0.08, a nearly hard edge; the glow's 2 and 0 only double it
    // and leave it soft.
    return fmt::format(R"(<feGaussianBlur in="art" stdDeviation="{}"/><feComponentTransfer result="shape">)"
                       R"(<feFuncA type="linear" slope="{}" intercept="{}"/></feComponentTransfer>)",
                       deviation, hardness, -cutOff);
}
} // namespace

// `rest` holds the remaining attributes, the bracket that closes the opening tag, and the content.
std::string Definitions::add(std::string_view element, const std::string& rest)
{
    // Ids count up from "_0", as entries are never removed. The leading underscore matters:
    // `prefixIds` in Drawing.cpp uses it to leave these ids alone.
    const auto [entry, isNew] = m_ids.try_emplace(std::string(element) + rest, fmt::format("_{}", m_ids.size()));
    if (isNew)
        m_xml += fmt::format(R"(<{0} id="{1}" {2}</{0}>)", element, entry->second, rest);
    return entry->second;
}

std::string Definitions::paint(const std::string& value, const Location& where, std::optional<Span> span)
{
    const size_t open = value.find('(');
    const std::string kind = value.substr(0, open);
    // Plain colours, references and rgb or rgba values go through unchanged; any other name with
    // brackets must be a known gradient.
    if (open == value.npos || !value.ends_with(')') || kind == "url" || kind.starts_with("rgb"))
        return value;

    // Stays empty for "across" and "radial", whose SVG defaults already run from left to right and
    // from the centre outwards. A span affects only "down", where it fixes the ends in user
    // coordinates instead of the shape's box.
    std::string shape;
    if (kind == "down" && span)
        shape = fmt::format(R"(gradientUnits="userSpaceOnUse" x2="0" y1="{}" y2="{}")", span->top, span->bottom);
    else if (kind == "down")
        shape = R"(x2="0" y2="1")";
    else if (kind != "across" && kind != "radial")
        fail(where, "there is no {} gradient (there are down, across and radial)", kind);
    // Takes what is between the brackets: "down(#fff,#000)" has 15 characters with the bracket at
    // 4, so 9 are left.
    const std::string stops = gradientStops(value.substr(open + 1, value.size() - open - 2), where);
    return fmt::format("url(#{})", add(kind == "radial" ? "radialGradient" : "linearGradient", shape + '>' + stops));
}

std::optional<std::string> Definitions::takeEffects(Element& element)
{
    // Recolouring and blurring come first, so they do not touch the colours of the halo, glow and
    // shadow. Each of those goes beneath all that came before, so the shadow is also cast by the
    // halo and the glow.
    std::string steps;
    for (const auto& [name, type] : {std::pair{"hue", "hueRotate"}, {"saturate", "saturate"}}) {
        if (element.has(name)) {
            steps += fmt::format(R"(<feColorMatrix in="art" type="{}" values="{}" result="art"/>)", type,
                                 element.number(name));
        }
        element.remove(name);
    }
    // "atop" keeps the art's own alpha, so the tint colours only what is drawn; an opaque colour
    // replaces the art's colours entirely.
    if (const auto tint = takeEffect(element, "tint"))
        steps += tint->flood("white") + R"(<feComposite operator="atop" in2="art" result="art"/>)";
    if (const auto blur = takeEffect(element, "blur"))
        steps += fmt::format(R"(<feGaussianBlur in="art" stdDeviation="{}" result="art"/>)", blur->number(0, 2));
    if (const auto halo = takeEffect(element, "halo"))
        steps += underlay(spread(halo->number(0, 3) * 0.65, 18, 0.5), halo->flood("white"));
    if (const auto glow = takeEffect(element, "glow"))
        steps += underlay(spread(glow->number(0, 6), 2, 0), glow->flood("#ffe66b"));
    if (const auto shadow = takeEffect(element, "shadow")) {
        // The first number is the distance downwards and the second the blur, so "4 1" drops by 4
        // and blurs by 1.
        const std::string shape =
            fmt::format(R"(<feGaussianBlur in="art" stdDeviation="{}"/><feOffset dy="{}" result="shape"/>)",
                        shadow->number(1, 1.5), shadow->number(0, 2.5));
        steps += underlay(shape, shadow->flood("#00000059"));
    }
    if (steps.empty())
        return std::nullopt;
    // The region reaches 75% beyond each side (75 + 100 + 75 = 250), as blurs and offsets would be
    // cut off at its edge. The first `feOffset` moves nothing and only names the source "art" for
    // the steps that follow.
    return add("filter", R"(x="-75%" y="-75%" width="250%" height="250%" color-interpolation-filters="sRGB">)"
                         R"(<feOffset result="art"/>)" +
                             steps);
}

} // namespace pack
