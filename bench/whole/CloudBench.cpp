// Frames in play while the game keeps its save in step with the save server: no frame over 16 ms for what the game
// does in it, less the drawing of its pictures. The server is the tests' stand-in, on the loopback interface, so the
// network costs little; what the frames hold is the game's own work on the requests and their answers.

#include "bench/GameFrames.h"
#include "bench/Screens.h"
#include "bench/StartedGame.h"
#include "core/CGameData.h"
#include "core/bridge/SNSFunction.h"
#include "core/cloud/UserDocumentManager.h"
#include "desktop/CloudValue.h"
#include "desktop/Host.h"
#include "engine/resources/Files.h"
#include "tests/support/game/StandInSaveServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

/// Ten seconds of frames; the stand-in answers in milliseconds.
constexpr int kMostFrames = 600;
/// After a sync, for what it leaves to later frames.
constexpr int kFramesAfter = 30;
constexpr int kRounds = 5;
constexpr int kServerLead = 5;
constexpr std::string_view kTakeTitle = "Load Progress!";
constexpr std::string_view kAccountKey = "document_info_json";

UserDocumentManager& cloud() { return *UserDocumentManager::getInstance(); }

/// The slowest update of each way of talking to the server, in the processor time of the game's thread: the frame's
/// work before its draw list, where all of the cloud save's is.
struct Slowest {
    double login = 0;
    double serverOlder = 0;
    double serverNewer = 0;
    double taking = 0;
};

class CloudFrames {
public:
    CloudFrames(desktop::Session& session, GlWindow& window) : m_session(session), m_window(window) {}

    /// Starts a sync as the game does when it comes back to the front, and runs frames until it has ended. Given
    /// `slowestTaking`, the server's save must be offered, and the player takes it; that frame counts there. Empty
    /// when all went as it should, else what went wrong.
    std::string sync(double& slowest, double* slowestTaking = nullptr)
    {
        const auto frame = [&](double& into, const std::function<void()>& event) {
            m_frames.run(m_session, m_window, event);
            into = std::max(into, m_frames.updateThread.back());
        };
        frame(slowest, [] { cloud().beginSyncWithServer({}, {}, /*showDialogs*/ true, /*enableSync*/ false, false); });
        bool taken = false;
        for (int count = 0; count < kMostFrames && cloud().isSyncing(); ++count) {
            const desktop::Alert* alert = m_session.alert();
            if (!alert) {
                frame(slowest, {});
                continue;
            }
            if (!slowestTaking || alert->title != kTakeTitle)
                return fmt::format("an alert came: {}|{}", alert->title, alert->message);
            frame(*slowestTaking, [this] { m_session.answerAlert(1); });
            taken = true;
        }
        if (cloud().isSyncing())
            return "the sync did not end";
        if (slowestTaking && !taken)
            return "the server's save was not offered";
        for (int count = 0; count < kFramesAfter; ++count)
            frame(slowest, {});
        return {};
    }

    /// The player plays on, and the save is stored: the local counter goes up.
    void playOn()
    {
        CGameData::saveGameData();
        GameFrames unmeasured;
        for (int count = 0; count < kFramesAfter; ++count)
            unmeasured.run(m_session, m_window);
    }

    const GameFrames& frames() const { return m_frames; }

private:
    desktop::Session& m_session;
    GlWindow& m_window;
    GameFrames m_frames;
};

/// The save that another device put on the server, ahead of this one's.
void putNewerSaveOnServer(StandInSaveServer& server, std::string_view saveText)
{
    Record envelope = desktop::cloudValue::unwrap(SNSFunction_getGameDataString());
    const int counter = SNSFunction_getCnt() + kServerLead;
    envelope.setString("gameData", saveText);
    envelope.setInt("cnt", counter);
    StandInSaveServer::Account& account = server.account(1);
    account.counter = counter;
    account.save = desktop::cloudValue::wrap(envelope);
}

/// A late player on the lobby, whose device gets an account at its first sync, then syncs as it comes back to the
/// front: five times with the server's copy older, which is replaced, and five times with a newer copy from another
/// device, which the player is told of and which is taken.
void cloudFrames(benchmark::State& state)
{
    desktop::Session& session = startedGame();
    GlWindow* window = GlWindow::open();
    if (!window)
        return state.SkipWithError("there is no OpenGL");
    const std::optional<std::string> late = engine::readFile(PLOWREEL_TEST_SAVES "/late.json");
    if (!late)
        return state.SkipWithError("the late save is missing");
    session.replaceSave(*late);
    if (!openLobby(session))
        return state.SkipWithError("the lobby did not open");

    // The lobby's own notices go first, as the player closes them.
    GameFrames unmeasured;
    for (int count = 0; count < kMostFrames && session.alert(); ++count) {
        session.answerAlert(1);
        for (int frame = 0; frame < kFramesAfter; ++frame)
            unmeasured.run(session, *window);
    }

    // The first sync is that of a device with no account.
    if (!SNSFunction_getNSDefaultString(kAccountKey).empty())
        return state.SkipWithError("the device has an account already: the case runs once a process");

    StandInSaveServer server;
    desktop::Host& host = session.host();
    host.config["kSaveServerURL"] = server.address();

    CloudFrames frames(session, *window);
    Slowest slowest;
    std::string problem;
    for (auto _ : state) {
        problem = frames.sync(slowest.login);
        if (problem.empty() && SNSFunction_getNSDefaultString(kAccountKey).empty())
            problem = "the first sync got no account";
        for (int round = 0; round < kRounds && problem.empty(); ++round) {
            frames.playOn();
            if (problem = frames.sync(slowest.serverOlder); !problem.empty())
                break;
            if (server.account(1).counter != SNSFunction_getCnt()) {
                problem = "the server kept its older copy";
                break;
            }
            putNewerSaveOnServer(server, *late);
            const int serverCounter = server.account(1).counter;
            problem = frames.sync(slowest.serverNewer, &slowest.taking);
            if (problem.empty() && (SNSFunction_getCnt() != serverCounter || !host.exitRequested))
                problem = "the server's save was not taken, or the game did not ask to close";
            // The bench keeps it open.
            host.exitRequested = false;
        }
    }
    host.config.erase("kSaveServerURL");

    if (!problem.empty())
        return state.SkipWithError(problem.c_str());
    state.counters["requests"] = static_cast<double>(server.requests().size());
    state.counters["update_thread_first_sync_ms"] = slowest.login;
    state.counters["update_thread_server_older_ms"] = slowest.serverOlder;
    state.counters["update_thread_server_newer_ms"] = slowest.serverNewer;
    state.counters["update_thread_taking_ms"] = slowest.taking;
    const GameFrames& played = frames.frames();
    played.report(state,
                  fmt::format("; the slowest update {:.1f} ms; of the thread's processor time {:.1f} at the first "
                              "sync, {:.1f} with the server's copy older, {:.1f} with it newer, {:.1f} taking it",
                              std::ranges::max(played.update), slowest.login, slowest.serverOlder, slowest.serverNewer,
                              slowest.taking));
}

} // namespace

BENCHMARK(cloudFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
