/*
 * Wraps a libxml2 tree in light elements that hold just a node pointer. `parseXml` builds the tree
 * and the document owns it, so elements and the texts they give must not outlive that document. An
 * element with no node is a valid empty one: its name and text are empty, it has no children, and
 * its attributes give their fallbacks.
 */
#include "engine/resources/Xml.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"

#include <libxml/parser.h>

#include <deque>
#include <string>

namespace engine {

namespace {

/// Texts that had to be joined from pieces, kept with their document (behind its `_private`) for the views of them.
using JoinedTexts = std::deque<std::string>;

const char* charsOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Compares without measuring the name first. For the name `id` and the wanted `idx`, the `x` meets
// the terminator and the loop stops; for the name `idx` and the wanted `id`, the last test fails.
bool isNamed(const xmlChar* name, std::string_view wanted)
{
    const char* chars = charsOf(name);
    for (const char letter : wanted) {
        if (*chars++ != letter)
            return false;
    }
    return *chars == '\0';
}

// Gives `node` itself if it is an element, otherwise the next sibling that is one, or null. Text
// and comments between elements are passed over this way.
const xmlNode* elementFrom(const xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

/// The text nodes from `first` on, joined. Most have one, which is given where it lies.
std::string_view textFrom(const xmlNode* first, xmlDoc* document)
{
    const xmlNode* only = nullptr;
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type != XML_TEXT_NODE)
            continue;
        // A second text node means that something split the text, such as a comment or a child
        // element: `a<b>x</b>c` gives `ac`, without the child's own text. Joining starts over from
        // the first piece.
        if (only) {
            std::string text;
            for (const xmlNode* piece = only; piece; piece = piece->next) {
                if (piece->type == XML_TEXT_NODE)
                    text += charsOf(piece->content);
            }
            // Made on first need, since few documents have split texts. A deque leaves its strings
            // in place as it grows, so views given out earlier stay good; a vector would move
            // them.
            if (!document->_private)
                document->_private = new JoinedTexts;
            return static_cast<JoinedTexts*>(document->_private)->emplace_back(std::move(text));
        }
        only = node;
    }
    return only ? charsOf(only->content) : "";
}

const xmlAttr* attributeOf(const xmlNode* node, std::string_view name)
{
    // A null node has no attributes, which spares the callers a test of their own.
    for (const xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
        if (isNamed(attribute->name, name))
            return attribute;
    }
    return nullptr;
}

} // namespace

XmlElement::Children::iterator& XmlElement::Children::iterator::operator++()
{
    // Must not be called at the end, where the node is null.
    m_node = elementFrom(m_node->next);
    return *this;
}

XmlElement::Children::iterator XmlElement::Children::begin() const
{
    iterator first;
    first.m_node = m_parent ? elementFrom(m_parent->children) : nullptr;
    return first;
}

std::string_view XmlElement::name() const { return m_node ? charsOf(m_node->name) : ""; }

std::string_view XmlElement::text() const { return m_node ? textFrom(m_node->children, m_node->doc) : ""; }

bool XmlElement::has(std::string_view attribute) const { return attributeOf(m_node, attribute) != nullptr; }

std::string_view XmlElement::get(std::string_view attribute, std::string_view fallback) const
{
    const xmlAttr* found = attributeOf(m_node, attribute);
    // The fallback is for a missing attribute alone; one that is present but empty gives the empty
    // text. Once an attribute is found, `m_node` cannot be null.
    return found ? textFrom(found->children, m_node->doc) : fallback;
}

int XmlElement::getInt(std::string_view attribute, int fallback) const
{
    const xmlAttr* found = attributeOf(m_node, attribute);
    // As in `get`, the fallback does not cover a value that is there but is not a number;
    // `parseInt` decides what that gives.
    return found ? parseInt(textFrom(found->children, m_node->doc)) : fallback;
}

float XmlElement::getFloat(std::string_view attribute, float fallback) const
{
    const xmlAttr* found = attributeOf(m_node, attribute);
    return found ? static_cast<float>(parseDouble(textFrom(found->children, m_node->doc))) : fallback;
}

XmlElement::Children XmlElement::children() const
{
    Children children;
    children.m_parent = m_node;
    return children;
}

XmlElement XmlElement::child(std::string_view childName) const
{
    for (const XmlElement element : children()) {
        if (element.name() == childName)
            return element;
    }
    // The empty element, so lookups can be chained without a test after each step.
    return {};
}

// The joined texts go first, because their pointer lies in the document and libxml2 does not free
// `_private` itself. With no joined texts it is null, and the delete does nothing.
void XmlDocument::Free::operator()(xmlDoc* document) const
{
    delete static_cast<JoinedTexts*>(document->_private);
    xmlFreeDoc(document);
}

XmlElement XmlDocument::root() const { return XmlElement(xmlDocGetRootElement(m_document.get())); }

std::optional<XmlDocument> parseXml(std::string_view text, std::string_view source)
{
    // `XML_PARSE_NOCDATA` matters to `textFrom`, which sees text nodes alone: it turns CDATA
    // sections into such nodes. `XML_PARSE_NONET` keeps the parser off the network, and the last
    // two silence libxml2, as the failure is reported below.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_COMPACT |
                             XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kOptions));
    if (document.m_document && document.root())
        return document;
    diagnostics::reportBadResource(source, "not well-formed XML");
    return std::nullopt;
}

std::optional<XmlDocument> readXml(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    // The tree keeps its own copy of what it needs, so the bytes may go on return. A file that
    // could not be read was already reported by `read`.
    return text ? parseXml(*text, file) : std::nullopt;
}

} // namespace engine
