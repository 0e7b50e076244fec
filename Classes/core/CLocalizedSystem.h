#pragma once

#include "core/Record.h"

/// The text of a key in the current language, with the game called by the name that its host gives it.
class CLocalizedSystem {
public:
    static CLocalizedSystem* config();

    CLocalizedSystem();

    void setLocalLanguage(std::string_view code);

    /// From the table, else from the host, else the key itself.
    std::string localizedString(std::string_view key);

private:
    void renameGame(std::string& text);

    std::string m_language;
    std::string m_gameName;
    bool m_hasAskedForGameName = false;
    Record m_texts;
};
