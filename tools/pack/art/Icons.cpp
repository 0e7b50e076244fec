/*
 * Loads the icon set into a map from name to SVG body and answers lookups from it. The constructor
 * does all the reading and gives each alias a copy of its parent's body, so body() need not tell
 * aliases from icons.
 */
#include "tools/pack/art/Icons.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/base/Text.h"
#include "tools/pack/jobs/Packer.h"

#include <cjson/cJSON.h>

namespace pack {
namespace {
constexpr const char* kIconFile = "node_modules/@iconify-json/noto/icons.json";
constexpr size_t kMostSuggestions = 10;

// A key that is missing or holds no string gives an empty text.
std::string textOf(const cJSON* object, const char* key)
{
    const char* text = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(object, key));
    return text ? text : "";
}
} // namespace

Icons::Icons(Packer& packer)
{
    // An unreadable file counts as empty text, which does not parse, so it ends in the same
    // failure as broken JSON.
    const std::string json = readFile(packer.content().locate(kIconFile)).value_or("");
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_ParseWithLength(json.data(), json.size()),
                                                               cJSON_Delete);
    if (!root)
        fail({kIconFile}, "cannot read the icons; run scripts/setup");

    const cJSON* icons = cJSON_GetObjectItem(root.get(), "icons");
    for (const cJSON* icon = icons ? icons->child : nullptr; icon; icon = icon->next)
        m_bodies[icon->string] = textOf(icon, "body");
    // Aliases have to come after the icons, since they copy bodies that are already in the map.
    const cJSON* aliases = cJSON_GetObjectItem(root.get(), "aliases");
    for (const cJSON* alias = aliases ? aliases->child : nullptr; alias; alias = alias->next)
        m_bodies[alias->string] = m_bodies[textOf(alias, "parent")];
}

const std::string& Icons::body(const std::string& name, const Location& where) const
{
    if (const auto found = m_bodies.find(name); found != m_bodies.end())
        return found->second;

    std::vector<std::string> similar;
    for (const std::string& word : split(name, "-_ ")) {
        for (const auto& [known, body] : m_bodies) {
            if (known.find(word) != known.npos && known.find("tone") == known.npos)
                similar.push_back(known);
        }
    }
    // The shortest names come first, and the cut to ten then drops the longest.
    std::ranges::stable_sort(similar, {}, &std::string::size);
    similar.resize(std::min(similar.size(), kMostSuggestions));
    fail(where, "there is no icon {} (similar: {})", name, fmt::join(similar, " "));
}

} // namespace pack
