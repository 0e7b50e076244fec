/*
 * Decides whether the player is due gems for an update, by comparing the version stored in the
 * save with the running one, and supplies the texts of the popup. Recording the running version is
 * what ends the offer, both after collecting and for a new player.
 */
#include "events/updatebonus/CUpdateBonusSystem.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/cloud/UserDocumentManager.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {
constexpr int kBonusGems = 10;
constexpr int kFirstLevelWithBonus = 2;

// Returned as it stands, without a lookup in the translations, unlike the other messages.
constexpr std::string_view kReleaseNotes =
    "1. New slot - Santa's Sleigh - unlockable at level 1.\n"
    "2. Christmas stockings will appear while playing. Tap them to receive free chips!\n"
    "3. Added Christmas music and decorations to the farm and to town.\n"
    "4. Added new Daily Bonus feature; play every day to get free gems, chips, and coins. (DEC 22 - DEC 29)\n"
    "5. Added a special Christmas sale. (DEC 21 - JAN 05)\n"
    "6. Fixed some bugs reported by players, game is now more stable.";

// Compares as numbers, so 2.10 is newer than 2.9, which a text comparison would get wrong.
// "2.10.3" gives (2, 10), and the resize makes sure that two parts exist.
std::pair<int, int> majorAndMinorOf(std::string_view version)
{
    std::vector<std::string> parts = split(version, ".");
    parts.resize(2);
    return {parseInt(parts[0]), parseInt(parts[1])};
}

// The English text is itself the key, so rewording a message also changes which translation is
// found.
std::string localized(std::string_view key) { return CGameConfig::getLocalizedString(key); }
} // namespace

CUpdateBonusSystem* CUpdateBonusSystem::config() { return &immortal<CUpdateBonusSystem>(); }

// Only an increase of the major or minor number counts: going from 2.3.1 to 2.3.5 earns nothing,
// going on to 2.4.0 does.
bool CUpdateBonusSystem::canGetUpdateBonus() const
{
    return CGameData::data()->getLevel() >= kFirstLevelWithBonus &&
           majorAndMinorOf(m_save.getString("updateBonusVersion")) < majorAndMinorOf(CGameConfig::getVersion());
}

int CUpdateBonusSystem::getGemsForUpdateBonus() const { return kBonusGems; }

bool CUpdateBonusSystem::showUpdateBonusTipIfNeeded()
{
    if (!isUpdateBonusTipDue())
        return false;
    // Not straight to the host, whose answer would go to whoever showed the previous alert.
    UserDocumentManager::getInstance()->showMessageBox(
        localized("Notice"), localized("You’ve received some bonus gems. Visit your farm to collect them!"),
        localized("OK"), "", false, {});
    // Kept in memory and not in the save, so the notice can return after a restart while the bonus
    // is still waiting.
    m_hasShownTip = true;
    return true;
}

void CUpdateBonusSystem::saveUpdateBonusVersion() { m_save.setString("updateBonusVersion", CGameConfig::getVersion()); }

// Level 1 without a single spin is what marks a player as new here.
void CUpdateBonusSystem::checkUpdateBonusVersionData()
{
    if (CGameData::data()->getLevel() == 1 && CGameData::data()->getTotalSpin() == 0)
        saveUpdateBonusVersion();
}

std::string CUpdateBonusSystem::getUpdateMessagePrefix() const
{
    return localized("A new version(") + CGameConfig::getVersion() +
           localized(") is now available! We’re super excited to provide you with this awesome update to Plowreel!");
}

std::string CUpdateBonusSystem::getUpdateMessageContent() const { return std::string(kReleaseNotes); }

std::string CUpdateBonusSystem::getUpdateMessageSubfix() const
{
    return localized("To thank you for your continued support we’re also giving you some bonus gems. We hope you keep "
                     "enjoying your time in Plowreel!");
}

std::string CUpdateBonusSystem::getUpdateMessageEnd() const { return localized("The Plowreel Team"); }
