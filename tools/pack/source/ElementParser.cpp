/*
 * Parses XML into a tree of elements through libxml2's SAX events. TreeBuilder keeps a stack of
 * the elements still open: a start tag pushes one, text is added to the topmost, and an end tag
 * pops it, trims its text and hands it to its parent. The callbacks note an error in the builder,
 * and parse() throws it once the parser has been freed.
 */
#include "tools/pack/base/Text.h"
#include "tools/pack/source/Element.h"

#include <libxml/parser.h>

namespace pack {
namespace {
std::string toString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// Builds the elements from libxml2's events. No entity is ever declared to it, so none can be expanded or fetched.
struct TreeBuilder {
    const std::string& file;
    xmlParserCtxt* parser = nullptr;
    // Begins with a nameless element for the document itself, so that the root has a parent to go
    // to as well.
    std::vector<Element> open{1};
    std::optional<SourceError> error;

    static TreeBuilder& of(void* self) { return *static_cast<TreeBuilder*>(self); }

    /// The parser stands at the end of the start tag, which may be some lines below its beginning.
    int startTagLine() const
    {
        int line = parser->input->line;
        for (const xmlChar* c = parser->input->cur; c > parser->input->base && *--c != '<';)
            line -= *c == '\n';
        return line;
    }

    static void onStart(void* self, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                        int attributeCount, int, const xmlChar** attributes)
    {
        constexpr int kFieldsPerAttribute = 5; // name, prefix, namespace, start and end of the value
        TreeBuilder& builder = of(self);
        Element element{.name = toString(name),
                        .textLine = builder.parser->input->line,
                        .where = {builder.file, builder.startTagLine()}};
        // The values are not null-terminated: the fourth and fifth fields mark where each begins
        // and ends.
        for (int i = 0; i < attributeCount; ++i, attributes += kFieldsPerAttribute)
            element.attributes.push_back({toString(attributes[0]), std::string(attributes[3], attributes[4])});
        builder.open.push_back(std::move(element));
    }

    static void onEnd(void* self, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        std::vector<Element>& open = of(self).open;
        Element element = std::move(open.back());
        open.pop_back();
        if (const std::string_view text = trim(element.text); text.empty()) {
            element.text.clear();
        } else {
            element.textLine += static_cast<int>(std::count(element.text.c_str(), text.data(), '\n'));
            // Copied first, because the view points into the very string that is replaced.
            element.text = std::string(text);
        }
        open.back().children.push_back(std::move(element));
    }

    static void onText(void* self, const xmlChar* text, int length)
    {
        of(self).open.back().text.append(text, text + length);
    }

    static void onError(void* self, xmlError* error)
    {
        TreeBuilder& builder = of(self);
        // Keeps the first error, as later ones often just follow from it, and passes over
        // warnings.
        if (!builder.error && error->level >= XML_ERR_ERROR)
            builder.error.emplace(Location{builder.file, error->line}, trim(error->message));
    }

    static void onDoctype(void* self, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        TreeBuilder& builder = of(self);
        builder.error.emplace(Location{builder.file, builder.parser->input->line}, "a source may have no DOCTYPE");
        xmlStopParser(builder.parser);
    }
};
} // namespace

Element Element::parse(std::string_view xml, const std::string& file)
{
    // A static local is initialised once even when several threads parse their first document
    // together.
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);

    xmlSAXHandler events{};
    // Without this mark libxml2 would ignore the namespace-aware callbacks and the structured
    // error handler set below.
    events.initialized = XML_SAX2_MAGIC;
    events.startElementNs = TreeBuilder::onStart;
    events.endElementNs = TreeBuilder::onEnd;
    // Whitespace and CDATA count as text like any other; onEnd() trims the ends.
    events.characters = events.ignorableWhitespace = events.cdataBlock = TreeBuilder::onText;
    events.internalSubset = TreeBuilder::onDoctype;
    events.serror = TreeBuilder::onError;

    TreeBuilder builder{file};
    builder.parser = xmlCreatePushParserCtxt(&events, &builder, nullptr, 0, file.c_str());
    xmlCtxtUseOptions(builder.parser, XML_PARSE_NONET | XML_PARSE_NOENT);
    xmlParseChunk(builder.parser, xml.data(), static_cast<int>(xml.size()), true);
    xmlFreeParserCtxt(builder.parser);

    if (builder.error)
        throw *builder.error;
    if (builder.open.front().children.empty())
        fail({file}, "the document is empty");
    return std::move(builder.open.front().children.front());
}

} // namespace pack
