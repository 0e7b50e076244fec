#include "desktop/services/SaveKeeper.h"

#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "desktop/CloudValue.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

using namespace engine;

namespace desktop {

namespace {

constexpr std::string_view kCounterKey = "counter";
constexpr std::string_view kExtraInfoKey = "extraInfo";

std::optional<std::string> envelopeText(std::string_view value)
{
    const Record envelope = cloudValue::unwrap(value);
    return envelope ? std::optional(json::print(envelope.dictionary())) : std::nullopt;
}

} // namespace

SaveKeeper::SaveKeeper(Host& host) : m_profile(*host.profile)
{
    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_saveGame, [this] { m_isRequested = true; });
    methods.on(SNSGameHelper_saveGameData, this, &SaveKeeper::takeFromGame);
    methods.on(SNSGameHelper_loadGameData, this, &SaveKeeper::deliver);
    methods.on(SNSGameHelper_getGameDataString, this, &SaveKeeper::wrapForUpload);
    methods.on(SNSGameHelper_parseSaveStringFromData, envelopeText);
    methods.on(SNSGameHelper_httpParametersEncode, encoding::hmacSha256);
    methods.on(SNSGameHelper_getUserDataCnt, [this] { return m_profile.getInt(kCounterKey); });
    methods.on(SNSGameHelper_setCnt, [this](int counter) { m_profile.setInt(kCounterKey, counter); });

    methods.on(SNSGameHelper_setExtraInfo, this, &SaveKeeper::setExtraInfo);
    methods.on(SNSGameHelper_setExtraInfoInt,
               [this](std::string_view key, int value) { setExtraInfo(key, std::to_string(value)); });
    methods.on(SNSGameHelper_getExtraInfo, [this](std::string_view key) { return extraInfo().getString(key); });
    methods.on(SNSGameHelper_getExtraInfoInt, [this](std::string_view key) { return extraInfo().getInt(key); });
}

void SaveKeeper::replace(std::string_view text)
{
    m_profile.set(Profile::kSaveKey, text);
    m_isDelivered = false;
}

void SaveKeeper::deliver()
{
    m_isDelivered = true;
    if (!m_profile.has(Profile::kSaveKey))
        return;
    // What the game asked before was about the document that now goes.
    m_isRequested = false;
    natives::setGameData(std::string(stored()));
}

void SaveKeeper::fetch()
{
    if (!m_isDelivered)
        return;
    m_isRequested = false;
    const std::string text = natives::getGameData();
    if (text == stored())
        return;
    m_profile.set(Profile::kSaveKey, text);
    m_profile.setInt(kCounterKey, saturate<int>(m_profile.getInt(kCounterKey) + 1.0));
}

void SaveKeeper::endFrame()
{
    // Left undelivered, a save would keep all further play from being stored.
    if (!m_isDelivered)
        deliver();
    if (m_isRequested)
        fetch();
}

/// The value is the save server's, or a bare save. Anything else must not cost the player the local one.
void SaveKeeper::takeFromGame(std::string_view value)
{
    const Record envelope = cloudValue::unwrap(value);
    const std::string text = envelope.getString("gameData", envelope.getString("data", value));
    if (!Record(json::parse(text)).has("level")) {
        log::warning("Keeping the local save: what was to replace it is no save");
        fetch();
        return;
    }
    replace(text);
    if (envelope.has("cnt"))
        m_profile.setInt(kCounterKey, envelope.getInt("cnt"));
}

std::string SaveKeeper::wrapForUpload() const
{
    Record info = extraInfo();
    info.setString("uid", SNSGameHelper_getCurrentUserID());

    Record envelope = Record::create();
    envelope.setRecord("extInfo", info);
    envelope.setString("gameData", stored().empty() ? natives::getGameData() : stored());
    envelope.setInt("cnt", m_profile.getInt(kCounterKey));
    return cloudValue::wrap(envelope);
}

Record SaveKeeper::extraInfo() const
{
    const Record info = json::parse(m_profile.get(kExtraInfoKey));
    return info ? info : Record::create();
}

void SaveKeeper::setExtraInfo(std::string_view key, std::string_view value)
{
    Record info = extraInfo();
    info.setString(key, value);
    m_profile.set(kExtraInfoKey, json::print(info.dictionary()));
}

} // namespace desktop
