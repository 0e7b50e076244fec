/*
 * Has the host unwrap a stored save once, on construction, and answers questions about its text,
 * version and owner from the parsed result.
 */
#include "core/cloud/CloudSave.h"

#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/SaveServerClient.h"
#include "engine/base/Json.h"

CloudSave::CloudSave(std::string_view value)
    : m_contents(engine::json::parse(SNSFunction_parseSaveStringFromData(value)))
{
}

std::string CloudSave::getSaveText() const
{
    return m_contents.getString(m_contents.has("gameData") ? "gameData" : "data");
}

bool CloudSave::isUsable() const
{
    const Record root = engine::json::parse(getSaveText());
    return root && CGameData::isWholeSave(root);
}

std::string CloudSave::getOwner() const
{
    const std::string stored = extraInfo().getString("sns_user_name");
    if (stored.empty())
        return extraInfo().getString("uid");
    // The name is normally base64; when decoding gives nothing, the stored text is shown as it is.
    const std::string name = SaveServerClient::base64ToStr(stored);
    return name.empty() ? stored : name;
}
