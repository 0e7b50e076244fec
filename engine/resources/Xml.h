#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

struct _xmlDoc;
struct _xmlNode;

namespace engine {

/// One element of a parsed XML document, read where the parser left it: it is valid for as long as its document. The
/// element that `child` gives when there is none is null: it is false, and has no name, attributes, text or children.
class XmlElement {
public:
    /// The element children of an element, in document order.
    class Children {
    public:
        class iterator {
        public:
            using value_type = XmlElement;
            using difference_type = std::ptrdiff_t;

            XmlElement operator*() const { return XmlElement(m_node); }
            iterator& operator++();
            iterator operator++(int)
            {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator&) const = default;

        private:
            friend class Children;
            const _xmlNode* m_node = nullptr;
        };

        iterator begin() const;
        iterator end() const { return {}; }
        bool empty() const { return begin() == end(); }

    private:
        friend class XmlElement;
        const _xmlNode* m_parent = nullptr;
    };

    XmlElement() = default;
    explicit XmlElement(const _xmlNode* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }

    std::string_view name() const;
    /// The text directly inside, its pieces joined: what comments, elements and unexpanded entities split.
    std::string_view text() const;

    bool has(std::string_view attribute) const;
    std::string_view get(std::string_view attribute, std::string_view fallback = {}) const;
    int getInt(std::string_view attribute, int fallback = 0) const;
    float getFloat(std::string_view attribute, float fallback = 0) const;

    Children children() const;
    /// The first child of that name.
    XmlElement child(std::string_view childName) const;

private:
    const _xmlNode* m_node = nullptr;
};

/// A parsed XML document; its elements are read in place.
class XmlDocument {
public:
    XmlElement root() const;

private:
    struct Free {
        void operator()(_xmlDoc* document) const;
    };

    explicit XmlDocument(_xmlDoc* document) : m_document(document) {}
    friend std::optional<XmlDocument> parseXml(std::string_view text, std::string_view source);

    std::unique_ptr<_xmlDoc, Free> m_document;
};

/// The document, which has a root element. Nothing is fetched and no entity of the document's own is expanded. Text
/// that is not XML is reported under the name `source`.
std::optional<XmlDocument> parseXml(std::string_view text, std::string_view source);

/// The same for a file of the search paths.
std::optional<XmlDocument> readXml(std::string_view file);

} // namespace engine
