/*
 * Plays the prize lottery's screens against a server whose answers the test gives by hand: late,
 * twice, unreadable or not at all. A screen sends through CLotteryRequests, which covers the game
 * while it waits, and the natives bring the answer back. Tickets and awards must come out right
 * whether the screen that asked is still open or not. An exchange is written to the save as
 * pending before its answer, so that a later confirmation or the awards list can settle it after a
 * lost answer or a restart.
 */
#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "core/bridge/ServerProxyHelper.h"
#include "desktop/Session.h"
#include "engine/scene/Director.h"
#include "events/collection/CFarmActivitySystem.h"
#include "events/lottery/CLotteryBounsLayer.h"
#include "events/lottery/CLotteryGameLayer.h"
#include "events/lottery/CLotteryGetTicketLayer.h"
#include "events/lottery/CLotteryRequests.h"
#include "events/lottery/CLotterySystem.h"
#include "farm/products/CFarmMachineBar.h"
#include "farm/warehouse/CWarehouseSystem.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/game/PlayTest.h"
#include "ui/controls/MyControlStepper.h"
#include "ui/dialogs/CGameAlert.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using lottery_answers::Award;
using lottery_answers::AwardType;

namespace {

/// The lottery server held back: the test answers each request itself, late or not at all.
class LotteryScreens : public PlayTest {
protected:
    void startLottery(std::string_view changes)
    {
        // The answers are in place before the rules start, because a save with a pending exchange
        // asks for the awards list by itself. The empty handlers leave a request open until the
        // test calls a native; the counters record how many were sent.
        answer(SNSGameHelper_isFacebookLogin, [] { return true; });
        answer(ServerProxyHelper_getLotteryInfo, [] {});
        answer(ServerProxyHelper_getLotteryAwardList, [this] { ++m_lists; });
        answer(ServerProxyHelper_doLottery, [this] { ++m_draws; });
        answer(ServerProxyHelper_removeLotteryAward, [this] { ++m_removals; });
        startRules(changes);
    }

    static CLotterySystem& lottery() { return *CLotterySystem::config(); }
    static CLotteryRequests& requests() { return *CLotteryRequests::config(); }

    /// Whether the host shows its busy indicator, or anything else over the game, after the frame.
    bool isCovered()
    {
        // The frame comes first because the indicator is judged as it stands after an update, not
        // in the middle of a call.
        step();
        return session().overlay() != nullptr;
    }

    void clearScreens()
    {
        // Takes the screens away without their onClose, so nothing that closing would open, such
        // as the ticket screen, gets in the way of the next round.
        director().getRunningScene()->removeAllChildren();
        step();
    }

    /// The exchanges still waiting in what a restart would find.
    int storedPendingExchanges()
    {
        const auto save = storedSave();
        const Array* pending = save.getRecord("lotteryData").getArray("pendingExchanges");
        // A save that has no such list counts as having none pending.
        return pending ? static_cast<int>(pending->size()) : 0;
    }

