/*
 * Plays the task chain's popup, its end dialog and the farm's dog as a player would, with scripted
 * taps on real scenes. TaskScreens enters the lobby and opens the popup on a chosen day by dating
 * the chain's start back; PetDog builds the farm scene straight from a save. Tests tap, let frames
 * pass, then compare the screen with the player's balance and the chain's state. Many tap twice in
 * one frame to prove that a reward or price is booked once, and restart to prove that it was
 * saved.
 */
#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/EventTime.h"
#include "events/taskchain/CDialogTaskReward.h"
#include "events/taskchain/CFarmObjectDog.h"
#include "events/taskchain/CTaskDailyLayer.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "events/taskchain/CTaskUnit.h"
#include "farm/map/CFarmMap.h"
#include "farm/scene/CFarmLayer.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/Stage.h"
#include "tests/support/game/PlayTest.h"
#include "tools/drive/Targets.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;

namespace {

constexpr int kDogType = 86;

class TaskScreens : public PlayTest {
protected:
    static CTaskDailySystem& chain() { return *CTaskDailySystem::getInstance(); }
    static CGameData& player() { return *CGameData::data(); }
    // Reads the chain's record directly, for values the tests want to see in the save and not
    // through the system.
    static Record taskSave() { return save().getRecord("taskDailyData"); }

    static void tapTwiceInOneFrame(std::string_view target)
    {
        // The position is looked up once, since the first tap may already remove or hide the
        // button the second one is aimed at.
        const Vec2 point = drive::locate(target).value();
        tapAt(point);
        tapAt(point);
    }

    /// At the lobby with the daily gift taken, at a level that finishes the first unit.
    void enterLobby(std::string_view changes = R"({"level": "10"})")
    {
        startGameWithoutTutorial(changes);
        // The daily gift would otherwise cover the lobby and take the taps. A failed ASSERT here
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(play("wait 1 \n answer 1 \n await shown CDailyLoginLayer \n tap onClollectReward \n "
                         "await gone CDailyLoginLayer \n wait 1"));
    }

    /// The chain started `days` whole days ago, and then the popup opened on it.
    void openOnDay(int day)
    {
        // The extra second puts the clock just inside the day, where its unit is open: for day 2
        // the chain started 86401 seconds ago. The product is widened to 64 bits before it is
        // subtracted from the time.
        chain().setFirstPopTime(event_time::now() - (day - 1) * int64_t{kSecondsPerDay} - 1);
        CTaskDailyLayer::showTaskDailyLayer();
        ASSERT_TRUE(play("wait 1.5"));
    }

    static TaskOpenState shownState(int unit)
    {
        // Asks the card on the screen, which can differ from the system's state until the popup
        // has followed a change. The popup must be open, as getInstance is null once it has
        // closed.
        return CTaskDailyLayer::getInstance()->getUnitCard(unit)->getOpenState();
    }
};

TEST_F(TaskScreens, ACollectedUnitIsPaidOnceAndStaysCollectedAfterARestart)
{
    enterLobby();
    const int64_t gems = player().getGems();
    ASSERT_TRUE(play("tap onToTaskCall \n await shown CTaskDailyLayer \n wait 1.5"));
    // The chain starts when the popup is first opened, not when the level is reached; about two
    // seconds of play have passed since then.
    EXPECT_EQ(chain().getFirstPopTime(), event_time::now() - 2);
    shot("tasks_day1");
    tapTwiceInOneFrame("onMenuItemCollect");
    ASSERT_TRUE(play("wait 1 \n expect gone onMenuItemCollect"));
    // One reward of 3 gems for two taps.
    EXPECT_EQ(player().getGems(), gems + 3);
    EXPECT_EQ(shownState(1), kTaskCollected);

    // Nothing else was saved after the collection, and the game is stopped there.
    restart();
    EXPECT_EQ(player().getGems(), gems + 3);
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskCollected);
    EXPECT_EQ(taskSave().getInt("finishCount"), 1);
    EXPECT_FALSE(chain().getAnyUnitIsCanCollect());
}

