/*
 * Expands small pieces of source and compares the resulting XML, or the error, with the expected
 * text. expand() puts the piece into a root element in art/a.xml, loads it through Content and
 * takes the root off again. Libraries and tables that a piece uses are written to the fixture's
 * content beforehand.
 */
#include "tests/pack/PackFixture.h"

namespace pack {
namespace {
using testing::HasSubstr;

class Templates : public PackFixture {
protected:
    /// What the elements expand to, or the error.
    std::string expand(std::string_view body) const
    {
        write("art/a.xml", fmt::format("<r>{}</r>", body));
        try {
            const std::string xml = Content(m_options.content).source("art/a.xml").toXml();
            // Cuts "<r>" and "</r>", 3 + 4 = 7 characters. This relies on toXml writing both tags
            // even for an empty element.
            return xml.substr(3, xml.size() - 7);
        } catch (const SourceError& error) {
            return error.what();
        }
    }
};

TEST_F(Templates, ExpressionsAreWorkedOut)
{
    write("data/crops.csv", "id,name,costs\n7,\"Corn, sweet\",3;4;5\n");
    // The untaken side of "and" and "?" is not worked out, so 1 / 0 and missing.cell raise no
    // error. Angles are in degrees, sin(90) * 4 = 4, and items count from 0, so item 1 of "3;4;5"
    // is 4. A doubled brace stands for a plain one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{1 + 2 * 3 - -4}", "11"},
        {"{10 - 4 - 3} {(1 + 2) / 9} {7 % 4}", "3 0.3333 3"},
        {"{2 lt 10 and not 3 == '3.0' ? 'a' : 'b'}", "b"},
        {"{0 and 1 / 0}{1 ? 5 : missing.cell}{'' or 'x'}", "05x"},
        {"{max(1, sin(90) * 4, 2)} {pad(7, 3)} {commas(-1234567)}", "4 007 -1,234,567"},
        {"{darken(#fff, 0.5)} {mix(#000, #ff0000, 0.2)} {alpha('white', 0)}", "#808080 #330000 #ffffff00"},
        {"{random(1) == random(1)}{random(1) == random(2)}{floor(random('x', 5, 6))}", "105"},
        {"{row('data/crops.csv', 7).name} {item(row('data/crops.csv', 'id', 7)[2], 1, ';')}", "Corn, sweet 4"},
        {"{item('{-1,500}', 1, '{,}')}", "500"},
        {"{find('data/crops.csv', 8) ? 'y' : 'n'} {{1}}", "n {1}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected) << text;
}

TEST_F(Templates, LoopsAndBranches)
{
    // A loop starts at 1 unless told otherwise and includes its end: to="3" passes 1, 2 and 3, and
    // to="0" makes no pass. The index counts from 0 over the rows that "where" lets through, so
    // row b gets 0. An attribute whose value is none is left out.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<for each="i" from="0" to="0.3" step="0.1">{i}</for>)", "0 0.1 0.2 0.3"},
        {R"(<for each="i" to="0">{i}</for>)", ""},
        {R"(<for each="k words" in="a b c, d e" index="i">{i}{k}:{words}</for>)", "0a:b c 1d:e"},
        {"<for each='t' table='t' where='t.n > 1' index='i'>{i}{t.k}</for><table is='t'>k,n\na,1\nb,2</table>", "0b"},
        {R"(<for each="i" to="3"><if test="i == 1">a</if><else test="i == 2">b</else><else>c</else></for>)", "a b c"},
        {R"(<let a="2" b="{a * 2}"/><x if="b > 3" v="{b}" w="{none}"/><y if="a > 3"/>)", R"(<x v="4"></x>)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected) << text;
}

TEST_F(Templates, ALibraryTemplateSeesItsOwnScopeAndItsSlotsSeeTheCallers)
{
    write("common/palette.xml", R"(<library><let ink="brown"/></library>)");
    // The box inside the template is a plain element, not the template again. "?" marks a
    // parameter the caller must give, h falls back to half of w, and forward lets the caller's z
    // replace the 0.
    write("art/kit/box.xml", R"(<library><template is="box" w="?" h="{w / 2}">
        <box size="{w} {h}" ink="{ink}" z="0" forward="yes"><slot half="{h}"/><slot name="foot"><plain/></slot></box>
        </template></library>)");
    // The template takes ink from its library, brown, while the slot's content keeps the caller's
    // red and w = 1 and gains half = 8 / 2 = 4 from the slot. The unfilled foot falls back to
    // <plain/>.
    EXPECT_EQ(expand(R"(<let ink="red" w="1"/><box w="8" z="3"><a v="{ink} {w} {half}"/></box>)"),
              R"(<box size="8 4" ink="brown" z="3"><a v="red 1 4"></a><plain></plain></box>)");
    EXPECT_EQ(expand(R"(<box w="2"><b slot="foot" t="&amp;"/></box>)"),
              R"(<box size="2 1" ink="brown" z="0"><b t="&amp;"></b></box>)");
}

TEST_F(Templates, FaultsNameTheirFileAndLine)
{
    write("art/lib.xml", "<library>\n<template is='t' n='?'>\n<x\nv='{6 / n}'/></template></library>");
    // A fault inside a template names the template's line and then the place that used it; a
    // missing or unknown parameter is blamed on the caller alone.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n<t n='0'/>", "art/lib.xml:3: division by zero in \"6 / n\"\n    used from art/a.xml:2"},
        {"\n<t/>", "art/a.xml:2: <t> needs n"},
        {"<t n='1' m='2'/>", "art/a.xml:1: <t> takes no m"},
        {"<t n='1'><lost/></t>", "has no slot"},
        {"\n\n<x v='{nope}'/>", "art/a.xml:3: there is no variable nope"},
        {"<x v='{1 2}'/>", "expected an operator"},
        {"\n<x>\n</y>", "art/a.xml:3: "},
        {"<table is='t'>\na\n1,2</table>", "art/a.xml:3: 2 cells for 1 columns"},
        {"<for each='i' to='2' step='0'/>", "too long"},
        {"<template is='a'><b/></template><template is='b'><a/></template><a/>", "without end"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(expand(text), HasSubstr(std::string(expected))) << text;

    // An entity that would pull in another file ends in a SourceError, as other faults do.
    EXPECT_THROW(Element::parse("<!DOCTYPE r [<!ENTITY e SYSTEM '/etc/hostname'>]><r>&e;</r>", "a.xml"), SourceError);
}
} // namespace
} // namespace pack