    int m_draws = 0;
    int m_removals = 0;
    int m_lists = 0;
};

// One way for the server to answer a draw, and what must follow: whether it costs the ticket, and
// whether the player is told something.
struct DrawAnswer {
    const char* name;
    void (*native)(std::string_view);
    const char* text;
    bool spends;
    bool alerts;
};

// An answer without a level and one with a level out of range both keep the ticket, but only the
// second brings up a message.
const DrawAnswer kDrawAnswers[] = {
    {"won level 2", natives::doLotterySucceedNative, R"({"awardlevel": 2})", true, true},
    {"unreadable", natives::doLotterySucceedNative, "not json", false, false},
    {"no level", natives::doLotterySucceedNative, R"({"level": 2})", false, false},
    {"level 11", natives::doLotterySucceedNative, R"({"awardlevel": 11})", false, true},
    {"failed", natives::doLotteryFailedNative, "", false, true},
};

TEST_F(LotteryScreens, EachDrawAnswerLiftsTheCoverAndSpendsATicketOnlyForAWin)
{
    startLottery(R"({"lotteryData": {"tickets": "30"}})");
    for (const DrawAnswer& answer : kDrawAnswers) {
        SCOPED_TRACE(answer.name);
        // Each answer is tried with the wheel open and after it has closed, since a ticket must be
        // spent for a win even when no wheel is left to show it.
        for (const bool closedFirst : {false, true}) {
            SCOPED_TRACE(closedFirst ? "after closing" : "open");
            const int tickets = lottery().getTickets();
            CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
            // The wheel takes no spin before its levels have been answered. An empty list is a
            // valid answer, so it is enough here.
            natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
            ASSERT_TRUE(play("wait 1.2"));
            const int draws = m_draws;
            wheel->onSpin();
            wheel->onSpin(); // a second tap while the server draws
            EXPECT_EQ(m_draws, draws + 1);
            EXPECT_TRUE(isCovered());
            if (closedFirst)
                wheel->onClose();
            answer.native(answer.text);
            // The first call settles the request, so the second finds none waiting and must
            // neither spend another ticket nor put the cover back.
            answer.native(answer.text); // and once more, unasked
            EXPECT_FALSE(isCovered());
            EXPECT_EQ(lottery().getTickets(), tickets - (answer.spends ? 1 : 0));
            // Reads the stored save as well: the ticket has to be gone from there at once, or a
            // restart now would give it back.
            EXPECT_EQ(storedSave().getRecord("lotteryData").getInt("tickets"), lottery().getTickets());
            if (closedFirst) // the ticket screen that the wheel left for counts the ticket
                ASSERT_TRUE(
                    play(fmt::format("wait 0.5 \n expect text m_labelTickets \"{}/99\"", lottery().getTickets())));
            if (!closedFirst) {
                EXPECT_EQ(wheel->getSpinState() != WheelSpin::kIdle, answer.spends);
                // Long enough for a winning wheel to run out and show its prize; after a refusal
                // it should have been idle all along.
                wait(14);
                // The angles fit ten segments of 36 degrees, turned back from 360: segment 5 gives
                // 360 - 180 = 180, and segment 2, in the next test, 360 - 72 = 288. Adding 360
                // before fmod turns a small negative rotation into its positive equal.
                EXPECT_EQ(wheel->getSpinState(), WheelSpin::kIdle);
                // Level 2 stops at segment 5, half a turn round; a refused draw leaves the wheel where it was.
                EXPECT_NEAR(std::fmod(wheel->getWheel()->getRotation() + 360, 360), answer.spends ? 180 : 0, 0.01);
                // The prize, why there is none, or nothing for an answer that names no level.
                EXPECT_EQ(shown("CGameAlert") != nullptr, answer.alerts);
            }
            clearScreens();
        }
    }
}

TEST_F(LotteryScreens, ADrawAnsweredLateIsTheOnlyOneOutAndSpendsOneTicket)
{
    startLottery(R"({"lotteryData": {"tickets": "5"}})");
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "after closing" : "open");
        const int tickets = lottery().getTickets();
        const int draws = m_draws;
        CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
        natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
        ASSERT_TRUE(play("wait 1.2"));
        wheel->onSpin();
        // One second past the limit after which a request counts as lost. That only lifts the
        // cover; the draw itself remains open, since the server may have made it.
        wait(CLotteryRequests::kLostSeconds + 1);
        // The player may go on, but the draw that is out is the only one until it is answered.
        EXPECT_FALSE(isCovered());
        // A second draw sent now could cost a second ticket, so the spin brings up a message
        // instead.
        wheel->onSpin();
        EXPECT_EQ(m_draws, draws + 1);
        wait(0.5);
        shot("lottery_wheel_draw_still_out");
        ASSERT_TRUE(play("expect text _labelMessage \"The prize wheel needs a connection. Please check yours and try "
                         "again!\" \n tap onConfirm \n wait 0.5"));
        if (closedFirst)
            wheel->onClose();
        // Only the first of these counts. The wheel stopping at level 3, not 4, and the single
        // ticket spent both show that the second was dropped.
        natives::doLotterySucceedNative(R"({"awardlevel": 3})");
        natives::doLotterySucceedNative(R"({"awardlevel": 4})"); // the same answer once more
        EXPECT_EQ(lottery().getTickets(), tickets - 1);
        EXPECT_EQ(storedSave().getRecord("lotteryData").getInt("tickets"), tickets - 1);
        if (!closedFirst) {
            wait(14);
            ASSERT_TRUE(play("tap onConfirm \n wait 0.5"));
            // Level 3 stops at segment 2, and the wheel takes the next spin.
            EXPECT_NEAR(std::fmod(wheel->getWheel()->getRotation() + 360, 360), 288, 0.01);
            wheel->onSpin();
            EXPECT_EQ(m_draws, draws + 2);
            // Settles the draw just sent. Left open, it would keep the next round's first spin
            // from being sent.
            natives::doLotteryFailedNative({});
        }
        clearScreens();
    }
}

TEST_F(LotteryScreens, ADrawWhoseTicketIsGoneWhenItIsAnsweredWinsNothing)
{
    startLottery(R"({"lotteryData": {"tickets": "1"}})");
    CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
    natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
    ASSERT_TRUE(play("wait 1.2"));
    wheel->onSpin();
    // The save delivered while the draw is out takes the last ticket away. The win then has
    // nothing to spend: the count must stay at 0 rather than fall to -1, and the wheel must not
    // turn for a prize.
    changeSave(R"({"lotteryData": {"tickets": "0"}})");
    natives::doLotterySucceedNative(R"({"awardlevel": 2})");
    EXPECT_EQ(lottery().getTickets(), 0);
    EXPECT_EQ(wheel->getSpinState(), WheelSpin::kIdle);
    ASSERT_TRUE(play("wait 0.5 \n expect text _labelMessage \"The draw went wrong. You keep your ticket!\""));
}

