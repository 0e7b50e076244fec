/*
 * Checks how a save document is taken in, completed and swapped during play. An unreadable text
 * starts a new game, a readable one without chips or level is refused while play goes on, and an
 * accepted one gets the parts it lacks. Rejected texts are set aside through writeToDocumentsFile,
 * so tests call forgetCalls() before a load to see just its own calls. After a swap the game must
 * work on the new document alone, which the tests check through the machine in play and weak
 * references.
 */
#include "casino/machine/CSlotMachine.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/GameConfig.h"
#include "core/cloud/UserDocumentHelper.h"
#include "engine/base/Json.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SaveText.h"

using namespace engine;
using namespace testing;

namespace {

class SaveDocument : public GameTest {
protected:
    static CGameData& player() { return *CGameData::data(); }

    static void expectNewPlayer()
    {
        EXPECT_EQ(player().getCoins(), 100000);
        EXPECT_EQ(player().getGems(), 0);
        EXPECT_EQ(player().getFarmCoins(), 500);
        EXPECT_EQ(player().getLevel(), 1);
        EXPECT_EQ(player().freeBonusTime, CGameConfig::getCurrentTime());
        EXPECT_THAT(player().getUUID(), Not(IsEmpty()));
        for (int tool : kToolFIDs)
            EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(tool), 5) << tool;
    }

    /// Puts `value` in place of each value of the document in turn, however deep, and loads and plays that save.
    void loadWithEachValueReplaced(const Record& root, Record part, const engine::Value& value)
    {
        for (const std::string& key : part.keys()) {
            const engine::Value original = part.get(key);
            // `part` shares its dictionary with the document under `root`, so printing the root
            // includes this change.
            part.set(key, value);
            // Null chips or a null level are none: such a document is refused, and play goes on.
            ASSERT_EQ(player().readGameData(json::print(root.dictionary())), CGameData::isWholeSave(root)) << key;
            // Lets the game run on the changed save, since a bad value may do harm only when it is
            // used.
            wait(0.15);
            // Has to come before the descent: otherwise the values below would be changed in a
            // part no longer in the document, and more than one value would differ at a time.
            part.set(key, original);
            loadWithEachValueReplaced(root, Record(original), value);
        }
    }
};

TEST_F(SaveDocument, AnUnreadableSaveIsKeptAsideAndANewGameStarts)
{
    startRules();
    expectNewPlayer();

    // A text that breaks off, JSON that is no dictionary, and no JSON at all.
    for (const char* text : {R"({"coins": "9)", "[1]", "nonsense"}) {
        // Gives the player something to lose, so that the values of a new game prove the old ones
        // are gone.
        changeSave(R"({"coins": "7", "level": "30"})");
        forgetCalls();
        EXPECT_FALSE(player().readGameData(text));
        EXPECT_THAT(calls("writeToDocumentsFile"), ElementsAre(HasSubstr(text)));
        expectNewPlayer();
    }

    forgetCalls();
    // An empty text means there is no save yet: that is a success, and there is nothing to set
    // aside.
    EXPECT_TRUE(player().readGameData(""));
    EXPECT_THAT(calls("writeToDocumentsFile"), IsEmpty());
    expectNewPlayer();
}

TEST_F(SaveDocument, MissingPartsAreCreatedAndUnknownKeysSurvive)
{
    startRules();
    const std::vector<std::string> keys = save().keys();
    // Has the chips and level needed to be accepted, an unknown key, and a vipData of the wrong
    // kind; most other parts are absent.
    ASSERT_TRUE(player().readGameData(R"({"coins": "7", "gems": "0", "farmcoins": "8", "level": "1",)"
                                      R"( "future": {"list": [1, "2", true]}, "vipData": "5", "uuid": "mine"})"));
    // Filling the gaps does not write the save.
    EXPECT_EQ(saveCount(), 0);

    const Record written = recordOf(player().getSaveString());
    for (const std::string& key : keys)
        EXPECT_TRUE(written.has(key) || !(key.ends_with("Data") || key == "nsendingio")) << key;
    // Both sides go through the same printer, so spacing cannot make them differ.
    EXPECT_EQ(json::print(written.get("future")), json::print(json::parseValue(R"({"list": [1, "2", true]})")));
    // The text "5" has been replaced by a proper record with its starting values.
    EXPECT_EQ(written.getRecord("vipData").getString("getDailyRewardTime"), "0");
    EXPECT_EQ(written.getRecord("warehouseData").getString("level"), "1");
    EXPECT_TRUE(written.getArray("playerShopData"));
    EXPECT_EQ(player().getCoins(), 7);
    EXPECT_EQ(player().getFarmCoins(), 8);

    // An id that is already there is not overwritten.
    player().saveUUID("another");
    EXPECT_EQ(player().getUUID(), "mine");
}

