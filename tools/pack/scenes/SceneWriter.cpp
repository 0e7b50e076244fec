/*
 * Serialises a tree of scene nodes into one byte string. Writer walks the tree once, appending
 * nodes to m_body while addText collects each distinct string in m_strings. The string table comes
 * first in the file but is complete only after the walk, hence the two buffers that write joins at
 * the end. Both buffers and the indices accumulate, so a Writer serves for one scene.
 */
#include "tools/pack/scenes/SceneWriter.h"

#include <cmath>

namespace pack {
namespace {
constexpr std::string_view kSignature = "PLSC\1";
constexpr double kStepsPerUnit = 10'000;

// The high bit says that more bytes follow: 300 becomes 0xAC 0x02, and 0 is still one byte.
void appendUnsigned(std::string& bytes, uint64_t number)
{
    for (; number >= 0x80; number >>= 7)
        bytes += static_cast<char>(number | 0x80);
    bytes += static_cast<char>(number);
}

class Writer {
public:
    std::string write(const std::vector<std::string>& sheets, const SceneNode& root)
    {
        appendUnsigned(m_body, sheets.size());
        for (const std::string& sheet : sheets)
            addText(sheet);
        addNode(root);

        std::string head(kSignature);
        appendUnsigned(head, m_indices.size());
        return head + m_strings + m_body;
    }

private:
    void addText(const std::string& text)
    {
        // The size is taken before the insertion, so a new text gets the next free index and a
        // known one keeps its own. Indices must follow the order in m_strings.
        const auto [entry, isNew] = m_indices.emplace(text, m_indices.size());
        if (isNew) {
            appendUnsigned(m_strings, text.size());
            m_strings += text;
        }
        appendUnsigned(m_body, entry->second);
    }

    void addNumbers(const SceneNode::Numbers& numbers)
    {
        appendUnsigned(m_body, numbers.size());
        // 1.5 is stored as 30000 and -1.5 as 30001; anything finer than a ten-thousandth is
        // rounded.
        for (const double number : numbers)
            appendUnsigned(m_body,
                           static_cast<uint64_t>(std::llround(std::abs(number) * kStepsPerUnit)) << 1 | (number < 0));
    }

    void addNode(const SceneNode& node)
    {
        addText(node.kind);
        appendUnsigned(m_body, node.properties.size());
        // The map is sorted by name, so equal scenes give equal bytes.
        for (const auto& [name, value] : node.properties) {
            addText(name);
            if (const auto* numbers = std::get_if<SceneNode::Numbers>(&value)) {
                addNumbers(*numbers);
            } else {
                // The empty list marks a text, so a property must never hold an empty list of
                // numbers.
                addNumbers({});
                addText(std::get<std::string>(value));
            }
        }
        appendUnsigned(m_body, node.children.size());
        for (const SceneNode& child : node.children)
            addNode(child);
    }

    std::map<std::string, size_t> m_indices;
    std::string m_strings;
    std::string m_body;
};
} // namespace

std::string writeScene(const std::vector<std::string>& sheets, const SceneNode& root)
{
    return Writer().write(sheets, root);
}

} // namespace pack
