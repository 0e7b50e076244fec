#pragma once

#include "core/Record.h"
#include "desktop/Session.h"

#include <gmock/gmock.h>

/// The real game on the desktop host, without a window, on a throw-away profile, with a fixed seed and clock. Each test
/// needs a process of its own. The host is there from the start; the test starts the game when it has prepared it:
///
///     TEST_F(Vip, BonusIsPaidOnceADay)
///     {
///         answer(SNSGameHelper_getTotalPayment, [] { return 500; });
///         startRules(R"({"level": "20"})");
///         ...
///         EXPECT_THAT(events(), Contains("vipDailyBouns Level-1 1"));
///     }
class GameTest : public testing::Test {
protected:
    /// A Wednesday. Tests run in UTC.
    static constexpr std::string_view kStartTime = "2027-03-10 12:00:00";

    GameTest();
    ~GameTest() override;

    // Starting. `changes` is JSON that is laid over the new player's save, key by key at any depth; null removes.

    /// Launches the game and runs it up to its first screen.
    void startGame(std::string_view changes = {});

    /// Launches the game on this save text in place of the new player's, whatever it holds, and runs it up to its
    /// first screen.
    void startGameFrom(std::string_view saveText);

    /// Launches the game but stays on an empty scene: every system has its part of the save, but no screen opens and
    /// nothing of `AppDelegate::startGame` runs.
    void startRules(std::string_view changes = {});

    // Time. Each of these ends a frame, so a save that the game asked for is stored.

    void step(int frames = 1);
    void wait(double seconds);

    /// Goes to the background, which saves, moves the clock on and comes back.
    void skip(double seconds);

    /// Moves the clock with no trip to the background, and runs one frame unless the game has not started.
    void jump(double seconds);
    void setClock(std::string_view localTime);

    // Touches

    /// A finger that comes down at `from`, moves 2 points a frame, as a slow mouse does, and lifts at `to`.
    void slowDrag(engine::Vec2 from, engine::Vec2 to);

    // The save

    /// The live document's root.
    static Record save();

    /// What a restart would find: a copy of what the host has stored, after it has served a request that is still open.
    Record storedSave();

    /// Delivers that stored save, as a restart does. What the game did not save is lost.
    void restart();

    /// Delivers a copy of the live document with `changes` laid over it.
    void changeSave(std::string_view changes);

    /// How often the game has asked the host to save.
    int saveCount() const;

    // The host

    /// Answers a method of "core/bridge/SNSGameHelper.h" or "ServerProxyHelper.h" in the host's place.
    template <class Type, class Function>
    void answer(const HostFunction<Type>& method, Function function)
    {
        m_session->methods().on(method, std::move(function));
    }

    /// Sets a value of the host's configuration, as the settings file would.
    void setConfig(std::string_view key, std::string_view value);

    /// The calls of a host method so far, by its Java name: for each, its arguments joined by blanks.
    std::vector<std::string> calls(std::string_view methodName) const;

    /// The analytics events so far, in the same form: "SmallGameShowEvent Water 1", `GemsEvent {"type":"x"} 30`.
    std::vector<std::string> events() const;

    /// Forgets the calls so far, saves and events included. Starting does so too.
    void forgetCalls();

    /// Counts the posts of an engine notification from now on; the count lives as long as the test.
    const int& countPosts(std::string_view notification);

    desktop::Session& session() { return *m_session; }

private:
    struct Call {
        std::string_view method;
        std::string arguments;
    };

    void launch(std::string_view changes);

    std::unique_ptr<desktop::Session> m_session;
    std::vector<Call> m_calls;
    std::map<std::string, int> m_posts;
    bool m_launched = false;
};