TEST_F(TaskScreens, AMissedUnitReopensOnceItsPriceIsPaidAndRunsToTheChainsEnd)
{
    // 60 farm coins are too few for the price of 100, which the balance further down shows: 60 +
    // 100 - 100 = 60.
    enterLobby(R"({"level": "10", "farmcoins": "60"})");
    openOnDay(2);
    EXPECT_EQ(shownState(1), kTaskExpired);
    ASSERT_TRUE(play("expect shown onMenuItemRestar"));
    shot("tasks_missed");

    // Short of farm coins the shop opens and the unit stays missed.
    ASSERT_TRUE(play("tap onMenuItemRestar \n await shown CIapLayer"));
    // The shop lies over the popup and has to go before the button can be tapped again.
    shown("CIapLayer")->removeFromParent();
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskExpired);
    EXPECT_EQ(player().getFarmCoins(), 60);

    player().addFarmCoins(100);
    // A second payment would fail for lack of coins and open the shop, so the balance and the
    // reopen count below are both checked.
    tapTwiceInOneFrame("onMenuItemRestar");
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(player().getFarmCoins(), 60);
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskReopened);
    // A reopened unit is no longer bound to its own day but ends together with the chain.
    EXPECT_EQ(chain().getUnitFinishTime(1), chain().getAllFinishTime());
    EXPECT_EQ(chain().getReopenCount(), 1);

    // Its countdown runs to the chain's end, seven days on, and it can be collected.
    ASSERT_TRUE(play("expect text unit1/labelTTF_timeRemain \"6 days\" \n tap onMenuItemCollect \n wait 0.5"));
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskCollected);
    restart();
    EXPECT_EQ(player().getFarmCoins(), 60);
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskCollected);
}

TEST_F(TaskScreens, APopupLeftOpenPastTheChainsEndClosesAndPaysNothing)
{
    enterLobby();
    openOnDay(8);
    chain().reopenUnit(1);
    ASSERT_TRUE(play("wait 0.5 \n expect shown onMenuItemCollect"));
    // The position is kept from when the button is still there, so that the later tap lands on the
    // same spot whatever the popup shows by then.
    const Vec2 collect = drive::locate("onMenuItemCollect").value();
    const int64_t gems = player().getGems();

    // From day 8 this leads past the start of day 9, the chain's end. The tap follows at once,
    // before the popup has had a frame in which to close.
    jump(kSecondsPerDay);
    tapAt(collect);
    ASSERT_TRUE(play("wait 1 \n expect gone CTaskDailyLayer"));
    EXPECT_EQ(player().getGems(), gems);
    // The refused tap leaves the unit as it was, neither collected nor marked as paid.
    EXPECT_EQ(chain().getUnitOpenState(1), kTaskReopened);
}

TEST_F(TaskScreens, ASaveHandedOverWhileThePopupIsOpenIsShownOrClosesIt)
{
    enterLobby();
    openOnDay(1);
    EXPECT_EQ(shownState(1), kTaskOpen);

    // The card has to follow the new save without being reopened: the button disappears and the
    // state becomes collected.
    changeSave(R"({"taskDailyData": {"1": {"openState": "3"}}})");
    ASSERT_TRUE(play("wait 0.5 \n expect gone onMenuItemCollect"));
    EXPECT_EQ(shownState(1), kTaskCollected);

    // A damaged unit is shown as waiting, and the others go on.
    changeSave(R"({"taskDailyData": {"2": "7"}})");
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_EQ(shownState(1), kTaskCollected);

    // A start time of -1 leaves no running chain to show, so the popup closes itself and clears
    // its instance.
    changeSave(R"({"taskDailyData": {"firstPopTime": "-1"}})");
    ASSERT_TRUE(play("wait 1.5 \n expect gone CTaskDailyLayer"));
    EXPECT_EQ(CTaskDailyLayer::getInstance(), nullptr);
}