TEST_F(LotteryScreens, WithoutTheAwardLevelsTheWheelSaysWhyAndCloses)
{
    startLottery(R"({"lotteryData": {"tickets": "1"}})");
    // The empty text stands for a failed request; the others are successful answers without a
    // usable list: no object, a number in its place, and a key of another name.
    for (const char* answer : {"", "null", R"({"awardBaseInfo": 3})", R"({"levels": []})"}) {
        SCOPED_TRACE(answer);
        CLotteryGameLayer::showWheelLayer();
        (*answer ? natives::getLotteryInfoSucceedNative : natives::getLotteryInfoFailedNative)(answer);
        EXPECT_FALSE(isCovered());
        ASSERT_TRUE(play("wait 1.2 \n tap onConfirm \n wait 0.5 \n await gone CLotteryGameLayer \n "
                         "await shown CLotteryGetTicketLayer"));
        clearScreens();
    }
    // After four refusals a good answer still fills a new wheel. Each level becomes a line with
    // its rank before the name.
    CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
    natives::getLotteryInfoSucceedNative(
        R"({"awardBaseInfo": [{"level": 1, "name": "Tractor"}, {"level": 2, "name": "Hamper"}]})");
    EXPECT_EQ(wheel->getAwardList()->getText(), "Grand Prize: Tractor\n2nd Prize: Hamper");
}

TEST_F(LotteryScreens, AWheelHearsOnlyTheAnswerToItsOwnLevelsRequest)
{
    startLottery(R"({"lotteryData": {"tickets": "1"}})");
    CLotteryGameLayer::showWheelLayer()->onClose();
    ASSERT_TRUE(play("wait 1"));
    // Waits until the closed wheel's request counts as lost, so that the new wheel sends one of
    // its own and two are out at once.
    wait(CLotteryRequests::kLostSeconds + 1);
    CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
    // The closed wheel's request fails late: the new wheel waits for its own answer.
    natives::getLotteryInfoFailedNative({});
    ASSERT_TRUE(play("wait 1.2"));
    EXPECT_EQ(shown("CGameAlert"), nullptr);
    // The failure above was spent on the older request, so this answer still finds the new wheel
    // waiting. The wheel is in the scene and fills its list, with no message shown.
    natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": [{"level": 1, "name": "Tractor"}]})");
    EXPECT_EQ(wheel->getAwardList()->getText(), "Grand Prize: Tractor");
    EXPECT_NE(wheel->getParent(), nullptr);
}

TEST_F(LotteryScreens, ASpinWithoutATicketOrALoginSendsNothing)
{
    startLottery(R"({"lotteryData": {"tickets": "0"}})");
    CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
    natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
    ASSERT_TRUE(play("wait 1.2"));
    wheel->onSpin();
    // Without a ticket the player gets a dialog and the server hears nothing.
    ASSERT_TRUE(play("wait 0.5 \n expect shown CResDialogLayer"));
    EXPECT_EQ(m_draws, 0);

    clearScreens();
    lottery().changeTickets(1);
    // Replaces the handler from startLottery. The ticket is there now, so only the missing login
    // can hold the spin back.
    answer(SNSGameHelper_isFacebookLogin, [] { return false; });
    int logins = 0;
    answer(SNSGameHelper_connectFacebook, [&] { ++logins; });
    wheel = CLotteryGameLayer::showWheelLayer();
    natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
    ASSERT_TRUE(play("wait 1.2"));
    wheel->onSpin();
    ASSERT_TRUE(play("wait 0.5 \n tap onConfirm \n wait 0.5"));
    // Confirming the message asks for the login once. The spin is not sent along with it and the
    // ticket is kept.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(m_draws, 0);
    EXPECT_EQ(lottery().getTickets(), 1);
}

// The award that most tests exchange. Its content is the amount as text, so each payment shows as
// 50000 more chips.
const Award kChips{.id = 7, .level = 8, .wonAt = 100, .type = AwardType::Chips, .content = "50000"};

struct RemovalAnswer {
    const char* name;
    void (*native)(std::string_view);
    const char* text;
    bool pays;
};

// Only a confirmation that names award 7 pays. The others leave open whether the server removed
// it, so the same award can be tried again in the next round.
const RemovalAnswer kRemovalAnswers[] = {
    {"removed", natives::removeLotteryAwardSucceedNative, R"({"awardid": "7"})", true},
    {"another award", natives::removeLotteryAwardSucceedNative, R"({"awardid": "8"})", false},
    {"unreadable", natives::removeLotteryAwardSucceedNative, "", false},
    {"no id", natives::removeLotteryAwardSucceedNative, R"({"id": "7"})", false},
    {"failed", natives::removeLotteryAwardFailedNative, "", false},
};

