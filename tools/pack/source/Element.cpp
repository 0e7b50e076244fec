/*
 * Reads an element's attributes as text, numbers, flags and colours, changes them, and writes the
 * element back as XML. The readers rest on find(), which tells an absent attribute from an empty
 * one, and their failures carry the element's place in the source. A fallback stands in for an
 * absent attribute, not for a malformed one.
 */
#include "tools/pack/source/Element.h"

#include "tools/pack/base/Text.h"

namespace pack {
namespace {
double toNumber(const Element& element, std::string_view attribute, std::string_view text)
{
    const auto number = parseNumber(text);
    if (!number)
        fail(element.where, "{} of <{}> must be a number, not \"{}\"", attribute, element.name, text);
    return *number;
}

// The text goes before all children, wherever it stood among them, and no line breaks or
// indentation are added. Sources that differ only in layout between their tags thus give the same
// XML, which suits its use as a cache recipe.
void appendXml(std::string& xml, const Element& element)
{
    xml += '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        xml += ' ' + name + "=\"" + escapeXml(value) + '"';
    xml += '>' + escapeXml(element.text);
    for (const Element& child : element.children)
        appendXml(xml, child);
    xml += "</" + element.name + '>';
}
} // namespace

// The pointer leads into the attribute list, so set() and remove() can leave it dangling.
const std::string* Element::find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Element::get(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (!value)
        fail(where, "<{}> needs {}", name, attribute);
    return *value;
}

// Returns a copy, unlike the reader without a fallback, because the fallback may not outlive the
// call.
std::string Element::get(std::string_view attribute, std::string_view fallback) const
{
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

double Element::number(std::string_view attribute) const { return toNumber(*this, attribute, get(attribute)); }

double Element::number(std::string_view attribute, double fallback) const
{
    return has(attribute) ? number(attribute) : fallback;
}

int Element::integer(std::string_view attribute) const
{
    const double value = number(attribute);
    // Tested before the cast, since converting a double outside int's range is undefined. 2.5 and
    // NaN fail the first comparison, 1e10 and infinity the range.
    if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        fail(where, "{} of <{}> must be a whole number, not \"{}\"", attribute, name, get(attribute));
    return static_cast<int>(value);
}

int Element::integer(std::string_view attribute, int fallback) const
{
    return has(attribute) ? integer(attribute) : fallback;
}

std::vector<double> Element::numbers(std::string_view attribute) const
{
    std::vector<double> values;
    for (const std::string& piece : split(get(attribute, ""), " ,\n"))
        values.push_back(toNumber(*this, attribute, piece));
    return values;
}

bool Element::flag(std::string_view attribute, bool fallback) const
{
    const std::string* value = find(attribute);
    if (!value)
        return fallback;
    // Of the values that isTrue() accepts only these three pass, so a misspelt word does not
    // quietly count as yes.
    if (isTrue(*value) && *value != "yes" && *value != "true" && *value != "1")
        fail(where, "{} of <{}> must be yes or no, not \"{}\"", attribute, name, *value);
    return isTrue(*value);
}

Colour Element::colour(std::string_view attribute, Colour fallback) const
{
    const std::string* value = find(attribute);
    const auto colour = value ? Colour::parse(*value) : fallback;
    // Without the attribute the fallback fills `colour`, so `value` is not null where the message
    // uses it.
    if (!colour)
        fail(where, "{} of <{}> must be a colour, not \"{}\"", attribute, name, *value);
    return *colour;
}

void Element::set(std::string_view attribute, std::string value)
{
    // An existing attribute keeps its position and a new one goes last, so the order that toXml()
    // writes stays stable.
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        found->value = std::move(value);
}

void Element::remove(std::string_view attribute)
{
    std::erase_if(attributes, [&](const Attribute& each) { return each.name == attribute; });
}

// Looks at the element's own attributes, not at its children.
void Element::allowOnly(std::initializer_list<std::string_view> known) const
{
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) == known.end())
            fail(where, "<{}> takes no {} (it takes {})", name, attribute.name, fmt::join(known, ", "));
    }
}

std::string Element::toXml() const
{
    std::string xml;
    appendXml(xml, *this);
    return xml;
}

} // namespace pack
