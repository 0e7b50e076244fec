#include "core/bridge/SNSGameHelper.h"
#include "desktop/Host.h"
#include "desktop/services/Services.h"
#include "engine/base/Json.h"
#include "engine/resources/Files.h"

using namespace engine;

namespace desktop {

namespace {

void readSettingsFile(Host& host)
{
    host.config = {{"kGameName", "Plowreel"}, {"kGoogleAppID", "plowreel-desktop"}};

    const std::filesystem::path file = host.folders.home() / "settings.json";
    const std::optional<std::string> text = readFile(file);
    if (!text)
        return;
    const Ref<Dictionary> values = json::parse(*text);
    if (!values) {
        host.dialogs.tell("Settings", fmt::format("{} is not a JSON object, so it is not used.", file.string()));
        return;
    }
    for (const auto& [key, value] : *values)
        host.config[key] = value.toString();
}

/// What the game has set wins over the file.
std::optional<std::string> configValue(const Host& host, std::string_view key)
{
    if (const std::string setByGame = fmt::format("config/{}", key); host.profile->has(setByGame))
        return host.profile->get(setByGame);
    const auto entry = host.config.find(key);
    return entry == host.config.end() ? std::nullopt : std::optional(entry->second);
}

std::string storeKey(std::string_view key) { return fmt::format("store/{}", key); }

} // namespace

void serveSettings(Host& host)
{
    using Text = std::string_view;
    readSettingsFile(host);

    HostMethods& methods = host.methods;
    Profile& profile = *host.profile;
    methods.on(SNSGameHelper_getConfigString, [&](Text key) { return configValue(host, key); });
    methods.on(SNSGameHelper_getConfigString2, [&](Text key, bool) { return configValue(host, key); });
    methods.on(SNSGameHelper_getConfigInt, [&](Text key) { return parseInt(configValue(host, key).value_or("")); });
    methods.on(SNSGameHelper_setConfigInt,
               [&](Text key, int value) { profile.setInt(fmt::format("config/{}", key), value); });

    methods.on(SNSGameHelper_getNSDefaultInt, [&](Text key) { return profile.getInt(storeKey(key)); });
    methods.on(SNSGameHelper_setNSDefaultInt, [&](Text key, int value) { profile.setInt(storeKey(key), value); });
    methods.on(SNSGameHelper_getNSDefaultString, [&](Text key) { return profile.get(storeKey(key)); });
    methods.on(SNSGameHelper_setNSDefaultString, [&](Text key, Text value) { profile.set(storeKey(key), value); });
}

} // namespace desktop