TEST_F(LotteryScreens, AnExchangedAwardPaysOnceOnItsConfirmationWhetherOrNotItsDetailIsOpen)
{
    startLottery({});
    for (const RemovalAnswer& answer : kRemovalAnswers) {
        SCOPED_TRACE(answer.name);
        for (const bool closedFirst : {false, true}) {
            SCOPED_TRACE(closedFirst ? "after closing" : "open");
            const int64_t chips = CGameData::data()->getCoins();
            CLotteyInfoLayer* detail = CLotteyInfoLayer::showInfoLayer(kChips);
            // Keeps the detail alive after it has left the scene, because its parent is still read
            // at the end of the round.
            const Ref<CLotteyInfoLayer> held = detail;
            const int removals = m_removals;
            detail->onExtchange();
            detail->onExtchange(); // a double tap
            // Both taps come before any answer, so the second must find the removal under way and
            // send nothing.
            EXPECT_EQ(m_removals, removals + 1);
            EXPECT_TRUE(isCovered());
            if (closedFirst)
                detail->onClose();
            answer.native(answer.text);
            // The repeated answer must not pay again: the first confirmation has already used up
            // the exchange.
            answer.native(answer.text);
            EXPECT_FALSE(isCovered());
            EXPECT_EQ(CGameData::data()->getCoins(), chips + (answer.pays ? 50000 : 0));
            // The payment is stored together with the answer, so a restart at this point would
            // neither lose it nor pay it anew.
            EXPECT_EQ(storedSave().getInt64("coins"), CGameData::data()->getCoins());
            // Only the answer for the shown award closes the detail.
            const bool removedShown = std::string_view(answer.name) == "removed";
            EXPECT_EQ(detail->getParent() != nullptr, !closedFirst && !removedShown);
            clearScreens();
        }
    }
}

TEST_F(LotteryScreens, AnAwardIsRemovedOnceAtATimeAndEachLateConfirmationPaysItsOwnAwardOnce)
{
    startLottery({});
    const Award gems{.id = 9, .level = 9, .type = AwardType::Gems, .content = "5"};
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "after closing" : "open");
        const int64_t chips = CGameData::data()->getCoins();
        const int64_t gemsHeld = CGameData::data()->getGems();
        // Clears the recorded calls, so that the list checked below holds this round's requests
        // only.
        forgetCalls();
        CLotteyInfoLayer* detail = CLotteyInfoLayer::showInfoLayer(kChips);
        detail->onExtchange();
        // The cover lifts because the wait is given up, not because the removal is settled. Award
        // 7 stays marked as out, and that is what stops the second try and the delete.
        wait(CLotteryRequests::kLostSeconds + 1);
        EXPECT_FALSE(isCovered());
        // Its removal is still out: trying again, or deleting it, sends nothing more; another award may go.
        detail->onExtchange();
        detail->onDelete();
        ASSERT_TRUE(play("wait 0.5 \n tap onConfirm \n wait 0.5"));
        CLotteyInfoLayer::showInfoLayer(gems)->onExtchange();
        const std::string uid = CGameConfig::getUID();
        // Three attempts on award 7 and one on award 9 make just two requests, each with the
        // user's id and the award's.
        EXPECT_THAT(calls("removeLotteryAward"), testing::ElementsAre(uid + " 7", uid + " 9"));
        if (closedFirst)
            clearScreens();
        // The server confirms each of them twice, the later one first.
        for (const char* confirmation :
             {R"({"awardid": "9"})", R"({"awardid": "9"})", R"({"awardid": "7"})", R"({"awardid": "7"})"})
            natives::removeLotteryAwardSucceedNative(confirmation);
        EXPECT_EQ(CGameData::data()->getGems(), gemsHeld + 5);
        EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
        EXPECT_EQ(storedSave().getInt64("coins"), chips + 50000);
        // Both payments have cleared their entries in the save, so no later list can pay them a
        // second time.
        EXPECT_EQ(storedPendingExchanges(), 0);
        EXPECT_FALSE(isCovered());
        clearScreens();
    }
}

// The order in which the real confirmations and a list arrive after an answer that could belong to
// either of two removals.
struct LateConfirmation {
    const char* name;
    /// After an answer that names neither award: "list" is the list that the player opens (while the server still
    /// holds 7), answered with `list`; "7" and "9" are those awards' confirmations.
    std::vector<std::string_view> answers;
    const char* list;
};

// In the second sequence award 9 is already confirmed, so the list that follows names only award
// 7.
const LateConfirmation kLateConfirmations[] = {
    {"its own confirmation comes next",
     {"list", "7"},
     R"({"detailedinfo": [{"id": 7, "level": 8, "type": 4, "content": "50000"},
                          {"id": 9, "level": 9, "type": 5, "content": "5"}]})"},
    {"the other award confirmed first, the list answered after",
     {"9", "list", "7"},
     R"({"detailedinfo": [{"id": 7, "level": 8, "type": 4, "content": "50000"}]})"},
};