TEST_F(TaskScreens, TheDogCardGivesTheDogOnlyForAllSevenUnits)
{
    enterLobby();
    openOnDay(1);
    // With units missing, the tap only explains the condition, and closing the message returns to
    // the popup.
    ASSERT_TRUE(play("tap onMenuItemDogCollect \n await shown CDialogAlertLayer"));
    EXPECT_FALSE(chain().getIsHaveDog());
    ASSERT_TRUE(play("expect text CDialogAlertLayer \"You must complete all tasks to receive the pet dog!\" \n "
                     "tap onOK \n await gone CDialogAlertLayer \n expect shown CTaskDailyLayer"));

    for (int unit = 1; unit <= CTaskDailySystem::kUnitCount; ++unit)
        chain().setUnitOpenState(unit, kTaskCollected);
    // The first tap gives the dog and closes the popup; the second must not bring a second dog or
    // message.
    tapTwiceInOneFrame("onMenuItemDogCollect");
    ASSERT_TRUE(play("await gone CTaskDailyLayer \n expect shown CDialogAlertLayer"));
    shot("tasks_dog_won");
    EXPECT_TRUE(chain().getIsHaveDog());
    restart();
    EXPECT_TRUE(chain().getIsHaveDog());
    EXPECT_FALSE(chain().getIsDisplayTaskBtn());
}

TEST_F(TaskScreens, TheEndDialogPaysWhatWasLeftOnceAndIsNotOfferedAgain)
{
    enterLobby();
    // Nine whole days ago is past the end, which comes eight days after the start, so the end
    // dialog is due.
    chain().setFirstPopTime(event_time::now() - 9 * int64_t{kSecondsPerDay});
    chain().updateUnitProgress();
    // The finished unit is written to the save before the lobby is loaded, so the later check
    // after a restart starts from a stored state.
    CGameData::saveGameData();
    const int64_t gems = player().getGems();

    // The dialog is not opened by the test: loading the lobby has to offer it.
    CLoadingLayer::showWithNexSceneType(kNextSceneLobby);
    ASSERT_TRUE(play("await shown CDialogTaskReward \n wait 1 \n expect text labelBM_gemNum 3 \n "
                     "expect text labelBM_coinNum 0"));
    shot("tasks_end_reward");
    tapTwiceInOneFrame("onCollect");
    ASSERT_TRUE(play("await gone CDialogTaskReward"));
    EXPECT_EQ(player().getGems(), gems + 3);

    restart();
    EXPECT_EQ(player().getGems(), gems + 3);
    EXPECT_FALSE(chain().getIsDisplayDialogTaskReward());
}

TEST_F(TaskScreens, AnEndDialogWithNothingLeftStillGivesTheDogForAllSeven)
{
    enterLobby();
    chain().setFirstPopTime(event_time::now() - 9 * int64_t{kSecondsPerDay});
    for (int unit = 1; unit <= CTaskDailySystem::kUnitCount; ++unit)
        chain().setUnitOpenState(unit, kTaskCollected);
    // Opened directly, because with every unit collected there is no reward left that would make
    // the dialog due.
    CDialogTaskReward* dialog = CDialogTaskReward::showDialogReward();
    EXPECT_EQ(dialog->getGems(), 0);
    EXPECT_EQ(dialog->getFarmCoins(), 0);
    ASSERT_TRUE(play("wait 1 \n tap onCollect \n await gone CDialogTaskReward"));
    // Collecting zero gems and coins still hands over the dog, so the button must not be skipped
    // for empty amounts.
    EXPECT_TRUE(chain().getIsHaveDog());
}

TEST_F(TaskScreens, PlayNowOnASlotTaskOpensTheFirstMachineUnlessASlotScreenIsOpen)
{
    enterLobby();
    openOnDay(3);
    ASSERT_TRUE(play("tap unit3/onMenuItemPlayNow \n await shown CGameLayer \n wait 2"));
    EXPECT_EQ(CTaskDailyLayer::getInstance(), nullptr);

    // The popup now lies over a running slot machine. Play Now should just close it; a loading
    // screen would mean that the machine was being opened anew.
    CTaskDailyLayer::showTaskDailyLayer();
    ASSERT_TRUE(play("wait 1.5 \n tap unit3/onMenuItemPlayNow \n await gone CTaskDailyLayer \n wait 1 \n "
                     "expect shown CGameLayer \n expect gone CLoadingLayer"));
}

TEST_F(TaskScreens, PlayNowTakesTheOtherTasksToTheirPlaces)
{
    enterLobby();
    openOnDay(7);
    shot("tasks_day7");
    ASSERT_TRUE(play("tap unit7/onMenuItemPlayNow \n await gone CTaskDailyLayer \n expect shown COrdersLayer"));
    shown("COrdersLayer")->removeFromParent();

    // The chain's start is moved again, from day 7 to day 4, to reach the other unit's button.
    openOnDay(4);
    shot("tasks_day4");
    ASSERT_TRUE(play("tap unit4/onMenuItemPlayNow \n await gone CTaskDailyLayer \n "
                     "expect shown CWarehouseUpgradeLayer"));
}

