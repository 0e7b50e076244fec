/*
 * Compiles scene elements into ".ccbi" files, one packer job per source file. compileScenes gives
 * each scene a SceneBuilder of its own, whose buildNode walks the tree: it checks the kind,
 * rewrites shorthands, converts the attributes by their schema type, then has placeChildren
 * position the children and recurses into them. The sheets that pictures need are gathered in
 * m_sheets along the way, so writeScene can run only once the whole tree is built.
 */
#include "tools/pack/scenes/SceneCompiler.h"

#include "tools/pack/art/Pictures.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"
#include "tools/pack/scenes/Layout.h"
#include "tools/pack/scenes/SceneWriter.h"
#include "tools/pack/scenes/Schema.h"

namespace pack {
namespace {
using Numbers = SceneNode::Numbers;

// Never returns an empty list, which matters because the writer uses an empty list to announce a
// text.
Numbers readPair(const Element& node, std::string_view attribute)
{
    Numbers numbers = node.numbers(attribute);
    if (numbers.empty() || numbers.size() > 2)
        fail(node.where, "{} takes one number or two", attribute);
    return numbers;
}

// Words may come in either order, and an axis that is not named stays in the middle: "top left"
// gives {0, 1}, "top" gives {0.5, 1}. The first unknown word makes the whole attribute be read as
// numbers instead.
Numbers readAnchor(const Element& node)
{
    Numbers anchor{0.5, 0.5};
    for (const std::string& word : split(node.get("anchor"), " -")) {
        if (word == "left" || word == "right")
            anchor[0] = word == "right";
        else if (word == "bottom" || word == "top")
            anchor[1] = word == "top";
        else if (word != "centre")
            return readPair(node, "anchor");
    }
    return anchor;
}

// The stored value is the word's position in the schema's list: among "left centre right", "right"
// is 2. Reordering that list changes what existing sources compile to.
double readChoice(const Element& node, const SceneAttribute& attribute)
{
    const std::vector<std::string> words = split(attribute.choices);
    const auto found = std::ranges::find(words, node.get(attribute.name));
    if (found == words.end())
        fail(node.where, "{} is one of: {}", attribute.name, attribute.choices);
    return static_cast<double>(found - words.begin());
}

// Rounds to a whole step, so 0.5 becomes 127.5 and is stored as 128.
double readOpacity(const Element& node)
{
    const double opacity = node.number("opacity");
    if (opacity < 0 || opacity > 1)
        fail(node.where, "opacity runs from 0 to 1");
    return std::round(opacity * 255);
}

/// The source's own line breaks and indentation count as one blank; "|" breaks the line.
std::string toLabelText(std::string_view source)
{
    std::vector<std::string> lines(1);
    for (const char character : source) {
        if (character == '|')
            lines.emplace_back();
        else
            lines.back() += character;
    }
    for (std::string& line : lines)
        line = fmt::format("{}", fmt::join(split(line), " "));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

/// Compiles one `<scene>`.
class SceneBuilder {
public:
    explicit SceneBuilder(Job& job) : m_job(job) {}

    // Takes the scene by value because it is rewritten into a plain layer. Sheets listed on the
    // scene come first in the file, followed by those its pictures bring in. "sheets" has to go
    // because no node kind takes it, and "name" because it names the file and would otherwise
    // become a property of the root.
    std::string build(Element scene)
    {
        for (const std::string& sheet : split(scene.get("sheets", ""), " ,")) {
            requireSheet(m_job, sheet, scene.where);
            useSheet(sheet);
        }
        scene.remove("sheets");
        scene.remove("name");
        scene.name = "layer";
        const SceneNode root = buildNode(std::move(scene));
        return writeScene(m_sheets, root);
    }

private:
    // The sheet applies to this element only; children are looked up with their own.
    SceneNode buildNode(Element element)
    {
        requireNodeKind(element);
        const std::string sheet = element.get("sheet", "");
        element.remove("sheet");
        simplify(element, sheet);

        // Read after simplify, which may have changed the name.
        SceneNode node{.kind = element.name};
        for (const Element::Attribute& attribute : element.attributes)
            node.properties[attribute.name] = readValue(element, findAttribute(element, attribute.name), sheet);
        for (Element& child : placeChildren(element))
            node.children.push_back(buildNode(std::move(child)));
        return node;
    }

    /// Turns the source's shorthands into plain attributes.
    void simplify(Element& node, const std::string& sheet)
    {
        // Text between the tags becomes a "text" attribute, so findAttribute rejects it on kinds
        // that take none.
        if (!node.text.empty())
            node.set("text", toLabelText(node.text));
        if (isLayer(node)) {
            node.set("width", node.get("width", "100%"));
            node.set("height", node.get("height", "100%"));
        }
        // What lies on a shade should not be as faint as the shade.
        if (node.name == "colour-layer")
            node.set("cascade", node.get("cascade", "no"));
        if (node.name == "menu-item") {
            // The switch only selects the kind. It is removed in both cases, as neither kind has
            // such an attribute.
            if (node.flag("control"))
                node.name = "control-button";
            node.remove("control");
        }
        // Scales the picture so that its longer side has the given size: 200 by 100 with size 50
        // gives a scale of 0.25, replacing any scale that was set. A label keeps its size as an
        // attribute of its own.
        if (node.name != "label" && node.has("size")) {
            const PictureInfo& picture = requirePicture(m_job, node.get("picture"), node.where, sheet);
            node.set("scale", formatNumber(node.number("size") / std::max(picture.width, picture.height)));
            node.remove("size");
        }
    }

    // Text, pictures and fonts stay strings and reach the final return; the other types become a
    // list of at least one number.
    std::variant<std::string, Numbers> readValue(const Element& node, const SceneAttribute& attribute,
                                                 const std::string& sheet)
    {
        using Type = SceneAttribute::Type;
        const std::string_view name = attribute.name;
        const std::string& text = node.get(name);
        switch (attribute.type) {
        case Type::Text: break;
        // Besides checking the picture, this records the sheet it lives in.
        case Type::Picture: useSheet(requirePicture(m_job, text, node.where, sheet).sheet); break;
        case Type::Font:
            // These two words are stored as they are, without asking for a font.
            if (text != "title" && text != "body")
                requireFont(m_job, text, node.where);
            break;
        case Type::Flag: return Numbers{node.flag(name) ? 1.0 : 0.0};
        case Type::Integer: return Numbers{static_cast<double>(node.integer(name))};
        case Type::Number: return Numbers{node.number(name)};
        case Type::Pair: return readPair(node, name);
        case Type::Length: {
            const SceneLength length = SceneLength::of(node, name, {});
            return Numbers{length.share, length.points};
        }
        case Type::Anchor: return readAnchor(node);
        case Type::Colour: {
            const Colour colour = node.colour(name, {});
            // Red 255, green 128 and blue 0 give 0xFF8000.
            return Numbers{static_cast<double>(colour.red << 16 | colour.green << 8 | colour.blue)};
        }
        case Type::Opacity: return Numbers{readOpacity(node)};
        case Type::Choice: return Numbers{readChoice(node, attribute)};
        }
        return text;
    }

    // Keeps the order of first use and skips duplicates, as well as the empty name.
    void useSheet(const std::string& sheet)
    {
        if (!sheet.empty() && std::ranges::count(m_sheets, sheet) == 0)
            m_sheets.push_back(sheet);
    }

    Job& m_job;
    std::vector<std::string> m_sheets;
};

void compileScenes(const std::string& path, Job& job)
{
    // A new builder for each scene keeps the sheets of one out of the next.
    const auto compile = [&](const Element& scene, const std::string& name) {
        if (scene.name != "scene")
            fail(scene.where, "expected <scene>, not <{}>", scene.name);
        job.write("ccb/" + name + ".ccbi", SceneBuilder(job).build(scene));
    };
    const Element& root = job.source(path);
    // A file with a single scene may leave out the name and then takes that of the file:
    // "shop.xml" becomes "ccb/shop.ccbi".
    if (root.name != "scenes")
        return compile(root, root.get("name", std::filesystem::path(path).stem().string()));
    for (const Element& scene : root.children)
        compile(scene, scene.get("name"));
}
} // namespace

void addSceneJobs(Packer& packer)
{
    // The path is captured by value, so the job does not depend on the loop variable when it runs.
    for (const std::string& path : packer.content().sources("scenes"))
        packer.add(path, [path](Job& job) { compileScenes(path, job); });
}

} // namespace pack
