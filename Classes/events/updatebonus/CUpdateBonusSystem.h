#pragma once

#include "core/Record.h"

/// Gems, once, for installing a new major or minor version, and that version's release notes. Nothing here saves.
class CUpdateBonusSystem {
public:
    static CUpdateBonusSystem* config();

    void updateSavedDict(Record save) { setSavedDict(std::move(save)); }
    Record getSavedDict() const { return m_save; }
    void setSavedDict(Record save) { m_save = std::move(save); }

    bool canGetUpdateBonus() const;
    int getGemsForUpdateBonus() const;

    /// Whether `showUpdateBonusTipIfNeeded` would show the notice now.
    bool isUpdateBonusTipDue() const { return !m_hasShownTip && canGetUpdateBonus(); }
    /// Tells the player of a waiting bonus, once a run. Answers whether it did.
    bool showUpdateBonusTipIfNeeded();

    /// Marks this version's bonus as given.
    void saveUpdateBonusVersion();

    /// A new player gets no bonus for the version they start with.
    void checkUpdateBonusVersionData();

    std::string getUpdateMessagePrefix() const;
    std::string getUpdateMessageContent() const;
    std::string getUpdateMessageSubfix() const;
    std::string getUpdateMessageEnd() const;

private:
    Record m_save;
    bool m_hasShownTip = false;
};