TEST_F(TaskScreens, TheSecondChainHasItsOwnCardsAndSendsItsBuildingTasksToTheFarm)
{
    enterLobby();
    chain().setVersion2();
    CTaskDailyLayer::showTaskDailyLayer();
    ASSERT_TRUE(
        play("wait 1.5 \n expect text unit1/node_day1 \"Open Milky Way\" \n expect shown unit1/onMenuItemPlayNow"));
    shot("tasks_second_chain");
    ASSERT_TRUE(play("tap unit1/onMenuItemPlayNow"));
    // The building is remembered by the chain at the tap, before the farm scene exists, so that
    // the farm can read it on arrival.
    EXPECT_EQ(chain().getBuildType(), 25);
    ASSERT_TRUE(play("await shown CFarmLayer"));
}

class PetDog : public TaskScreens {
protected:
    // Returns null when the farm holds no object of this type or one of another class; callers
    // therefore check it with ASSERT_NE before use.
    CFarmObjectDog* openFarm(std::string_view changes)
    {
        CGameConfig::setIsCloseGameGuide(true);
        // The save has to be in place before the farm layer is created, since the dog is built
        // from it.
        startRules(changes);
        director().replaceScene(Scene::create(CFarmLayer::create("normal")));
        wait(1);
        return dynamic_cast<CFarmObjectDog*>(CFarmMap::getInstance()->getFarmObject(kDogType));
    }

    // Collision points are given in the space of the dog's parent, not in the dog's own.
    static Vec2 inMap(const CFarmObjectDog& dog, Vec2 world) { return dog.getParent()->convertToNodeSpace(world); }

    static int warehouseTotal() { return CWarehouseSystem::config()->getTotalResNum(); }
};

TEST_F(PetDog, ItsBubbleTakesTapsWhereItIsDrawn)
{
    // A product time of 0 lies far more than six hours back, so a gift is ready and the bubble is
    // shown.
    CFarmObjectDog* dog = openFarm(R"({"level": "10", "taskDailyData": {"haveDog": "1", "getProductTime": "0"}})");
    ASSERT_NE(dog, nullptr);
    const Sprite* bubble = dog->getTips();
    ASSERT_NE(bubble, nullptr);
    CFarmMap::getInstance()->moveToTargetObject(kDogType, 0.1f);
    wait(1);
    shot("pet_dog");
    const Node* animation = bubble->getParent();
    const Rect box = bubble->getBoundingBox();
    // getBoundingBox is relative to the bubble's parent, so that node does the conversion. The
    // point lies a fifth of the height below the top edge, well inside the bubble.
    const Vec2 top = animation->convertToWorldSpace({box.center().x, box.top() - box.size.height * 0.2f});
    // The qualified call runs the base class check alone and misses, which proves that the hit in
    // the next check comes from the bubble and not from the dog's body.
    EXPECT_FALSE(dog->CFarmObject::checkForCollision(inMap(*dog, top)));
    EXPECT_TRUE(dog->checkForCollision(inMap(*dog, top)));

    // The bubble's box taken as if it were in the dog's own space lies off the drawn bubble.
    const Vec2 unconverted = dog->convertToWorldSpace({box.center().x, box.top() - 1});
    EXPECT_FALSE(dog->checkForCollision(inMap(*dog, unconverted)));
}