TEST_F(SaveDocument, ADeliveredDocumentWithoutChipsOrLevelIsRefusedAndPlayGoesOn)
{
    startRules(R"({"coins": "777", "gems": "12", "farmcoins": "34", "level": "9"})");
    player().setSlotMachineWithFID(2);
    const std::string before = player().getSaveString();

    // The first two lack both chips and level, the third lacks the level and the fourth the chips.
    for (const char* text :
         {"{}", R"({"vipData": {}, "uuid": "another"})", R"({"coins": "5", "gems": "5", "farmcoins": "5"})",
          R"({"gems": "1", "farmcoins": "1", "level": "50"})"}) {
        forgetCalls();
        EXPECT_FALSE(GameConfig::setGameData(text)) << text;
        EXPECT_THAT(calls("writeToDocumentsFile"), ElementsAre(HasSubstr(text))) << text;
        EXPECT_EQ(player().getSaveString(), before) << text;
    }
    EXPECT_EQ(player().getCoins(), 777);
    EXPECT_EQ(player().getLevel(), 9);
    // The machine entered before the refusals must still write to the save in use, not to a record
    // that was dropped.
    player().getSlotMachine()->addFreeSpinNum(1);
    EXPECT_EQ(player().getMachineDataWithFID(2).getInt("freeSpinNum"), 1);
}

TEST_F(SaveDocument, NoValueOfTheWrongKindOrSizeStopsTheGame)
{
    startRules(R"({"level": "40", "villeIsOpened": "1"})");
    player().setSlotMachineWithFID(1);
    wait(1);
    // Parsed anew from text, so changing it does not touch the save in play.
    const Record root = recordOf(player().getSaveString());

    for (const char* value :
         {"null", "true", "[[]]", R"({"a": {}})", "1e300", R"("-9223372036854775808")", R"("9223372036854775807")"})
        loadWithEachValueReplaced(root, root, json::parseValue(value));
}

TEST_F(SaveDocument, ASaveDeliveredInMidPlayLeavesNothingHoldingTheOldOne)
{
    startRules();
    player().setSlotMachineWithFID(2);
    // Weak references do not keep the parts alive; they turn empty once the last owner lets go,
    // and one still set afterwards names the part that is being held.
    std::vector<std::pair<std::string, Weak<Object>>> oldParts{
        {"machine", player().getMachineDataWithFID(2).dictionary()},
        {"achievements", player().getAchievementDataWithMachineFID(2).dictionary()},
        {"stalls", save().getArray("playerShopData")}};
    for (const std::string& key : save().keys())
        oldParts.emplace_back(key, save().getRecord(key).dictionary());

    changeSave(R"({"machineData": {"machine-2": {"freeSpinNum": "4"}}})");
    step();

    for (const auto& [name, part] : oldParts)
        EXPECT_FALSE(part) << name;
    // The machine was entered under the old save. Reaching 4 + 1 = 5 shows that it now reads and
    // writes the new record.
    player().getSlotMachine()->addFreeSpinNum(1);
    EXPECT_EQ(player().getMachineDataWithFID(2).getInt("freeSpinNum"), 5);
}

TEST_F(SaveDocument, TenStarsMakeAStarLevel)
{
    startRules();
    EXPECT_EQ(player().getAchievementTotalStarWithMachineFID(1), 30);
    // Full tens count, so 29 stars are level 2, and the level stops at 3 even with 45 stars.
    for (auto [stars, level] : {std::pair{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {45, 3}}) {
        player().getAchievementDataWithMachineFID(7).setInt("starNum", stars);
        EXPECT_EQ(player().getMachineStarLevelWithFID(7), level) << stars;
    }
}

TEST(SaveSummary, IsMinusOneWhereTheTextDoesNotSay)
{
    UserDocumentHelper& reader = *UserDocumentHelper::getInstance();
    EXPECT_EQ(reader.parseGameLevelByGameData(R"({"level": "12", "gems": "3"})"), 12);
    // The gold number is read from the "gems" key.
    EXPECT_EQ(reader.parseGameGoldNumber(R"({"level": "12", "gems": "3"})"), 3);
    // A level must be written as text: the bare number 12 gives -1, like a missing key or an
    // unreadable document.
    for (const char* text : {"{}", R"({"level": 12})", "nonsense"})
        EXPECT_EQ(reader.parseGameLevelByGameData(text), -1) << text;
}

} // namespace
