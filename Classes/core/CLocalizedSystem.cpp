#include "core/CLocalizedSystem.h"

#include "core/CGameConfig.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Immortal.h"

#include <utility>

namespace {
constexpr std::string_view kBuiltInTitle = "Plowreel";
}

CLocalizedSystem* CLocalizedSystem::config() { return &engine::immortal<CLocalizedSystem>(); }

CLocalizedSystem::CLocalizedSystem() : m_texts(CGameConfig::parserDictionaryWithCSVFile("localized", "FID"))
{
    setLocalLanguage(SNSFunction_getCurrentLanguage());
}

void CLocalizedSystem::setLocalLanguage(std::string_view code)
{
    if (code == "zh-TW")
        m_language = "zh-Hant";
    else if (code == "zh-CN")
        m_language = "zh-Hans";
    else
        m_language = code;
}

std::string CLocalizedSystem::localizedString(std::string_view key)
{
    std::string text = m_texts.getRecord(key).getString(m_language);
    if (text.empty())
        text = SNSFunction_getLocalizedString(key);
    if (text.empty())
        text = key;
    renameGame(text);
    return text;
}

void CLocalizedSystem::renameGame(std::string& text)
{
    size_t at = text.find(kBuiltInTitle);
    // The host is asked once; a host that has no name for the game keeps the title.
    if (at != text.npos && !std::exchange(m_hasAskedForGameName, true))
        m_gameName = SNSFunction_getSystemInfoString("kGameName");
    if (m_gameName.empty())
        return;
    // The search goes on behind the name, which may itself hold the title.
    for (; at != text.npos; at = text.find(kBuiltInTitle, at + m_gameName.size()))
        text.replace(at, kBuiltInTitle.size(), m_gameName);
}
