#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/bridge/SNSGameHelper.h"
#include "desktop/Host.h"
#include "desktop/Session.h"
#include "engine/base/Clock.h"
#include "engine/resources/Files.h"
#include "tests/support/engine/TempFolder.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

#include <iostream>

using namespace testing;

// Each paid path is played up to one of its steps after the host has reported the payment; there the game is dropped,
// keeping only what the host has stored, and started again from it. What the player is owed must then arrive once: the
// next start pays it, the player finishes what is left, and a further start changes nothing.

namespace {

struct PaidPath {
    std::string_view name;
    std::string_view now = "2027-03-10 12:00:00";
    std::vector<std::string> changes;
    /// The first one goes up to the host's report of the payment; each further one to the next step after it.
    std::vector<std::string_view> steps;
    /// What the player does after a restart to take what is left, whatever step the game was dropped at.
    std::string_view finish;
    /// Whether the last step leaves nothing to take, so that a restart after it skips `finish`.
    bool lastStepSettles = false;
    /// Checks of the save once that is done.
    std::string_view expected;

    friend void PrintTo(const PaidPath& path, std::ostream* out) { *out << path.name; }
};

constexpr std::string_view kBuyChips = "wait 3 \n tap onAddCoins \n await shown CIapLayer \n wait 1 \n"
                                       "tap onSelectBuy@4 \n answer 1";
constexpr std::string_view kWheelShown = "await shown CIapWheelSpinLayer \n wait 1";
constexpr std::string_view kWheelClosed = "tap CIapWheelSpinLayer/onClose \n await gone CIapWheelSpinLayer";

const PaidPath kPaths[] = {
    {.name = "ChipsPack",
     .steps = {kBuyChips, kWheelShown, kWheelClosed},
     .expected = "expect save coins == 700000 \n expect save totalIap == 499"},
    {.name = "GemsPack",
     .steps = {"wait 3 \n tap onAddGems \n await shown CIapLayer \n wait 1 \n tap onSelectBuy@5 \n answer 1",
               kWheelShown, kWheelClosed},
     .expected = "expect save gems == 10 \n expect save coins == 100000 \n expect save totalIap == 199"},
    {.name = "WheelSpin",
     .steps = {"wait 3 \n tap onAddCoins \n await shown CIapLayer \n wait 1 \n tap onSelectBuy@4 \n answer 1 \n"
               "await shown CIapWheelSpinLayer \n wait 1 \n tap onSpin \n answer 1",
               "await shown onCollect", "tap onCollect \n await shown CIapWheelResultLayer \n wait 1",
               "tap onOK \n await gone CIapWheelResultLayer"},
     // The first multiplier is 4: the pack's 600,000 chips once more, four times.
     .expected = "expect save coins == 3100000 \n expect save totalIap == 998 \n"
                 "expect save iapWheelData/owedTotal == null"},
    {.name = "TimedOffer",
     .changes = {"level=8", "taskDailyData/haveDog=1"},
     .steps = {"wait 3 \n answer 1 \n tap onClollectReward \n await gone CDailyLoginLayer \n tap onIapActitivy \n"
               "await shown CIapActivityLayer \n tap onBuy \n answer 1",
               "await gone CIapActivityLayer", "wait 1"},
     // The daily gift's 30,000 chips, and the offer of the day: 1,500,000 chips for $4.99.
     .expected = "expect save coins == 1630000 \n expect save totalIap == 499 \n"
                 "expect save iapActivityData/boughtIapActivityFID == 20270310"},
    {.name = "VipRewards",
     .steps = {"wait 3 \n tap onAddCoins \n await shown CIapLayer \n wait 1 \n tap onSelectBuy@2 \n answer 1",
               // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): this one step runs on over two lines.
               "await shown CIapWheelSpinLayer \n wait 1 \n tap CIapWheelSpinLayer/onClose \n"
               "await gone CIapWheelSpinLayer \n wait 1 \n tap onVip \n await shown CVipLayer \n wait 1",
               "tap m_spr_LevelUpReward", "tap m_spr_LevelUpReward", "tap m_spr_DailyBonusIcon"},
     .finish = "tap onVip \n await shown CVipLayer \n wait 1 \n tap m_spr_LevelUpReward \n wait 0.5 \n"
               "tap m_spr_LevelUpReward \n wait 0.5 \n tap m_spr_DailyBonusIcon \n wait 0.5",
     // $19.99 reach VIP2: the pack's 4,000,000 chips, both level-up rewards and the daily one.
     .expected = "expect save coins == 4530000 \n expect save totalIap == 1999 \n"
                 "expect save vipData/getLevelUpRewardLevel == 2"},
    {.name = "LotteryPack",
     .now = "2015-12-25 12:00:00",
     .steps = {"wait 3 \n tap CIapLotteryActivityButton \n await shown CIapLotteryActivityLayer \n wait 2 \n"
               "tap CIapLotteryActivityIapNode@30000/onBuy \n answer 1",
               "await save iapLotteryActivityData/lotteryTickets == 0", "wait 14",
               "tap onCollect \n await save iapLotteryActivityData/rewardIdx == -1"},
     .finish = "tap CIapLotteryActivityButton \n await shown CIapLotteryActivityLayer \n wait 16 \n tap onCollect",
     .lastStepSettles = true,
     // The $9.99 pack's chips, and its one ticket drawn and collected.
     .expected = "expect save coins >= 1600000 \n expect save totalIap == 999 \n"
                 "expect save iapLotteryActivityData/lotteryTickets == 0 \n"
                 "expect save iapLotteryActivityData/rewardIdx == -1"},
    {.name = "MachineUnlock",
     .steps = {"wait 3 \n tap onAddCoins \n await shown CIapLayer \n wait 1 \n tap onSelectBuy@0 \n answer 1 \n"
               "await shown CIapWheelSpinLayer \n wait 1 \n tap CIapWheelSpinLayer/onClose \n"
               "await gone CIapWheelSpinLayer \n tap onAddCoins \n await shown CIapLayer \n wait 1 \n"
               "tap onSelectBuy@1 \n answer 1",
               kWheelShown, kWheelClosed},
     // $99.99 and $49.99 within the week: both count towards the machine, whose window began with nothing spent.
     .expected = "expect save coins == 42600000 \n expect save totalIap == 14998 \n"
                 "expect save MineData/UnlockProgressStartTotalPay == 0"},
};

enum class Fetching { AtTheEndOfTheFrame, AtOnce };

class PaymentsAcrossQuits : public TestWithParam<PaidPath> {
protected:
    /// Runs of the game, each in a process of its own on the same profile.
    static std::unique_ptr<desktop::Session> start(const TempFolder& home, const PaidPath& path, int run)
    {
        const int64_t startTime = *engine::clock::parseLocalTime(path.now);
        std::string problem;
        auto session = desktop::Session::open({.home = home.path(),
                                               .seed = 1,
                                               .now = startTime + int64_t{run} * 3600,
                                               .virtualTime = true,
                                               .instantNetwork = true},
                                              problem);
        if (!session)
            fail(problem);
        CGameConfig::setIsCloseGameGuide(true);
        if (!session->launch())
            fail("the game did not start");
        return session;
    }