TEST_F(PetDog, PaysOnceEverySixHoursAndIsOnlyPettedInBetween)
{
    CFarmObjectDog* dog = openFarm(R"({"level": "10", "taskDailyData": {"haveDog": "1", "getProductTime": "0"}})");
    ASSERT_NE(dog, nullptr);
    const int before = warehouseTotal();
    dog->executeFunc({});
    EXPECT_FALSE(dog->isReadyToPet());
    const int paid = warehouseTotal() - before;
    EXPECT_GE(paid, 1);
    EXPECT_LE(paid, 5);
    EXPECT_EQ(dog->getTips(), nullptr);
    EXPECT_EQ(taskSave().getInt64("getProductTime"), event_time::now());
    // The time is also in the stored save, so quitting right after the gift does not make it
    // available again.
    EXPECT_EQ(storedSave().getRecord("taskDailyData").getInt64("getProductTime"), event_time::now());

    wait(1.5);
    EXPECT_TRUE(dog->isReadyToPet());
    // These two only pet the dog: the time of the last gift is still less than six hours ago.
    dog->executeFunc({});
    dog->executeFunc({});
    EXPECT_EQ(warehouseTotal() - before, paid);

    jump(6 * kSecondsPerHour);
    dog->executeFunc({});
    EXPECT_GT(warehouseTotal() - before, paid);
}

/// The kinds of product (1 raw, 3 goods) and the amounts that many of the dog's gifts bring at a level.
std::pair<std::set<int>, std::set<int>> drawGifts(CFarmObjectDog& dog, int level)
{
    CWarehouseSystem* warehouse = CWarehouseSystem::config();
    std::set<int> kinds;
    std::set<int> amounts;
    // The gift is random, so it is drawn often enough for the sets to show its whole range.
    for (int draw = 0; draw < 200; ++draw) {
        const int total = warehouse->getTotalResNum();
        std::map<int, int> raw;
        for (const Record& row : CDataConfig::config()->getSortedProductDataArrayWithProductType(1, 0, level))
            raw[row.getInt("FID")] = warehouse->getResNumWithFID(row.getInt("FID"));
        dog.getRandProduct();
        amounts.insert(warehouse->getTotalResNum() - total);
        // The kind is found by elimination: if no raw product's stock has changed, the gift is
        // counted as goods. The level passed in must be that of the save, or an unlocked raw
        // product could be missed.
        const bool gotRaw = std::ranges::any_of(
            raw, [&](const auto& held) { return warehouse->getResNumWithFID(held.first) != held.second; });
        kinds.insert(gotRaw ? 1 : 3);
    }
    return {kinds, amounts};
}

// At level 10 as many goods as raw products are unlocked, so every gift is raw; at level 40 about twice as many.
TEST_F(PetDog, GivesOnlyRawProductsWhileThereAreNoMoreGoodsThanThose)
{
    CFarmObjectDog* dog = openFarm(R"({"level": "10", "taskDailyData": {"haveDog": "1"}})");
    ASSERT_NE(dog, nullptr);
    const auto [kinds, amounts] = drawGifts(*dog, 10);
    EXPECT_EQ(kinds, std::set<int>{1});
    // Every amount from 1 to 5 turns up and no other. A gift that did not reach the warehouse
    // would add a 0 and fail here.
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(PetDog, GivesGoodsTooOnceTheyOutnumberRawProducts)
{
    CFarmObjectDog* dog = openFarm(R"({"level": "40", "taskDailyData": {"haveDog": "1"}})");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(drawGifts(*dog, 40).first, (std::set<int>{1, 3}));
}

TEST_F(PetDog, BeforeItIsWonTheFarmShowsTheWayToTheTasks)
{
    CFarmObjectDog* dog = openFarm(R"({"level": "10"})");
    ASSERT_NE(dog, nullptr);
    // The sign stands in for the dog under the same object type, so the farm object exists before
    // the dog is won.
    ASSERT_NE(dog->getAniNode(), nullptr);
    EXPECT_EQ(dog->getAniNode()->getName(), "Dog_ani_node");
    EXPECT_EQ(dog->getTips(), nullptr);
    CFarmMap::getInstance()->moveToTargetObject(kDogType, 0.1f);
    wait(1);
    shot("dog_sign");
    dog->executeFunc({});
    ASSERT_TRUE(play("wait 1.5 \n expect shown CTaskDailyLayer"));
    shot("tasks_from_farm");
}

TEST_F(PetDog, IsHiddenAndDeafWhileTheTasksAreNotOffered)
{
    // At this level the tasks are not offered yet. The object still exists, so both its picture
    // and its reaction to a tap have to be switched off.
    CFarmObjectDog* dog = openFarm(R"({"level": "2"})");
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(dog->getAniNode()->isVisible());
    dog->executeFunc({});
    ASSERT_TRUE(play("wait 1 \n expect gone CTaskDailyLayer"));
}

} // namespace