TEST_F(LotteryScreens, AConfirmationPaysItsOwnAwardEvenAfterAnotherAnswerWasTakenForItsRequest)
{
    startLottery({});
    const Award gems{.id = 9, .level = 9, .type = AwardType::Gems, .content = "5"};
    for (const LateConfirmation& sequence : kLateConfirmations) {
        for (const RemovalAnswer& unmatched : kRemovalAnswers) {
            // The paying answer names its award and leaves nothing to sort out, so only the four
            // others are tried here.
            if (unmatched.pays)
                continue;
            SCOPED_TRACE(sequence.name);
            SCOPED_TRACE(unmatched.name);
            const int64_t chips = CGameData::data()->getCoins();
            const int64_t gemsHeld = CGameData::data()->getGems();
            CLotteyInfoLayer::showInfoLayer(kChips)->onExtchange();
            wait(CLotteryRequests::kLostSeconds + 1);
            // Two removals are now out, the older one past its waiting time. The next answer fits
            // neither by id, so it may be taken for the wrong one.
            CLotteyInfoLayer::showInfoLayer(gems)->onExtchange();
            // An answer that names neither award may be either's.
            unmatched.native(unmatched.text);
            CLotteryBounsLayer* list = CLotteryBounsLayer::showLayer();
            // The steps run in order: the list is answered as written in the row, and any other
            // step is sent as the confirmation of that award.
            for (const std::string_view step : sequence.answers) {
                if (step == "list")
                    natives::getLotteryAwardListSucceedNative(sequence.list);
                else
                    natives::removeLotteryAwardSucceedNative(fmt::format(R"({{"awardid": "{}"}})", step));
            }
            // Award 7 is paid in full by its own confirmation, even if its request was the one
            // ended by the unmatched answer or the list still held it in between.
            EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
            EXPECT_EQ(storedSave().getInt64("coins"), chips + 50000);
            EXPECT_TRUE(std::ranges::none_of(list->getAwardInfos(), [](const Award& award) { return award.id == 7; }));
            // Whichever request that answer was for, award 9 is free to go, and pays once.
            if (CGameData::data()->getGems() == gemsHeld) {
                const size_t sent = calls("removeLotteryAward").size();
                CLotteyInfoLayer::showInfoLayer(gems)->onExtchange();
                EXPECT_EQ(calls("removeLotteryAward").size(), sent + 1);
                natives::removeLotteryAwardSucceedNative(R"({"awardid": "9"})");
            }
            // In either case award 9 has been confirmed before, so this one is a repeat; the sum
            // must stay at exactly 5 gems.
            natives::removeLotteryAwardSucceedNative(R"({"awardid": "9"})");
            EXPECT_EQ(CGameData::data()->getGems(), gemsHeld + 5);
            EXPECT_EQ(storedPendingExchanges(), 0);
            EXPECT_FALSE(isCovered());
            clearScreens();
        }
    }
}

TEST_F(LotteryScreens, ADeleteRemovesWithoutPayingUnlessAnExchangeWasTried)
{
    startLottery({});
    const int64_t chips = CGameData::data()->getCoins();
    CLotteyInfoLayer::showInfoLayer(kChips);
    ASSERT_TRUE(play("wait 1.2 \n tap onDelete \n wait 0.5 \n tap onConfirm"));
    // No exchange was tried for this award, so its removal pays nothing.
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "7"})");
    EXPECT_EQ(CGameData::data()->getCoins(), chips);

    CLotteyInfoLayer* detail = CLotteyInfoLayer::showInfoLayer(kChips);
    detail->onExtchange();
    // The failure ends the request but not the claim: the exchange stays pending. When the award
    // then goes by way of a delete, the confirmation pays the 50000 chips after all.
    natives::removeLotteryAwardFailedNative({});
    ASSERT_TRUE(play("wait 1.2 \n tap onDelete \n wait 0.5 \n tap onConfirm"));
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "7"})");
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
}

// An answer to the awards list and what it does to an exchange that an earlier run left pending:
// whether it pays, and whether the entry stays.
struct SettlingList {
    const char* name;
    void (*native)(std::string_view);
    const char* text;
    bool pays;
    bool staysPending;
};

// An award gone from the list was removed, so it is paid. One still listed was not removed: its
// entry goes without pay and the player can exchange it again. An answer that cannot be read, or a
// failure, proves neither, so the entry stays for the next list.
const SettlingList kSettlingLists[] = {
    {"gone from the list", natives::getLotteryAwardListSucceedNative,
     R"({"detailedinfo": [{"id": 8, "level": 2, "type": 4, "content": "10"}]})", true, false},
    {"still listed", natives::getLotteryAwardListSucceedNative,
     R"({"detailedinfo": [{"id": 7, "level": 8, "type": 4, "content": "50000"}]})", false, false},
    {"unreadable", natives::getLotteryAwardListSucceedNative, "", false, true},
    {"failed", natives::getLotteryAwardListFailedNative, "", false, true},
};

