#pragma once

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A document of the engine's own XML formats (property lists, maps), read in one pass with no copy of what needs no
/// change: names, values and texts are views of the document's text wherever they stand in it as they are. It reads
/// what `parseXml` reads and gives the same elements, attributes and texts: entities of the document's own are
/// neither fetched nor expanded (a reference to one reads as nothing), namespace declarations are no attributes, and
/// blank text between elements is dropped as there. Only UTF-8 is read, namespace prefixes stay part of the names, and
/// of a document type only the entities that it declares are noted.
class XmlTree {
    class Reader;
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    struct Node {
        std::string_view name;
        std::string_view text;
        uint32_t firstAttribute = 0;
        uint32_t attributeCount = 0;
        uint32_t firstChild = kNone;
        uint32_t nextSibling = kNone;
    };

    struct Data {
        std::string text;
        std::vector<Node> nodes;
        std::vector<Attribute> attributes;
        std::deque<std::string> changed; ///< Texts that differ from what the document says: entities, line ends.
    };

public:
    /// One element; it is valid for as long as its tree. The element that `child` gives when there is none is null:
    /// it is false, and has no name, attributes, text or children.
    class Element {
    public:
        /// The element children, in document order.
        class Children {
        public:
            class iterator {
            public:
                using value_type = Element;
                using difference_type = std::ptrdiff_t;

                Element operator*() const { return {m_data, m_index}; }
                iterator& operator++()
                {
                    m_index = m_data->nodes[m_index].nextSibling;
                    return *this;
                }
                iterator operator++(int)
                {
                    iterator before = *this;
                    ++*this;
                    return before;
                }
                bool operator==(const iterator& other) const { return m_index == other.m_index; }

            private:
                friend class Children;
                const Data* m_data = nullptr;
                uint32_t m_index = kNone;
            };

            iterator begin() const
            {
                iterator first;
                first.m_data = m_data;
                first.m_index = m_first;
                return first;
            }
            iterator end() const { return {}; }
            bool empty() const { return m_first == kNone; }

        private:
            friend class Element;
            const Data* m_data = nullptr;
            uint32_t m_first = kNone;
        };

        Element() = default;

        explicit operator bool() const { return m_index != kNone; }

        std::string_view name() const { return m_index == kNone ? std::string_view() : node().name; }
        /// The text directly inside, its pieces joined: what comments, elements and unexpanded entities split.
        std::string_view text() const { return m_index == kNone ? std::string_view() : node().text; }

        bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
        std::string_view get(std::string_view attribute, std::string_view fallback = {}) const
        {
            const Attribute* found = find(attribute);
            return found ? found->value : fallback;
        }
        int getInt(std::string_view attribute, int fallback = 0) const;
        float getFloat(std::string_view attribute, float fallback = 0) const;

        Children children() const
        {
            Children children;
            children.m_data = m_data;
            children.m_first = m_index == kNone ? kNone : node().firstChild;
            return children;
        }
        /// The first child of that name.
        Element child(std::string_view childName) const;

    private:
        friend class XmlTree;
        Element(const Data* data, uint32_t index) : m_data(data), m_index(index) {}

        const Node& node() const { return m_data->nodes[m_index]; }
        const Attribute* find(std::string_view attribute) const;

        const Data* m_data = nullptr;
        uint32_t m_index = kNone;
    };

    /// The tree of the text, which has a root element; what is not well-formed XML is reported under the name `source`.
    static std::optional<XmlTree> parse(std::string text, std::string_view source);
    /// The same for a file of the search paths.
    static std::optional<XmlTree> read(std::string_view file);

    Element root() const { return {m_data.get(), 0}; }

private:
    explicit XmlTree(std::unique_ptr<Data> data) : m_data(std::move(data)) {}

    /// Held apart, so that the views stay where they point when the tree is moved.
    std::unique_ptr<Data> m_data;
};

} // namespace engine
