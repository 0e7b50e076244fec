/*
 * Parses the packed bytes of a scene into a tree of `NodeData`, and answers typed questions about
 * each node's properties. The parser reads in a fixed order: a table of texts, the sheet names,
 * then the root with its children nested inside it. Names and texts after the table are stored as
 * indexes into it. They are views of the caller's bytes, which must outlive the `SceneData`.
 */
#include "engine/scenefile/SceneData.h"

#include "engine/base/Text.h"

namespace engine {

namespace {
constexpr std::string_view kSignature = "PLSC\1";
constexpr double kStepsPerUnit = 10'000;
// Bounds the recursion of `readNode`, and so the stack: the root has depth 0, and a node at depth
// 65 fails the parse.
constexpr int kDeepestNode = 64;

/// Once anything is amiss, every count reads as zero, so the parse winds down by itself.
class Parser {
public:
    explicit Parser(std::string_view bytes) : m_rest(bytes) {}

    std::optional<SceneData> readScene()
    {
        for (size_t left = readCount(); left > 0 && !m_failed; --left) {
            const size_t length = readCount();
            m_texts.push_back(m_rest.substr(0, length));
            m_rest.remove_prefix(length);
        }
        SceneData scene;
        for (size_t left = readCount(); left > 0 && !m_failed; --left)
            scene.sheets.push_back(readText());
        scene.root = readNode(0);
        // Bytes left over after the root also make the file invalid.
        if (m_failed || !m_rest.empty())
            return std::nullopt;
        return scene;
    }

private:
    uint64_t readUnsigned()
    {
        uint64_t number = 0;
        // Seven bits to a byte, lowest first, with the high bit set on all but the last: 0xAC 0x02
        // gives 44 + (2 << 7) = 300. Running out of bytes, or a tenth byte that still asks for
        // more, fails the parse.
        for (int shift = 0; shift < 64 && !m_rest.empty() && !m_failed; shift += 7) {
            const auto byte = static_cast<uint8_t>(m_rest.front());
            m_rest.remove_prefix(1);
            number |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                return number;
        }
        m_failed = true;
        return 0;
    }

    /// Of things that take at least a byte each.
    size_t readCount()
    {
        const uint64_t count = readUnsigned();
        // A count beyond the bytes that are left must be false, so it is refused before anything
        // loops or grows by it. Text lengths pass through here too, which keeps `remove_prefix`
        // within bounds.
        m_failed |= count > m_rest.size();
        return m_failed ? 0 : count;
    }

    double readNumber()
    {
        const uint64_t stored = readUnsigned();
        // The lowest bit is the sign and the rest counts ten-thousandths: 25001 is odd and holds
        // 12500, so it reads as -1.25.
        return static_cast<double>(stored >> 1) / (stored & 1 ? -kStepsPerUnit : kStepsPerUnit);
    }

    std::string_view readText()
    {
        const uint64_t index = readUnsigned();
        m_failed |= index >= m_texts.size();
        return m_failed ? std::string_view() : m_texts[index];
    }

    NodeData::Property readProperty()
    {
        NodeData::Property property{.name = readText()};
        for (size_t left = readCount(); left > 0 && !m_failed; --left)
            property.numbers.push_back(readNumber());
        // A count of zero numbers is the mark of a text property, whose index follows.
        if (property.numbers.empty())
            property.text = readText();
        return property;
    }

    NodeData readNode(int depth)
    {
        m_failed |= depth > kDeepestNode;
        NodeData node{.kind = readText()};
        for (size_t left = readCount(); left > 0 && !m_failed; --left)
            node.properties.push_back(readProperty());
        for (size_t left = readCount(); left > 0 && !m_failed; --left)
            node.children.push_back(readNode(depth + 1));
        return node;
    }

    std::string_view m_rest;
    std::vector<std::string_view> m_texts;
    bool m_failed = false;
};
} // namespace

std::optional<SceneData> SceneData::parse(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return std::nullopt;
    return Parser(bytes.substr(kSignature.size())).readScene();
}

const NodeData::Property* NodeData::find(std::string_view name) const
{
    // If a name occurs twice, the first one counts.
    for (const Property& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

std::span<const double> NodeData::getNumbers(std::string_view name) const
{
    const Property* property = find(name);
    return property ? property->numbers : std::span<const double>();
}

std::string_view NodeData::getText(std::string_view name) const
{
    const Property* property = find(name);
    return property ? property->text : std::string_view();
}

float NodeData::getNumber(std::string_view name, float fallback) const
{
    const auto numbers = getNumbers(name);
    return numbers.empty() ? fallback : static_cast<float>(numbers.front());
}

int NodeData::getInt(std::string_view name, int fallback) const
{
    const auto numbers = getNumbers(name);
    return numbers.empty() ? fallback : saturate<int>(numbers.front());
}

Vec2 NodeData::getPair(std::string_view name, Vec2 fallback) const
{
    const auto numbers = getNumbers(name);
    // A single number serves as both halves, so a "scale" of 2 reads as {2, 2}.
    return numbers.empty() ? fallback : Vec2{static_cast<float>(numbers.front()), static_cast<float>(numbers.back())};
}

Color NodeData::getColor(std::string_view name, Color fallback) const
{
    return has(name) ? Color::hex(static_cast<uint32_t>(getInt(name))) : fallback;
}

float NodeData::getLength(std::string_view name, float whole, float fallback) const
{
    // Held to what a screen could mean, so that shares of shares never grow beyond a float.
    constexpr float kLongest = 1e6f;
    // With a parent 800 wide, a share of 0.5 and -20 points give 380. The fallback is taken as
    // points with no share.
    const auto [share, points] = getPair(name, {0, fallback});
    return std::clamp(share * whole + points, -kLongest, kLongest);
}

Size NodeData::getSize(Size parent, Size fallback) const
{
    return {getLength("width", parent.width, fallback.width), getLength("height", parent.height, fallback.height)};
}

} // namespace engine
