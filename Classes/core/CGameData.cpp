/*
 * Keeps the player's progress in one JSON document, saveRoot, which a load replaces as a whole.
 * Text comes in through readGameData, which sets aside what it cannot use and passes a good
 * document to useDocument. That step adds missing parts, refreshes the values copied into fields,
 * and hands the document to the systems and the current machine. A new game takes the same path
 * from the template, and initGameData then writes the starting values over it. Entries for single
 * machines are created the first time they are asked for.
 */
#include "core/CGameData.h"

#include "casino/achievements/CAchievementSystem.h"
#include "core/AppDelegate.h"
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/SaveHandOver.h"
#include "core/bridge/SNSFunction.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "farm/warehouse/CWarehouseSystem.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr std::string_view kTemplateFile = "data/save.data";
constexpr int kStartingToolsOfEachKind = 5;

constexpr int kStarsPerAchievement = 3;
constexpr int kStarsPerStarLevel = 10;
constexpr int kTopStarLevel = 3;

constexpr std::string_view kNewMachineKeys[] = {"spinnum",   "unlocked",   "bonuSpinID",  "freeSpinID",
                                                "freeHeart", "productNum", "freeSpinNum", "betID"};

// Machine 7 is stored under "machine-7", both in the machine data and in the achievement data.
std::string machineKey(int machineFID) { return fmt::format("machine-{}", machineFID); }

Record readTemplate()
{
    const std::optional<std::string> text = files().read(kTemplateFile);
    if (Record root = text ? json::parse(*text) : nullptr)
        return root;
    // Reported only when the file was read but did not parse; either way the caller gets an empty
    // record that it can fill.
    if (text)
        diagnostics::reportBadResource(kTemplateFile, "not a JSON object");
    return Record::create();
}

/// Every save that the game writes holds these; a JSON object without them is no save of this game.
constexpr std::string_view kKeysOfEverySave[] = {"coins", "level"};

std::string keepAside(std::string_view kind, std::string_view text)
{
    std::string name = fmt::format("{}-save-{}.txt", kind, CGameConfig::getCurrentTime());
    SNSFunction_writeToDocumentsFile(name, text);
    return name;
}

void keepUnreadableSave(std::string_view text)
{
    const std::string name = keepAside("unreadable", text);
    log::error("The save cannot be read. It is kept as {}, and a new game starts.", name);
}
} // namespace

CGameData* CGameData::data()
{
    static CGameData* instance = nullptr;
    if (!instance) {
        AppDelegate::initGameResPath();
        // Published before the load, since the systems that the load creates ask for it.
        instance = new CGameData;
        instance->initExpConfig();
        instance->initGameData();
        instance->initUserSave();
    }
    return instance;
}

bool CGameData::isWholeSave(const Record& root)
{
    // Looks only for the keys, so a player who has spent every chip still has a whole save.
    return std::ranges::all_of(kKeysOfEverySave, [&](std::string_view key) { return root.has(key); });
}

bool CGameData::readGameData(std::string_view text)
{
    if (Record root = json::parse(text)) {
        if (!isWholeSave(root)) {
            // Taking it would start the player over with nothing; the game in play is worth more.
            const std::string name = keepAside("incomplete", text);
            log::error("The save lacks the chips or the level. It is kept as {}, and the game goes on.", name);
            return false;
        }
        useDocument(std::move(root));
        return true;
    }
    // Empty text simply means that there is no save yet, so nothing is kept aside and the answer
    // below is true.
    if (!text.empty())
        keepUnreadableSave(text);
    initUserSave();
    // Once more, so that the bets and the systems start from the new game's values rather than the template's.
    useDocument(saveRoot);
    return text.empty();
}

void CGameData::initUserSave()
{
    // The document has to be replaced first, because initGameData writes into whatever saveRoot
    // holds at that moment.
    useDocument(readTemplate());
    initGameData();
}

