/*
 * Reads a sprite sheet's property list into texture paths and frame layouts. `read` settles the
 * format and the pages first, because each frame's page is checked against them, then has
 * `parseLayout` translate the format's own keys into one common FrameLayout. Values written as
 * text go through `numbersOf`. Either the whole sheet is returned or nothing.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/base/Array.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/resources/PropertyList.h"

namespace engine {

namespace {

constexpr int kNewestFormat = 3;

/// The numbers of a text such as "{{1,2},{3,4}}"; those it lacks are zero.
std::array<float, 4> numbersOf(const Value& text)
{
    constexpr std::string_view kBetween = "{}, ";
    std::array<float, 4> numbers{};
    const std::string_view pieces = text.asString();
    size_t count = 0;
    for (size_t start = pieces.find_first_not_of(kBetween); start != pieces.npos && count < numbers.size();) {
        // A text that ends in a number has no separator after it, so the end is clamped to the
        // text's length.
        const size_t end = std::min(pieces.find_first_of(kBetween, start), pieces.size());
        numbers[count++] = static_cast<float>(parseDouble(pieces.substr(start, end - start)));
        start = pieces.find_first_not_of(kBetween, end);
    }
    return numbers;
}

// Builds a Vec2 or a Size from the first two numbers: "{480, 320}" gives 480 and 320.
template <class Pair>
Pair pairOf(const Value& text)
{
    const auto numbers = numbersOf(text);
    return {numbers[0], numbers[1]};
}

FrameLayout parseLayout(const Dictionary& frame, int format)
{
    // Format 0 keeps each number under a key of its own. The original size may carry a minus sign,
    // which is dropped.
    if (format == 0) {
        const auto number = [&](std::string_view key) { return frame.get(key).asFloat(); };
        return {.rect = {{number("x"), number("y")}, {number("width"), number("height")}},
                .offset = {number("offsetX"), number("offsetY")},
                .untrimmedSize = {std::abs(number("originalWidth")), std::abs(number("originalHeight"))}};
    }
    if (format == 3) {
        return {.rect = {pairOf<Vec2>(frame.get("textureRect")), pairOf<Size>(frame.get("spriteSize"))},
                .rotated = frame.get("textureRotated").asBool(),
                .offset = pairOf<Vec2>(frame.get("spriteOffset")),
                .untrimmedSize = pairOf<Size>(frame.get("spriteSourceSize"))};
    }
    // Formats 1 and 2 share these keys, but rotation is honoured only in 2. Without a "sourceSize"
    // text the size is zero, which SpriteFrame takes to mean untrimmed.
    const auto [x, y, width, height] = numbersOf(frame.get("frame"));
    const auto [left, top, right, bottom] = numbersOf(frame.get("capInsets"));
    return {.rect = {{x, y}, {width, height}},
            .rotated = format == 2 && frame.get("rotated").asBool(),
            .offset = pairOf<Vec2>(frame.get("offset")),
            .untrimmedSize = pairOf<Size>(frame.get("sourceSize")),
            .capInsets = {left, top, right, bottom}};
}

} // namespace

std::optional<SpriteSheet> SpriteSheet::read(std::string_view file)
{
    const Ref<Dictionary> root = readPropertyList(file);
    if (!root)
        return std::nullopt;
    const Dictionary* metadata = root->get("metadata").asDictionary();
    const Dictionary* frames = root->get("frames").asDictionary();
    // A list without metadata is read as format 0.
    const int format = metadata ? metadata->get("format").asInt() : 0;
    if (!frames || format < 0 || format > kNewestFormat) {
        diagnostics::reportBadResource(file, "it is no sprite sheet of a known format");
        return std::nullopt;
    }

    SpriteSheet sheet;
    const std::filesystem::path path = file;
    if (const Array* pages = metadata ? metadata->get("pages").asArray() : nullptr) {
        for (const Value& page : *pages)
            sheet.textureFiles.push_back(std::filesystem::path(path).replace_filename(page.asString()));
    }
    if (sheet.textureFiles.empty()) {
        // For "ui/menu.plist", a named "a.png" becomes "ui/a.png", and no name at all gives
        // "ui/menu.png".
        const std::string texture = metadata ? metadata->get("textureFileName").asString() : "";
        sheet.textureFiles.push_back(texture.empty() ? std::filesystem::path(path).replace_extension(".png")
                                                     : std::filesystem::path(path).replace_filename(texture));
    }
    for (const auto& [name, value] : *frames) {
        const Dictionary* frame = value.asDictionary();
        // An entry that is not a dictionary is passed over, whereas a bad page below rejects the
        // whole sheet.
        if (!frame)
            continue;
        const int page = frame->get("page").asInt();
        // With two pages, only 0 and 1 pass. SpriteFrameCache later indexes `textureFiles` with
        // this number without checking it again.
        if (page < 0 || page >= std::ssize(sheet.textureFiles)) {
            diagnostics::reportBadResource(file, fmt::format("its frame {} is on a page it does not have", name));
            return std::nullopt;
        }
        sheet.frames.push_back({name, parseLayout(*frame, format), page});
    }
    return sheet;
}

} // namespace engine
