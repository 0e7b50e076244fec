/*
 * Turns the text of an XML document into flat arrays of nodes and attributes, and answers lookups
 * on them. `parse` moves the text into heap-held data and runs a reader over it; the tree is
 * handed out when the reader reaches the end with its root closed. The reader first checks the
 * characters of the whole text, then goes by what follows each '<', with a stack of the elements
 * still open. Text gathers on the top of that stack and reaches its node at the end tag. Nodes
 * refer to each other by index, while names, values and texts are views, so the text must stay
 * unchanged once reading begins.
 */
#include "engine/resources/XmlTree.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/Files.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace engine {

namespace {

/// As deep as the animations' parser goes.
constexpr size_t kMostDepth = 256;

bool isBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; }

/// For each byte, whether a name may start with it (1) or go on with it (2).
constexpr std::array<uint8_t, 256> kNameBytes = [] {
    std::array<uint8_t, 256> bytes{};
    for (int code = 0; code < 256; ++code) {
        // Bytes from 0x80 up are parts of longer UTF-8 sequences. They pass as name letters
        // whatever character they form, so names can be scanned byte by byte without decoding.
        const bool starts =
            (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_' || code == ':' || code >= 0x80;
        const bool goesOn = starts || (code >= '0' && code <= '9') || code == '-' || code == '.';
        // A byte that may start a name gets both bits: 'a' gives 3, '7' gives 2 and '=' gives 0.
        bytes[code] = (starts ? 1 : 0) | (goesOn ? 2 : 0);
    }
    return bytes;
}();

// The cast matters where `char` is signed: a byte such as 0xC3 would otherwise become a negative
// index.
bool isNameStart(char letter) { return kNameBytes[static_cast<unsigned char>(letter)] & 1; }
bool isNameLetter(char letter) { return kNameBytes[static_cast<unsigned char>(letter)] & 2; }

// Holds for characters read from the text and for those written as numeric references alike. NUL
// and the surrogates 0xD800 to 0xDFFF are outside the ranges.
bool isXmlCharacter(char32_t code)
{
    return code == '\t' || code == '\n' || code == '\r' || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// Whether the text is UTF-8 of characters that XML allows.
bool isXmlText(std::string_view text)
{
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighBits = 0x8080808080808080;
    for (size_t i = 0; i < text.size();) {
        // Eight letters at a time while none is below ' ' or above 127.
        uint64_t word = 0;
        // Subtracting 0x20 from each byte sets the high bit of one below it: 0x1F becomes 0xFF,
        // while 'A' (0x41) becomes 0x21. The word itself is or-ed in for bytes such as 0x9F, whose
        // difference 0x7F would look harmless. A borrow can flag a good neighbour too, which
        // merely sends the word to the slower path below. `memcpy` reads the word at an unaligned
        // place.
        if (i + sizeof word <= text.size() &&
            (std::memcpy(&word, text.data() + i, sizeof word), ((word - kOnes * 0x20) | word) & kHighBits) == 0) {
            i += sizeof word;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x20 && lead < 0x80) {
            ++i;
            continue;
        }
        // A length of 0 marks what cannot lead: continuation bytes, and 0xC0 and 0xC1, which would
        // spell an ASCII character in two bytes. Bytes below 0x20 come here with length 1, so that
        // tab and line ends pass and other control characters fail in `isXmlCharacter`.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // Refuses a character spelled in more bytes than it needs, such as E0 80 AF for '/'.
        // Two-byte forms need no test here, since the smallest lead let through, 0xC2, already
        // gives 0x80.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || !isXmlCharacter(code))
            return false;
        i += length;
    }
    return true;
}

// Folds ASCII capitals of `text` alone, so the second argument has to be given in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    return std::ranges::equal(text, lowerCase, [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

} // namespace

// Fills a `Data` in one forward walk. Its steps share the position `m_at` and the stack `m_open`;
// one that returns false ends the reading for good, so steps need not restore the position or undo
// what they stored.
class XmlTree::Reader {
public:
    // `data.text` must hold the document by now, as the view is taken here. `data` must stay in
    // place until the reading is over.
    explicit Reader(Data& data) : m_data(data), m_text(data.text) {}

    bool run()
    {
        m_at = m_text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        // Checking the characters first lets the rest work on bytes: '<', '&' and quotes cannot be
        // part of a longer sequence, and there is no NUL that could be mistaken for the '\0' that
        // `at` gives at the end.
        if (!isXmlText(m_text) || !declaration())
            return false;
        bool rootDone = false;
        while (m_at < m_text.size()) {
            if (m_text[m_at] != '<') {
                if (!(m_open.empty() ? blanksOutside() : characters()))
                    return false;
            } else if (at(1) == '/') {
                m_at += 2;
                if (m_open.empty() || !endTag())
                    return false;
                // The root is done when its end tag empties the stack. For `<a><b></b>` the stack
                // still holds `a` here, so the result stays false if the text stops there.
                rootDone = m_open.empty();
            } else if (at(1) != '!' && at(1) != '?') {
                // An element after the root has closed is refused, as there may be one root. A '<'
                // as the last letter comes here too and fails for want of a name.
                if (rootDone || !startTag())
                    return false;
                rootDone = m_open.empty();
            } else if (take("<!--")) {
                if (!comment())
                    return false;
            } else if (take("<![CDATA[")) {
                if (m_open.empty() || !cdata())
                    return false;
            } else if (take("<!DOCTYPE")) {
                // A document type may come once, and before the root: the first start tag adds a
                // node, which closes this way.
                if (m_hadDocumentType || !m_data.nodes.empty() || !documentType())
                    return false;
            } else if (take("<?")) {
                if (!processingInstruction())
                    return false;
            } else {
                return false;
            }
        }
        return rootDone;
    }

private:
    /// How blank text in an element is told from text that matters: by `xml:space`, and by the text before it.
    enum class Blanks : uint8_t { guessed, keptAfterText, alwaysGuessed, kept };

    // An element whose end tag is still to come. The flags record what it holds so far, for
    // `isIgnorable` to weigh blank text by.
    struct Open {
        uint32_t node;
        Blanks blanks = Blanks::guessed;
        // The last element child, so that the next one can be linked without walking the siblings.
        uint32_t lastElement = kNone;
        std::string_view text;
        // Null while the text is a single piece that `text` can view. From the second piece on it
        // points to the joined string in `Data::changed`, and `text` is out of date.
        std::string* joined = nullptr;
        bool hasChildren = false;
        bool firstIsText = false;
        bool lastIsText = false;
    };

    char at(size_t offset = 0) const { return m_at + offset < m_text.size() ? m_text[m_at + offset] : '\0'; }

    // `compare` cuts the range at the end of the text, so a token longer than the rest simply
    // differs. It needs `m_at` to be no greater than the size, which the steps keep to.
    bool next(std::string_view token) const { return m_text.compare(m_at, token.size(), token) == 0; }

    bool take(std::string_view token)
    {
        if (!next(token))
            return false;
        m_at += token.size();
        return true;
    }

    bool skipBlanks()
    {
        const size_t start = m_at;
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }

    // Gives an empty view and stays in place where no name starts; callers take that as an error.
    std::string_view name()
    {
        const size_t start = m_at;
        if (!isNameStart(at()))
            return {};
        ++m_at;
        while (m_at < m_text.size() && isNameLetter(m_text[m_at]))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

    /// Moves past the end of a quoted literal; false if there is none.
    bool skipQuoted()
    {
        const char quote = at();
        if (quote != '"' && quote != '\'')
            return false;
        const size_t end = m_text.find(quote, m_at + 1);
        m_at = end == std::string_view::npos ? m_text.size() : end + 1;
        return end != std::string_view::npos;
    }

    /// Up to and past `end`; false if it never comes.
    bool skipPast(std::string_view end)
    {
        const size_t found = m_text.find(end, m_at);
        m_at = found == std::string_view::npos ? m_text.size() : found + end.size();
        return found != std::string_view::npos;
    }

    // Pointers and views to earlier strings survive this call, because a deque does not move its
    // elements when it grows at the end. A vector would break them, above all for short strings
    // stored inside the string object.
    std::string& changed() { return m_data.changed.emplace_back(); }

    bool declaration()
    {
        // The blank after `<?xml` tells the declaration from an instruction such as
        // `<?xml-stylesheet`, which is left for the main loop. A document may do without a
        // declaration.
        if (!next("<?xml") || !isBlank(at(5)))
            return true;
        m_at += 5;
        std::string_view version;
        std::string_view encoding;
        std::string_view standalone;
        // The calls run in the order that the settings must have. One out of order is left unread
        // and makes the `?>` below fail. A version is "1." and at least one digit, hence the test
        // for size 2.
        if (!pseudoAttribute("version", version) || !version.starts_with("1.") || version.size() == 2 ||
            !std::ranges::all_of(version.substr(2), [](char digit) { return digit >= '0' && digit <= '9'; }) ||
            !pseudoAttribute("encoding", encoding) || !pseudoAttribute("standalone", standalone))
            return false;
        skipBlanks();
        return take("?>") && (encoding.empty() || equalsIgnoringCase(encoding, "utf-8")) &&
               (standalone.empty() || standalone == "yes" || standalone == "no");
    }

    /// One of the declaration's settings, if it is there; false if it is there and unsound.
    bool pseudoAttribute(std::string_view name, std::string_view& value)
    {
        const size_t before = m_at;
        if (!skipBlanks() || !take(name)) {
            // Puts the blanks back as well, since the next setting needs a blank before it.
            // Missing settings are fine except for the version.
            m_at = before;
            return name != "version";
        }
        skipBlanks();
        if (!take("="))
            return false;
        skipBlanks();
        const char quote = at();
        const size_t end = quote == '"' || quote == '\'' ? m_text.find(quote, m_at + 1) : std::string_view::npos;
        if (end == std::string_view::npos)
            return false;
        value = m_text.substr(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        return !value.empty();
    }

    /// Notes the entities that the internal subset declares; what a document type says is not checked further.
    bool documentType()
    {
        m_hadDocumentType = true;
        if (!skipBlanks() || name().empty())
            return false;
        skipBlanks();
        if (const bool isPublic = take("PUBLIC"); isPublic || take("SYSTEM")) {
            // Entities may be declared outside the text now, so `reference` can no longer call an
            // unknown name an error.
            m_hasExternalSubset = true;
            for (int literal = 0; literal < (isPublic ? 2 : 1); ++literal) {
                if (!skipBlanks() || !skipQuoted())
                    return false;
            }
        }
        if (take("[")) {
            // At the end of the text none of the tokens match, so a subset that is never closed
            // leaves the loop through the last branch.
            while (true) {
                skipBlanks();
                if (take("]"))
                    break;
                if (take("<!--")) {
                    if (!skipPast("-->"))
                        return false;
                } else if (take("<?")) {
                    if (!skipPast("?>"))
                        return false;
                } else if (take("%")) {
                    m_hasExternalSubset = true; // what a parameter entity holds is not known
                    if (name().empty() || !take(";"))
                        return false;
                } else if (take("<!")) {
                    const bool isEntity = take("ENTITY");
                    if (!isEntity && !take("ELEMENT") && !take("ATTLIST") && !take("NOTATION"))
                        return false;
                    if (!skipBlanks())
                        return false;
                    // `<!ENTITY % name` declares a parameter entity, which `&name;` does not refer
                    // to, so it is not noted.
                    if (isEntity && at() != '%')
                        m_declared.insert(std::string(name()));
                    // Literals are stepped over whole because they may hold a '>': `<!ENTITY a
                    // "x>y">` ends at its second one.
                    while (m_at < m_text.size() && at() != '>') {
                        if (at() != '"' && at() != '\'')
                            ++m_at;
                        else if (!skipQuoted())
                            return false;
                    }
                    if (!take(">"))
                        return false;
                } else {
                    return false;
                }
            }
        }
        skipBlanks();
        return take(">");
    }

    bool processingInstruction()
    {
        const std::string_view target = name();
        // The name `xml`, in whatever case, is kept for the declaration, so a declaration that is
        // not at the very start is refused here.
        if (target.empty() || equalsIgnoringCase(target, "xml") || !(next("?>") || isBlank(at())))
            return false;
        if (!skipPast("?>"))
            return false;
        childNode();
        return true;
    }

    bool comment()
    {
        // The first "--" has to belong to the closing "-->", as XML allows none inside a comment:
        // `<!-- a -- b -->` is refused.
        const size_t dashes = m_text.find("--", m_at);
        if (dashes == std::string_view::npos || at(dashes - m_at + 2) != '>')
            return false;
        m_at = dashes + 3;
        childNode();
        return true;
    }

    /// A node that is no text and no element: comments and such count in what blank text is kept.
    void childNode()
    {
        // Before and after the root there is no element whose blanks could depend on this node.
        if (m_open.empty())
            return;
        Open& open = m_open.back();
        open.hasChildren = true;
        open.lastIsText = false;
    }

    // Adds to the innermost open element, so one must be open. Blanks are not weighed here: CDATA
    // and references come straight to this method and keep theirs.
    void addText(std::string_view piece)
    {
        Open& open = m_open.back();
        open.firstIsText |= !open.hasChildren;
        // Set before the test for an empty piece, so that an empty CDATA section still counts as
        // text beside which blanks are kept.
        open.hasChildren = open.lastIsText = true;
        if (piece.empty())
            return;
        if (open.joined) {
            open.joined->append(piece);
        } else if (open.text.empty()) {
            open.text = piece;
        } else {
            // A second piece makes a copy necessary. For `a<!--x-->b` the text is first a view of
            // "a", then a new string "ab".
            open.joined = &changed();
            open.joined->append(open.text).append(piece);
        }
    }

    /// The text as the parser gives it: line ends are one '\n'.
    std::string_view withLineEnds(std::string_view raw)
    {
        // In "\r\n" the '\r' is skipped, as the '\n' after it is copied anyway; a lone '\r'
        // becomes '\n'. So "a\r\nb\rc" reads as "a\nb\nc".
        std::string& text = changed();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\r')
                text += raw[i];
            else if (i + 1 == raw.size() || raw[i + 1] != '\n')
                text += '\n';
        }
        return text;
    }

    bool blanksOutside()
    {
        skipBlanks();
        return m_at == m_text.size() || at() == '<';
    }

    /// Text up to the next markup, and the references in it.
    bool characters()
    {
        while (m_at < m_text.size() && at() != '<') {
            if (at() == '&') {
                if (!reference(true, [this](std::string_view piece) { addText(piece); }))
                    return false;
                continue;
            }
            std::string_view raw = m_text.substr(m_at, std::min(m_text.find('<', m_at), m_text.size()) - m_at);
            raw = raw.substr(0, std::min(raw.find('&'), raw.size()));
            // XML forbids "]]>" in plain text; the end of a CDATA section is consumed by `cdata`
            // and does not come here.
            if (raw.find("]]>") != std::string_view::npos)
                return false;
            // Must run before `m_at` moves on, because `textRun` takes it as the start of the run.
            textRun(raw);
            m_at += raw.size();
        }
        return true;
    }

    /// A run of text between markup and references, in the pieces in which the document parser weighs its blanks:
    /// it breaks a run at each "\r\n", and from a letter that is not ASCII or a lone '\r' on takes the rest whole.
    void textRun(std::string_view raw)
    {
        const size_t end = m_at + raw.size();
        size_t start = m_at;
        for (size_t i = m_at; i < end; ++i) {
            const auto letter = static_cast<unsigned char>(m_text[i]);
            if (letter == '\r' && i + 1 < end && m_text[i + 1] == '\n') {
                // The '\r' falls between two pieces and the next one starts at the '\n', so "\r\n"
                // turns into "\n" without a rewritten copy. Indentation such as "\r\n  " gives an
                // empty piece, which is ignored, and the view "\n  ".
                piece(m_text.substr(start, i - start), i, false);
                start = i + 1;
            } else if (letter == '\r' || letter >= 0x80) {
                piece(m_text.substr(start, i - start), i, false);
                piece(withLineEnds(m_text.substr(i, end - i)), end, true);
                return;
            }
        }
        piece(m_text.substr(start, end - start), end, false);
    }

    /// One piece of text, and `next` where the document goes on after it.
    void piece(std::string_view text, size_t next, bool isWhole)
    {
        if (text.empty())
            return;
        Open& open = m_open.back();
        const bool isBlankOnly = std::ranges::all_of(text, isBlank);
        if (isBlankOnly && isIgnorable(next))
            return;
        addText(text);
        // Once such a text has been kept, later blanks in this element are kept too. In `<a><b/>
        // x<c/> </a>` the text is " x ", but with "x" in place of " x" the last blank is dropped
        // and the text is "x". A setting by `xml:space` is not overridden.
        if ((isWhole || isBlank(text[0])) && open.blanks == Blanks::guessed)
            open.blanks = Blanks::keptAfterText;
    }

    /// Blank text before markup is dropped, unless it is all that an element holds or it stands beside other text.
    bool isIgnorable(size_t next) const
    {
        const Open& open = m_open.back();
        const char letter = next < m_text.size() ? m_text[next] : '\0';
        // Blanks before a reference are kept, as '&' is neither of the two letters.
        if (open.blanks == Blanks::kept || open.blanks == Blanks::keptAfterText || (letter != '<' && letter != '\r'))
            return false;
        const bool isEndTag = letter == '<' && next + 1 < m_text.size() && m_text[next + 1] == '/';
        // `<a> </a>` keeps its blank, since nothing else is in it, while `<a> <b/></a>` drops it.
        // Before a '\r' the blank does not count as standing at the end tag, so `<a> \r\n</a>`
        // loses the space and reads as "\n".
        return (open.hasChildren || !isEndTag) && !open.lastIsText && !open.firstIsText;
    }

    bool cdata()
    {
        const size_t end = m_text.find("]]>", m_at);
        if (end == std::string_view::npos)
            return false;
        const std::string_view raw = m_text.substr(m_at, end - m_at);
        m_at = end + 3;
        // Goes past `piece`, so a section of nothing but blanks is kept.
        addText(raw.find('\r') == std::string_view::npos ? raw : withLineEnds(raw));
        return true;
    }

    /// An entity or character reference, at its '&'. Gives `onText` what it reads as; one to an entity of the
    /// document's own reads as nothing, and in content stands as a node of its own.
    template <class OnText>
    bool reference(bool inContent, const OnText& onText)
    {
        ++m_at;
        if (take("#")) {
            const bool isHex = take("x");
            const size_t start = m_at;
            char32_t code = 0;
            for (char digit = at(); digit != ';'; digit = at()) {
                const int value = digit >= '0' && digit <= '9'            ? digit - '0'
                                  : isHex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                                  : isHex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                          : -1;
                // Testing the code before it is multiplied keeps it from overflowing: at most
                // 0x10FFFF goes in, and sixteen times that plus 15 fits in 32 bits. At the end of
                // the text `at` gives '\0', which is no digit and ends the loop here.
                if (value < 0 || code > 0x10FFFF)
                    return false;
                code = code * (isHex ? 16 : 10) + static_cast<char32_t>(value);
                ++m_at;
            }
            if (m_at == start || !isXmlCharacter(code))
                return false;
            ++m_at;
            std::string& text = changed();
            appendUtf8(text, code);
            // Handed on as it is, without the treatment of line ends or blanks: `&#10;` in an
            // attribute stays a line end, where one written out becomes a space.
            onText(text);
            return true;
        }
        const std::string_view entity = name();
        if (entity.empty() || !take(";"))
            return false;
        static constexpr std::pair<std::string_view, std::string_view> kPredefined[] = {
            {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"apos", "'"}, {"quot", "\""}};
        for (const auto& [known, text] : kPredefined) {
            if (entity == known) {
                // The view points to a string literal, so it may be kept without a copy.
                onText(text);
                return true;
            }
        }
        // An unknown name is an error only while the declarations are known in full, that is
        // without an external subset or a parameter entity reference.
        if (!m_hasExternalSubset && !m_declared.contains(entity))
            return false;
        // As a node it parts the text around it, which affects the blanks that follow. In an
        // attribute the open element must not be touched.
        if (inContent)
            childNode();
        return true;
    }

    bool attributeValue(std::string_view& value)
    {
        const char quote = at();
        if (quote != '"' && quote != '\'')
            return false;
        const size_t start = ++m_at;
        size_t end = start;
        bool plain = true;
        // A first pass finds the end and whether the value can be a view. It is copied only if it
        // has a reference, tab or line end to replace.
        for (; end < m_text.size() && m_text[end] != quote; ++end) {
            const char letter = m_text[end];
            if (letter == '<')
                return false;
            plain = plain && letter != '&' && letter != '\t' && letter != '\n' && letter != '\r';
        }
        if (end == m_text.size())
            return false;
        if (plain) {
            value = m_text.substr(start, end - start);
            m_at = end + 1;
            return true;
        }
        // This reference is held while `reference` may add further strings to `changed`, which the
        // deque permits.
        std::string& text = changed();
        while (m_at < end) {
            const char letter = m_text[m_at];
            if (letter == '&') {
                // Nothing that a reference reads as holds a quote, so the value still ends at `end`.
                if (!reference(false, [&](std::string_view piece) { text += piece; }) || m_at > end)
                    return false;
                continue;
            }
            // Steps over the '\r' of "\r\n" while `letter` still holds it, so the pair gives one
            // space: "a\r\nb" becomes "a b".
            if (letter == '\r' && at(1) == '\n')
                ++m_at;
            text += isBlank(letter) ? ' ' : letter;
            ++m_at;
        }
        value = text;
        m_at = end + 1;
        return true;
    }

    bool startTag()
    {
        ++m_at;
        const std::string_view elementName = name();
        // Counts the elements already open, so at the limit even an empty-element tag is refused.
        if (elementName.empty() || m_open.size() == kMostDepth)
            return false;
        // The place in `nodes` serves as the element's identity, because the vector may move its
        // nodes as it grows. The first element gets 0, which is where `XmlTree::root` looks.
        const auto index = static_cast<uint32_t>(m_data.nodes.size());
        Node& node = m_data.nodes.emplace_back();
        node.name = elementName;
        // The attributes of a tag are stored before the next tag is read, so a start and a count
        // describe them.
        node.firstAttribute = static_cast<uint32_t>(m_data.attributes.size());
        if (!m_open.empty()) {
            Open& parent = m_open.back();
            // Runs before the new element is pushed, so that it is the parent that gains a child.
            childNode();
            if (parent.lastElement == kNone)
                m_data.nodes[parent.node].firstChild = index;
            else
                m_data.nodes[parent.lastElement].nextSibling = index;
            parent.lastElement = index;
        }
        Blanks blanks = Blanks::guessed;
        // A setting by `xml:space` passes down to the children until one sets its own. What was
        // concluded from the parent's text, `keptAfterText`, does not.
        if (!m_open.empty() && (m_open.back().blanks == Blanks::kept || m_open.back().blanks == Blanks::alwaysGuessed))
            blanks = m_open.back().blanks;
        while (true) {
            const bool blank = skipBlanks();
            if (take("/>")) {
                m_data.nodes[index].attributeCount =
                    static_cast<uint32_t>(m_data.attributes.size()) - m_data.nodes[index].firstAttribute;
                return true;
            }
            if (take(">")) {
                m_data.nodes[index].attributeCount =
                    static_cast<uint32_t>(m_data.attributes.size()) - m_data.nodes[index].firstAttribute;
                m_open.push_back({.node = index, .blanks = blanks});
                return true;
            }
            const std::string_view attribute = name();
            std::string_view value;
            skipBlanks();
            // Each attribute needs a blank before it, so `b="1"c="2"` is refused, whereas the end
            // of the tag needs none.
            if (!blank || attribute.empty() || !take("=") || (skipBlanks(), !attributeValue(value)))
                return false;
            // Found anew for each attribute, as `push_back` may have moved the vector. The search
            // covers this tag's attributes alone.
            const auto first = m_data.attributes.begin() + m_data.nodes[index].firstAttribute;
            if (std::find_if(first, m_data.attributes.end(), [&](const Attribute& other) {
                    return other.name == attribute;
                }) != m_data.attributes.end())
                return false;
            if (attribute != "xmlns" && !attribute.starts_with("xmlns:"))
                m_data.attributes.push_back({attribute, value});
            if (attribute == "xml:space" && (value == "preserve" || value == "default"))
                blanks = value == "preserve" ? Blanks::kept : Blanks::alwaysGuessed;
        }
    }

    bool endTag()
    {
        const std::string_view elementName = name();
        skipBlanks();
        Open& open = m_open.back();
        Node& node = m_data.nodes[open.node];
        if (elementName != node.name || !take(">"))
            return false;
        // The joined string is complete at this point, so a view of it can be kept. It has to be
        // taken before the pop, which destroys `open`.
        node.text = open.joined ? std::string_view(*open.joined) : open.text;
        m_open.pop_back();
        return true;
    }

    Data& m_data;
    std::string_view m_text;
    size_t m_at = 0;
    std::vector<Open> m_open;
    // `std::less<>` lets `contains` look up a view without building a string.
    std::set<std::string, std::less<>> m_declared;
    bool m_hadDocumentType = false;
    bool m_hasExternalSubset = false;
};

int XmlTree::Element::getInt(std::string_view attribute, int fallback) const
{
    // The fallback stands for a missing attribute; one that is there, even if empty, goes to the
    // number parser.
    const Attribute* found = find(attribute);
    return found ? parseInt(found->value) : fallback;
}

float XmlTree::Element::getFloat(std::string_view attribute, float fallback) const
{
    const Attribute* found = find(attribute);
    return found ? static_cast<float>(parseDouble(found->value)) : fallback;
}

XmlTree::Element XmlTree::Element::child(std::string_view childName) const
{
    // A null element has no children, so calls can be chained, as in
    // `root().child("a").child("b")`, and tested once at the end.
    for (const Element element : children()) {
        if (element.name() == childName)
            return element;
    }
    return {};
}

const XmlTree::Attribute* XmlTree::Element::find(std::string_view attribute) const
{
    // Must come before `node()`, which would otherwise go through a null `m_data` or index far
    // outside the nodes.
    if (m_index == kNone)
        return nullptr;
    const Node& owner = node();
    for (uint32_t i = owner.firstAttribute; i < owner.firstAttribute + owner.attributeCount; ++i) {
        if (m_data->attributes[i].name == attribute)
            return &m_data->attributes[i];
    }
    return nullptr;
}

std::optional<XmlTree> XmlTree::parse(std::string text, std::string_view source)
{
    auto data = std::make_unique<Data>();
    data->text = std::move(text);
    // Roughly one element in every 40 bytes of the files written by the pack tool, and as many attributes.
    data->nodes.reserve(data->text.size() / 40);
    // These sizes are guesses that save regrowth; the vectors still grow for denser documents.
    data->attributes.reserve(data->text.size() / 40);
    // On failure the nodes read so far are discarded along with the text, so callers do not see
    // half a tree.
    if (Reader(*data).run())
        return XmlTree(std::move(data));
    diagnostics::reportBadResource(source, "not well-formed XML");
    return std::nullopt;
}

std::optional<XmlTree> XmlTree::read(std::string_view file)
{
    std::optional<std::string> text = files().read(file);
    // Without the file's text the result is empty and `parse`, with its report, is not reached.
    return text ? parse(std::move(*text), file) : std::nullopt;
}

} // namespace engine