TEST_F(LotteryScreens, AnExchangeLeftUnansweredByAnEarlierRunIsSettledByTheAwardsList)
{
    startLottery({});
    const std::string uid = CGameConfig::getUID();
    for (const SettlingList& list : kSettlingLists) {
        SCOPED_TRACE(list.name);
        const int64_t chips = CGameData::data()->getCoins();
        const int lists = m_lists;
        // What the earlier run stored between its request and the answer that never came.
        changeSave(fmt::format(R"({{"lotteryData": {{"pendingExchanges": [
            {{"id": 7, "gems": 0, "amount": 50000, "uid": "{}"}},
            {{"id": 9, "gems": 1, "amount": 5, "uid": "someone else"}}]}}}})",
                               uid));
        // Loading the save is enough to send for the list; no screen has to be opened.
        EXPECT_EQ(m_lists, lists + 1);
        EXPECT_FALSE(isCovered()); // the player asked for nothing
        list.native(list.text);
        // The second answer meets an entry that the first has already settled, so 50000 chips are
        // paid and not 100000.
        list.native(list.text); // an answer twice
        EXPECT_EQ(CGameData::data()->getCoins(), chips + (list.pays ? 50000 : 0));
        EXPECT_EQ(storedSave().getInt64("coins"), CGameData::data()->getCoins());
        // The other user's exchange waits for that user's list.
        EXPECT_EQ(storedPendingExchanges(), list.staysPending ? 2 : 1);
    }

    // The list that the player opens meanwhile is the one under way, now awaited on screen.
    changeSave(
        fmt::format(R"({{"lotteryData": {{"pendingExchanges": [{{"id": 7, "amount": 50000, "uid": "{}"}}]}}}})", uid));
    const int lists = m_lists;
    const int64_t chips = CGameData::data()->getCoins();
    CLotteryBounsLayer* shown = CLotteryBounsLayer::showLayer();
    // The load has already sent for the list, so opening the screen sends no second request but
    // joins the one that is out. From then on someone is waiting, and the cover goes up.
    EXPECT_EQ(m_lists, lists);
    EXPECT_TRUE(isCovered());
    natives::getLotteryAwardListSucceedNative(R"({"detailedinfo": []})");
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(storedPendingExchanges(), 0);
    // The entry had no gems field, and its amount is paid in chips.
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
    ASSERT_TRUE(play("wait 1.2"));
    EXPECT_TRUE(shown->getNoAwardsSign()->isVisible());
}

TEST_F(LotteryScreens, AnExchangeIsKeptUntilAnAnswerOrTheListSettlesIt)
{
    startLottery({});
    const int64_t chips = CGameData::data()->getCoins();
    CLotteyInfoLayer::showInfoLayer(kChips)->onExtchange();
    // The entry is in the stored save as soon as the request is out; otherwise a game that ended
    // before the answer would forget the claim.
    EXPECT_EQ(storedPendingExchanges(), 1);
    // While its removal is under way, a list that still holds the award settles nothing.
    CLotteryBounsLayer* list = CLotteryBounsLayer::showLayer();
    natives::getLotteryAwardListSucceedNative(
        R"({"detailedinfo": [{"id": 7, "level": 8, "type": 4, "content": "50000"}]})");
    // The server may have put this list together before it removed the award, so the entry must
    // not be dropped yet.
    EXPECT_EQ(storedPendingExchanges(), 1);
    // An answer about another award may hide that this one was removed.
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "8"})");
    EXPECT_EQ(CGameData::data()->getCoins(), chips);
    EXPECT_EQ(storedPendingExchanges(), 1);
    list->onClose();
    ASSERT_TRUE(play("wait 1"));
    // The list is opened afresh, after the removal is over. Award 7 is missing from it now, which
    // proves the removal and pays the chips.
    CLotteryBounsLayer::showLayer();
    natives::getLotteryAwardListSucceedNative(R"({"detailedinfo": []})");
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
    EXPECT_EQ(storedPendingExchanges(), 0);

    // A confirmed exchange leaves nothing pending, and a later list pays nothing more.
    CLotteyInfoLayer::showInfoLayer(kChips)->onExtchange();
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "7"})");
    EXPECT_EQ(storedPendingExchanges(), 0);
    // Twice 50000 since the start: once through the list and once through the confirmation.
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 100000);
    EXPECT_FALSE(isCovered());
}

TEST_F(LotteryScreens, TheListSortsByLevelThenNewestAndForgetsRemovedAwards)
{
    startLottery({});
    CLotteryBounsLayer* list = CLotteryBounsLayer::showLayer();
    EXPECT_TRUE(isCovered());
    natives::getLotteryAwardListFailedNative({});
    // A failed list lifts the cover and leaves the screen open and empty.
    EXPECT_FALSE(isCovered());
    EXPECT_TRUE(list->getAwardInfos().empty());

    natives::getLotteryAwardListSucceedNative(R"({"detailedinfo": [
        {"id": 1, "level": 3, "gettime": 100, "type": 4, "content": "10"},
        {"id": 2, "level": 1, "gettime": 200, "type": 1, "name": "Tractor"},
        {"id": 3, "level": 3, "gettime": 300, "type": 5, "content": "2"},
        {"id": 4, "level": 9, "gettime": 300, "type": 5, "content": "2"},
        {"id": 5, "level": 9, "gettime": 300, "type": 5, "content": "2"},
        {"id": 6, "level": 9, "gettime": 300, "type": 5, "content": "2"},
        {"id": 7, "level": 10, "gettime": 300, "type": 4, "content": "20000"}]})");
    std::vector<int64_t> ids;
    for (const Award& award : list->getAwardInfos())
        ids.push_back(award.id);
    // Lower levels come first, and within a level the later gettime: award 3 at 300 stands before
    // award 1 at 100. Awards 4, 5 and 6 are equal in both and keep the order of the answer.
    EXPECT_THAT(ids, testing::ElementsAre(2, 3, 1, 4, 5, 6, 7));
    ASSERT_TRUE(play("wait 1.2"));
    EXPECT_FALSE(list->getNoAwardsSign()->isVisible());

    natives::removeLotteryAwardSucceedNative(R"({"awardid": "3"})"); // asked for by no one
    EXPECT_EQ(list->getAwardInfos().size(), 7u);
    // Index 1 is award 3 after sorting, so the confirmation below names the award that was really
    // asked for, and only then does the row go.
    CLotteyInfoLayer::showInfoLayer(list->getAwardInfos()[1])->onDelete();
    ASSERT_TRUE(play("wait 0.5 \n tap onConfirm"));
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "3"})");
    EXPECT_EQ(list->getAwardInfos().size(), 6u);

    // The open list also takes a newer answer and replaces its rows; with none left the sign comes
    // up.
    natives::getLotteryAwardListSucceedNative(R"({"detailedinfo": []})");
    EXPECT_TRUE(list->getNoAwardsSign()->isVisible());
}

