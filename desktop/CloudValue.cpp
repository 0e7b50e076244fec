/*
 * Packs a save's envelope into text for a form and unpacks it; unwrap undoes wrap's steps in
 * reverse order.
 */
#include "desktop/CloudValue.h"

#include "engine/base/Encoding.h"
#include "engine/base/Json.h"

using namespace engine;

namespace desktop::cloudValue {

namespace {
constexpr int kDeflateLevel = 6;
constexpr size_t kLargestSave = 64 << 20;
constexpr size_t kBase64Group = 4;
} // namespace

std::string wrap(const Record& envelope)
{
    std::string value = encoding::toBase64(encoding::deflate(json::print(envelope.dictionary()), kDeflateLevel));
    std::ranges::replace(value, '+', '-');
    std::ranges::replace(value, '/', '_');
    std::erase(value, '=');
    return value;
}

Record unwrap(std::string_view value)
{
    if (Record plain = json::parse(value))
        return plain;

    std::string base64(value);
    std::ranges::replace(base64, '-', '+');
    std::ranges::replace(base64, '_', '/');
    // Base64 comes in groups of four, so the padding that wrap dropped is put back: 10 characters
    // need (4 - 2) % 4 = 2 signs, 8 need 4 % 4 = 0.
    base64.append((kBase64Group - base64.size() % kBase64Group) % kBase64Group, '=');
    return json::parse(encoding::inflate(encoding::fromBase64(base64).value_or(""), kLargestSave).value_or(""));
}

} // namespace desktop::cloudValue