void CGameData::initGameData()
{
    lastWin = 0;
    boostType = 1;
    betType = minBetType = levelMaxBetType = 0;

    // The first call from data() runs on an empty document and skips this. The call after
    // useDocument finds the warehouse that was put there, so the starting tools are given once per
    // new game.
    if (saveRoot.has("warehouseData")) {
        for (int tool : kToolFIDs)
            CWarehouseSystem::config()->addResWithFID(tool, kStartingToolsOfEachKind, false, true);
    }

    // These replace whatever balances the template brought along.
    saveRoot.setInt("coins", kStartingChips);
    saveRoot.setInt("gems", 0);
    saveRoot.setInt("farmcoins", kStartingFarmCoins);
    resetLevel(1);
    freeBonusTime = CGameConfig::getCurrentTime();
    saveBounusTime();
}

void CGameData::useDocument(Record root)
{
    saveRoot = std::move(root);
    saveRoot.ensureRecord("machineData");
    saveRoot.ensureRecord("achievementData");
    // A save without a warehouse takes over the template's, so the systems find one at the
    // hand-over below.
    if (!saveRoot.getRecord("warehouseData"))
        saveRoot.setRecord("warehouseData", readTemplate().ensureRecord("warehouseData"));

    // These fields are copies of values in the document and would still describe the previous game
    // if they were not read again here.
    freeBonusTime = saveRoot.getInt("freebonustime");
    curExp = saveRoot.getInt64("exp");
    updateBetRange();
    // Comes after the bet range is refreshed, so that a bet from the previous document cannot
    // carry over.
    betType = levelMaxBetType;
    refreshMineDataIfNeed();

    handOverSave(saveRoot);
    // The machine in play still holds entries of the old document, so it and its achievements are
    // attached again. Before a first machine is chosen there is nothing to attach.
    if (slotMachine) {
        attachMachine();
        attachAchievements();
    }

    // Asked last, when the document is in place, so a save that brings its own identifier keeps
    // it.
    if (getUUID().empty())
        saveUUID(SNSFunction_createUUID());
}

std::string CGameData::getSaveString() const { return json::print(saveRoot.dictionary()); }

void CGameData::saveGameData() { SNSFunction_saveGameData(); }

Record CGameData::getMachineDataWithFID(int machineFID)
{
    if (Record entry = saveRoot.getRecord("machineData").getRecord(machineKey(machineFID)))
        return entry;
    Record entry = Record::create();
    for (std::string_view key : kNewMachineKeys)
        entry.setInt(key, 0);
    // Stored before it is returned, so the next request for this machine finds the entry instead
    // of making another.
    setMachineDataWithIndex(machineFID, entry);
    return entry;
}

void CGameData::setMachineDataWithIndex(int index, const Record& entry)
{
    saveRoot.ensureRecord("machineData").setRecord(machineKey(index), entry);
}

Record CGameData::getAchievementDataWithMachineFID(int machineFID)
{
    Record entry = saveRoot.ensureRecord("achievementData").ensureRecord(machineKey(machineFID));
    // Adds a star count of 0 to an entry that has none and leaves an existing count alone.
    entry.setDefault("starNum", 0);
    return entry;
}

void CGameData::attachAchievements()
{
    const int fid = getSlotMachineFID();
    CAchievementSystem::config()->setAchievementWitMachineFID(fid, getAchievementDataWithMachineFID(fid));
}

int CGameData::getAchievementStarWithMachineFID(int machineFID)
{
    return getAchievementDataWithMachineFID(machineFID).getInt("starNum");
}

int CGameData::getAchievementTotalStarWithMachineFID(int machineFID) const
{
    const auto& achievements = CDataConfig::config()->getAchievementWithMachineFID(machineFID);
    // The most stars that can be earned: a machine with 8 achievements has 24.
    return kStarsPerAchievement * static_cast<int>(achievements.size());
}

int CGameData::getMachineStarLevelWithFID(int machineFID)
{
    // Ten stars make a level and the remainder is dropped: 27 stars give level 2, while 45 would
    // give 4 and are held at 3.
    return std::clamp(getAchievementStarWithMachineFID(machineFID) / kStarsPerStarLevel, 0, kTopStarLevel);
}

std::string CGameData::getUUID() const { return saveRoot.get("uuid").asString(); }

void CGameData::saveUUID(std::string_view uuid)
{
    // An empty identifier is ignored too, so a failed request to the host leaves the place free
    // for a later one.
    if (!uuid.empty() && getUUID().empty())
        saveRoot.setString("uuid", uuid);
}