TEST_F(LotteryScreens, TheTicketScreenOffersWhatTheWarehouseAndTheTicketsAllow)
{
    startLottery(R"({"lotteryData": {"neededResFID": "2001", "neededResNum": "3", "score": "0"},
                    "warehouseData": {"product": {"2001": "3"}}})");
    CLotteryGetTicketLayer* screen = CLotteryGetTicketLayer::popLayer();
    // Opening the screen twice gives the one that is already there, not a second on top.
    EXPECT_EQ(CLotteryGetTicketLayer::popLayer(), screen);
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelRemainNum \"Still needed: 7\""));
    // Ten units less the 3 given leave 7, but the warehouse holds 3, and the smaller number is the
    // limit. The stepper starts at that limit.
    EXPECT_EQ(screen->getStepper()->getMaximumValue(), 3);
    EXPECT_EQ(screen->getStepper()->getValue(), 3);
    EXPECT_TRUE(screen->getContributeButton()->isEnabled());

    // A save that arrives meanwhile leaves fewer units than the stepper's: the hand-in takes nothing at all.
    for (const int held : {2, 0}) {
        SCOPED_TRACE(held);
        changeSave(fmt::format(R"({{"warehouseData": {{"product": {{"2001": "{}"}}}}}})", held));
        // The stepper still says 3 with 2 or 0 units in store, so the hand-in has to check the
        // stock itself instead of relying on the number shown.
        ASSERT_GT(screen->getStepper()->getValue(), held);
        const int saves = saveCount();
        screen->onContribute();
        shot(fmt::format("lottery_ticket_hand_in_with_{}_held", held));
        EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(2001), held);
        EXPECT_EQ(lottery().getScore(), 0);
        EXPECT_EQ(save().getRecord("lotteryData").getInt("neededResNum"), 3);
        step();
        // The count was taken after the save had been delivered, and a frame has passed since, so
        // a refused hand-in writes nothing either.
        EXPECT_EQ(saveCount(), saves);
    }

    changeSave(
        R"({"lotteryData": {"neededResNum": "9", "tickets": "99"}, "warehouseData": {"product": {"2001": "5"}}})");
    // Nothing tells the screen to redraw here, so the test does. With 99 tickets the limit is 0
    // and the bar is shown full, although one unit of the request is still open.
    screen->updateLayer();
    EXPECT_EQ(screen->getStepper()->getMaximumValue(), 0);
    EXPECT_FALSE(screen->getContributeButton()->isEnabled());
    EXPECT_EQ(screen->getProgress()->getPercentage(), 100);
    ASSERT_TRUE(play("expect text m_labelScore \"5000/5000\" \n expect text m_labelTickets \"99/99\""));

    // The tenth unit finishes the request: the stand asks for another product, and the box shows it.
    changeSave(
        R"({"lotteryData": {"neededResNum": "9", "tickets": "1"}, "warehouseData": {"product": {"2002": "4"}}})");
    screen->updateLayer();
    EXPECT_EQ(screen->getStepper()->getValue(), 1);
    screen->onClickBox();
    // Holds on to the bar, because the screen lets go of it on the hand-in and its parent is read
    // afterwards.
    const Ref<CFarmMachineBar> bar = screen->getMachineBar();
    ASSERT_NE(bar, nullptr);
    screen->onContribute();
    EXPECT_EQ(screen->getMachineBar(), nullptr);
    EXPECT_EQ(bar->getParent(), nullptr) << "handing in closes the product bar";
    // The delivered save named only product 2002, so the 5 units of 2001 from the save before are
    // still there, and one is taken.
    EXPECT_EQ(CWarehouseSystem::config()->getResNumWithFID(2001), 4);
    // The tenth unit starts the next request at 0. The screen must move to the new product
    // together with the system, or the next hand-in would offer the old one.
    EXPECT_EQ(save().getRecord("lotteryData").getInt("neededResNum"), 0);
    EXPECT_EQ(screen->getSelectedProduct(), lottery().getNeededResForTicket());
    EXPECT_EQ(lottery().getNeededResForTicket(), 2002);
}