    [[noreturn]] static void fail(std::string_view problem)
    {
        std::cerr << problem << std::endl;
        std::_Exit(1);
    }

    static void play(desktop::Session& session, std::string_view script)
    {
        if (const drive::Problem problem = drive::Driver(session, std::cerr).run(script))
            fail(*problem);
    }

    /// Plays the path up to a step and drops the game there: what the host has not stored is lost.
    [[noreturn]] static void playAndDrop(const TempFolder& home, const PaidPath& path, size_t lastStep,
                                         Fetching fetching)
    {
        const auto session = start(home, path, 0);
        if (!path.changes.empty())
            drive::Driver(*session, std::cerr).changeSave(path.changes);
        if (fetching == Fetching::AtOnce)
            session->methods().on(SNSGameHelper_saveGame, [&session] { session->saveNow(); });
        for (size_t step = 0; step <= lastStep; ++step)
            play(*session, path.steps[step]);
        session->endFrame();
        std::_Exit(session->host().profile->flush() ? 0 : 1);
    }

    /// The next start: takes what is owed and writes down what the player holds.
    [[noreturn]] static void collect(const TempFolder& home, const PaidPath& path, bool isSettled)
    {
        const auto session = start(home, path, 1);
        play(*session, fmt::format("wait 3 \n {} \n wait 2 \n {}", isSettled ? "" : path.finish, path.expected));
        if (SNSFunction_getTotalPayment() != CGameData::data()->getGameTotalIap())
            fail(fmt::format("the host counts {} cents and the game {}", SNSFunction_getTotalPayment(),
                             CGameData::data()->getGameTotalIap()));
        engine::writeFile(home.path() / "held", holdings());
        std::_Exit(session->quit() ? 0 : 1);
    }

    /// A further start finds the same.
    [[noreturn]] static void startAgain(const TempFolder& home, const PaidPath& path)
    {
        const auto session = start(home, path, 2);
        play(*session, "wait 3");
        const std::string before = engine::readFile(home.path() / "held").value_or("");
        if (holdings() != before)
            fail(fmt::format("held {}, now {}", before, holdings()));
        std::_Exit(0);
    }

    static std::string holdings()
    {
        const CGameData& data = *CGameData::data();
        return fmt::format("chips {} gems {} paid {}", data.getCoins(), data.getGems(), data.getGameTotalIap());
    }
};

} // namespace

TEST_P(PaymentsAcrossQuits, NeitherLoseNorRepeatThePayment)
{
    const PaidPath& path = GetParam();
    for (const Fetching fetching : {Fetching::AtTheEndOfTheFrame, Fetching::AtOnce}) {
        for (size_t step = 0; step < path.steps.size(); ++step) {
            SCOPED_TRACE(fmt::format("dropped after step {}{}", step,
                                     fetching == Fetching::AtOnce ? ", the save fetched at once" : ""));
            const TempFolder home;
            ASSERT_EXIT(playAndDrop(home, path, step, fetching), ExitedWithCode(0), "");
            const bool isSettled = path.lastStepSettles && step + 1 == path.steps.size();
            EXPECT_EXIT(collect(home, path, isSettled), ExitedWithCode(0), "");
            EXPECT_EXIT(startAgain(home, path), ExitedWithCode(0), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PaymentsAcrossQuits, ValuesIn(kPaths),
                         [](const TestParamInfo<PaidPath>& info) { return std::string(info.param.name); });
