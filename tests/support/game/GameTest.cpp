/*
 * Runs the whole game inside a test, on virtual time, with a fixed seed and an instant network.
 * The constructor opens the session, a start function launches the game and settles its save, and
 * the test then moves time by steps, waits, skips and jumps. Host calls are recorded from the
 * moment the session is open, but each start function ends by forgetting them, so that a test sees
 * those of its own actions.
 */
#include "tests/support/game/GameTest.h"

#include "core/CGameData.h"
#include "desktop/Host.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/support/game/SaveText.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

constexpr int64_t kSeed = 1;

/// Without a game no test could go on.
[[noreturn]] void giveUp(std::string_view reason)
{
    log::error("{}", reason);
    std::_Exit(EXIT_FAILURE);
}

/// A null removes its key.
void layOver(Record base, const Record& changes)
{
    // The keys include those set to null, for which has() is false. Records on both sides are
    // merged, and other values replaced: {"a": {"c": 2}} over {"a": {"b": 1}} leaves both b and c.
    for (const std::string& key : changes.keys()) {
        if (!changes.has(key))
            base.remove(key);
        else if (base.getRecord(key) && changes.getRecord(key))
            layOver(base.getRecord(key), changes.getRecord(key));
        else
            base.set(key, changes.get(key));
    }
}

} // namespace

GameTest::GameTest()
{
    static bool processIsUsed = false;
    // The exchange answers the old value: false for the first test, true for a second one in the
    // same process.
    if (std::exchange(processIsUsed, true))
        giveUp("Each game test needs a process of its own: use ctest, or a --gtest_filter that names one test");

    // Set before the start time is parsed below, so that it means the same moment on every
    // machine.
    setenv("TZ", "UTC", 1);
    tzset();
    log::setLevel(log::Level::Warning);

    // PLOWREEL_SIZE, such as "1024x768", lets the shots of a run show another screen.
    engine::Size size{1136, 640};
    // A part that cannot be read keeps its default: "1024" alone changes the width and leaves the
    // height at 640.
    if (const char* wanted = std::getenv("PLOWREEL_SIZE"))
        std::sscanf(wanted, "%fx%f", &size.width, &size.height);

    std::string problem;
    m_session = desktop::Session::open({.size = size,
                                        .seed = kSeed,
                                        .now = clock::parseLocalTime(kStartTime),
                                        .virtualTime = true,
                                        .instantNetwork = true},
                                       problem);
    if (!m_session)
        giveUp(problem);

    m_session->methods().onCall = [this](const HostMethod& method, std::span<const HostValue> arguments) {
        std::vector<std::string> texts;
        std::ranges::transform(arguments, std::back_inserter(texts), toString);
        m_calls.push_back({method.name, fmt::format("{}", fmt::join(texts, " "))});
    };
}

GameTest::~GameTest()
{
    // The observers count into m_posts, so they must go before it does.
    notifications().removeAllObservers(&m_posts);
    m_session.reset();
}

void GameTest::launch(std::string_view changes)
{
    m_launched = m_session->launch();
    if (!m_launched)
        giveUp("The game did not launch");
    if (!changes.empty())
        changeSave(changes);
    m_session->saveNow();
}

void GameTest::startGame(std::string_view changes)
{
    launch(changes);
    step(2); // The loading scene, then the first screen.
    forgetCalls();
}

void GameTest::startGameFrom(std::string_view saveText)
{
    launch({});
    // Replaces the whole save, where the other starts lay changes over the launched one.
    m_session->replaceSave(saveText);
    m_session->saveNow();
    step(2);
    forgetCalls();
}

void GameTest::startRules(std::string_view changes)
{
    launch(changes);
    // An empty scene takes the place of the game's own, so that a test of rules runs without its
    // screens.
    director().replaceScene(Scene::create());
    step();
    forgetCalls();
}

void GameTest::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        m_session->step();
}

void GameTest::wait(double seconds) { m_session->wait(seconds); }

void GameTest::slowDrag(Vec2 from, Vec2 to)
{
    touchDispatcher().touchBegan(0, from);
    // About two units a frame: a drag of 100 takes 50 steps. The minimum of one keeps a very short
    // drag from dividing by zero.
    const int steps = std::max(1, static_cast<int>((to - from).length() / 2));
    for (int i = 1; i <= steps; ++i) {
        touchDispatcher().touchMoved(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        step();
    }
    touchDispatcher().touchEnded(0, to);
    step();
}

void GameTest::skip(double seconds)
{
    m_session->skip(seconds);
    step();
}

void GameTest::jump(double seconds)
{
    clock::jump(seconds);
    // Before the launch the clock moves alone, with no frame run.
    if (m_launched)
        step();
}

void GameTest::setClock(std::string_view localTime)
{
    const std::optional<int64_t> seconds = clock::parseLocalTime(localTime);
    // A failed ASSERT leaves this function but not the test, and the clock stays as it was.
    ASSERT_TRUE(seconds) << "not a time: " << localTime;
    clock::fixAt(*seconds);
    jump(0);
}

Record GameTest::save() { return CGameData::data()->saveRoot; }

Record GameTest::storedSave()
{
    // Ending the frame first lets the changes made in it reach the stored text.
    m_session->endFrame();
    return json::parse(m_session->storedSave());
}

void GameTest::restart()
{
    m_session->endFrame();
    m_session->replaceSave(std::string(m_session->storedSave()));
}

void GameTest::changeSave(std::string_view changes)
{
    const Record document = recordOf(m_session->liveSave());
    layOver(document, recordOf(changes));
    m_session->replaceSave(json::print(document.dictionary()));
}

// Counts the calls whose argument text is empty; a saveGame call with any other text is passed
// over.
int GameTest::saveCount() const { return static_cast<int>(std::ranges::count(calls("saveGame"), "")); }

void GameTest::setConfig(std::string_view key, std::string_view value)
{
    m_session->host().config[std::string(key)] = value;
}

std::vector<std::string> GameTest::calls(std::string_view methodName) const
{
    std::vector<std::string> found;
    for (const Call& call : m_calls) {
        if (call.method == methodName)
            found.push_back(call.arguments);
    }
    return found;
}

std::vector<std::string> GameTest::events() const
{
    std::vector<std::string> found;
    for (const Call& call : m_calls) {
        if (call.method == "umEvent" || call.method == "umAttrEvent" || call.method == "appsflyerEvent")
            found.push_back(call.arguments);
    }
    return found;
}

void GameTest::forgetCalls() { m_calls.clear(); }

const int& GameTest::countPosts(std::string_view notification)
{
    int& count = m_posts[std::string(notification)];
    // The returned reference goes on counting, from this point on, so ask for it before the act
    // that posts.
    notifications().addObserver(&m_posts, notification, [&count] { ++count; });
    return count;
}