TEST_F(LotteryScreens, AProductDraggedSlowlyIntoTheBoxIsChosenWhileATapOnlyShowsWhatItIs)
{
    startLottery(R"({"level": "20", "lotteryData": {"neededResFID": "2001", "neededResNum": "3", "score": "0"}})");
    // The bar offers the running collection's goods.
    const int offered = CFarmActivitySystem::config()->getActivityProductArray().at(1);
    ASSERT_NE(offered, 2001);
    // With units in stock the cell can be used, which the drag relies on.
    CWarehouseSystem::config()->addResWithFID(offered, 4, false, false);
    CLotteryGetTicketLayer* screen = CLotteryGetTicketLayer::popLayer();
    ASSERT_TRUE(play("wait 1.2"));
    screen->onClickBox();
    ASSERT_NE(screen->getMachineBar(), nullptr);
    const CFarmMachineItemCell* cell = screen->getMachineBar()->getItemCells().at(1);
    ASSERT_TRUE(cell->getIsCanUse());
    // Kept as a point of its own, since the cell belongs to the bar and the bar closes once the
    // product is chosen.
    const Vec2 from = cell->getWorldRect().center();

    // A finger that wanders a little and lifts over the cell is a tap: the bar stays, the box keeps its product.
    slowDrag(from, from + Vec2{4, 3});
    EXPECT_NE(screen->getMachineBar(), nullptr);
    EXPECT_EQ(screen->getSelectedProduct(), 2001);

    // Two points a frame never pass the slack in one step, but the whole way does.
    slowDrag(from, screen->getItemNode()->getWorldRect().center());
    // The way is summed from where the finger went down. Measured from frame to frame, a slow drag
    // would stay a tap for good.
    EXPECT_EQ(screen->getSelectedProduct(), offered);
    EXPECT_EQ(screen->getMachineBar(), nullptr);
}

TEST_F(LotteryScreens, APictureAwardShowsItsPictureOnceTheHostHoldsIt)
{
    // The download is held back as well, so the detail first shows its waiting text.
    answer(ServerProxyHelper_downloadFile, [] {});
    startLottery({});
    const Award picture{
        .id = 3, .level = 1, .type = AwardType::Picture, .content = "https://example.com/a.b/prize.png"};
    CLotteyInfoLayer* detail = CLotteyInfoLayer::showInfoLayer(picture);
    // The name is the last part of the address without its ending; the dot in the folder a.b must
    // not cut it short.
    EXPECT_EQ(detail->getImageName(), "prize");
    EXPECT_EQ(detail->getImage(), nullptr);
    ASSERT_TRUE(play("wait 1.2 \n expect text m_labelImgInfo \"Loading the picture...\""));

    const auto stored = session().home() / "downloads" / "prize";
    std::filesystem::create_directories(stored.parent_path());
    // The picture has to lie in the host's downloads before the answer arrives, because the answer
    // brings only a name and the detail then reads the file.
    std::filesystem::copy_file(buildFolder() / "resources/2x/fb_friend_1000.png", stored);
    natives::downloadFileSucceedNative(R"({"fileName": "another"})");
    // The file is already there, yet an answer for another name must not make this detail load it.
    EXPECT_EQ(detail->getImage(), nullptr);
    natives::downloadFileSucceedNative(R"({"fileName": "prize"})");
    EXPECT_NE(detail->getImage(), nullptr);

    // Once held, it shows at once.
    EXPECT_NE(CLotteyInfoLayer::showInfoLayer(picture)->getImage(), nullptr);
}

TEST_F(LotteryScreens, ASaveThatArrivesWhileEveryScreenIsOpenBreaksNone)
{
    startLottery(R"({"lotteryData": {"tickets": "2"}})");
    // Four screens are opened over each other and kept by pointer. They are used again after the
    // save has replaced the data under them, so none may hold on to old records.
    CLotteryGetTicketLayer* tickets = CLotteryGetTicketLayer::popLayer();
    CLotteryGameLayer* wheel = CLotteryGameLayer::showWheelLayer();
    natives::getLotteryInfoSucceedNative(R"({"awardBaseInfo": []})");
    CLotteryBounsLayer::showLayer();
    natives::getLotteryAwardListSucceedNative(
        R"({"detailedinfo": [{"id": 7, "level": 8, "type": 4, "content": "50000"}]})");
    CLotteyInfoLayer* detail = CLotteyInfoLayer::showInfoLayer(kChips);
    ASSERT_TRUE(play("wait 1.2"));

    const int64_t chips = CGameData::data()->getCoins();
    changeSave(R"({"lotteryData": {"tickets": "1"}, "warehouseData": {"product": {"2001": "2"}}})");
    ASSERT_TRUE(play("wait 0.5"));
    tickets->updateLayer();
    wheel->onSpin();
    natives::doLotterySucceedNative(R"({"awardlevel": 1})");
    // The new save holds one ticket, so the draw leaves 0; counting from the old 2 would leave 1.
    EXPECT_EQ(lottery().getTickets(), 0);
    detail->onExtchange();
    natives::removeLotteryAwardSucceedNative(R"({"awardid": "7"})");
    EXPECT_EQ(CGameData::data()->getCoins(), chips + 50000);
    // Lets the wheel run out and show its prize while the other screens are still open.
    ASSERT_TRUE(play("wait 14"));
    EXPECT_FALSE(isCovered());
}

} // namespace
