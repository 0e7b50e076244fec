/*
 * Runs one game on the desktop host, from opening the profile to the last write. Opening checks
 * the resources, makes the folders and loads the profile; the constructor then prepares the engine
 * and connects the host's methods. Launching starts the game before it delivers the stored save.
 * While the game runs, the end of a frame gathers what is to be saved, commits it and reports a
 * failed write. Quitting does the last save and waits for the disk.
 */
#include "desktop/Session.h"

#include "core/AppDelegate.h"
#include "core/bridge/Natives.h"
#include "desktop/Host.h"
#include "desktop/sandbox/Downloads.h"
#include "desktop/sandbox/Lottery.h"
#include "desktop/sandbox/Notices.h"
#include "desktop/sandbox/Offers.h"
#include "desktop/sandbox/SocialNetwork.h"
#include "desktop/sandbox/Store.h"
#include "desktop/services/SaveKeeper.h"
#include "desktop/services/Services.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {

namespace {

void prepareEngine(const Host& host)
{
    const Options& options = host.options;
    // The seed is also used by the host's own random stream, which is separate from the engine's.
    if (options.seed)
        Random::fixSeed(*options.seed);
    if (options.virtualTime)
        clock::fixAt(options.now.value_or(clock::nowSeconds()));
    else if (options.now)
        clock::startAt(*options.now);

    files().setPackageRoot(host.folders.resources());
    files().setWritableFolder(host.folders.documents());
    settings().open(host.folders.home() / "device.json");
    director().setFrameSize(options.size);
}

} // namespace

// The services hold references to the host. Session declares m_services after m_host, so they are
// destroyed first.
struct Session::Services {
    Host& host;
    SaveKeeper saves{host};
    sandbox::Downloads downloads{host};
    sandbox::Lottery lottery{host};
    sandbox::Notices notices{host};
    sandbox::Offers offers{host};
    sandbox::SocialNetwork socialNetwork{host};
    sandbox::Store store{host};
};

std::unique_ptr<Session> Session::open(const Options& options, std::string& problem)
{
    Options complete = options;
    if (complete.resources.empty())
        complete.resources = findResources();
    // The save file is tested too, so a folder named with --resources is refused here if it lacks
    // that file, before any profile is touched.
    if (complete.resources.empty() || !isFile(complete.resources / "data/save.data")) {
        problem = "The game's resources are missing. Build the target \"resources\", or name their folder with "
                  "--resources.";
        return nullptr;
    }

    auto host = std::make_unique<Host>(std::move(complete));
    // The folders come first because the profile's lock opens the home folder itself, and the
    // database is created in it.
    if (const std::error_code error = host->folders.create()) {
        problem = fmt::format("The profile's folder {} cannot be written: {}.", host->folders.home().string(),
                              error.message());
        return nullptr;
    }
    host->profile = Profile::open(host->folders.home(), problem);
    // Profile::open has already filled `problem` when it gives null. The constructor relies on a
    // profile being there.
    return std::unique_ptr<Session>(host->profile ? new Session(std::move(host)) : nullptr);
}

Session::Session(std::unique_ptr<Host> host) : m_host(std::move(host)), m_services(new Services{*m_host})
{
    if (const std::string& note = m_host->profile->recoveryNote(); !note.empty()) {
        log::warning("{}", note);
        m_host->dialogs.tell("Saved Game", note);
    }
    prepareEngine(*m_host);
    serveSettings(*m_host);
    serveDevice(*m_host);
    serveFiles(*m_host);
    serveDialogs(*m_host);
    // Connected last, after the services are built and the serve functions have run.
    HostLink::connect(&m_host->methods);
}

Session::~Session()
{
    // The last save is fetched while the link still stands. Cutting it afterwards leaves no
    // pointer to methods that are about to be destroyed.
    quit();
    HostLink::connect(nullptr);
}

bool Session::launch()
{
    m_running = director().launch(std::make_unique<AppDelegate>());
    if (!m_running)
        return false;
    // This must come before the delivery, or the game would start from the save that was stored
    // earlier.
    if (m_host->options.saveText)
        m_services->saves.replace(*m_host->options.saveText);
    m_services->saves.deliver();
    return true;
}

bool Session::quit()
{
    // Clearing the flag first makes a second call harmless, such as the destructor's after an
    // explicit quit. It saves nothing more and just repeats whether the last write succeeded.
    if (!std::exchange(m_running, false))
        return !m_host->profile->writeFailure();
    m_services->saves.fetch();
    settings().flush();
    if (m_host->profile->flush())
        return true;
    log::error("The game could not be saved: {}", *m_host->profile->writeFailure());
    return false;
}

bool Session::isExitRequested() const { return m_host->exitRequested; }

void Session::step()
{
    if (m_host->options.instantNetwork)
        httpClient().waitUntilIdle();
    director().step();
    endFrame();
}

void Session::wait(double seconds)
{
    // Time is rounded to whole frames. At an interval of 1/60, 0.5 seconds makes 30 steps, while
    // 0.005 seconds rounds to 0 and runs none.
    for (int64_t left = saturate<int64_t>(std::round(seconds / director().getAnimationInterval())); left > 0; --left)
        step();
}

void Session::endFrame()
{
    if (!m_running)
        return;
    // The order matters: what the save keeper stores now goes out with this commit, and an alert
    // about a failed write is queued before the dialogs are refreshed.
    m_services->saves.endFrame();
    m_host->profile->commit();
    reportWriteFailure();
    m_host->dialogs.refresh();
}

/// Once for each spell of failures.
void Session::reportWriteFailure()
{
    const std::optional<std::string> failure = m_host->profile->writeFailure();
    // The flag holds the previous frame's result. For the frames good, failed, failed, good,
    // failed, the report comes at the third-last... no, at the second and the fifth.
    if (!std::exchange(m_writeFailureShown, failure.has_value()) && failure) {
        log::error("The game could not be saved: {}", *failure);
        m_host->dialogs.show({.title = "Not Saved",
                              .message = fmt::format("Your game could not be saved in {} ({}). Make room or allow "
                                                     "writing there, and the next save will hold everything.",
                                                     home().string(), *failure),
                              .topic = "saving"});
    }
}

void Session::skip(double seconds)
{
    // The save is taken before the clock jumps, so it holds the state from before the skipped
    // time.
    enterBackground();
    clock::jump(seconds);
    enterForeground();
}

void Session::enterBackground()
{
    director().enterBackground();
    saveNow();
}

void Session::enterForeground() { director().enterForeground(); }

void Session::saveNow()
{
    // Unlike endFrame, this does not wait for the game to ask. The commit returns without waiting
    // for the disk.
    m_services->saves.fetch();
    m_host->profile->commit();
}

Node* Session::overlay() const { return director().getOverlay(); }
const Alert* Session::alert() const { return m_host->dialogs.front(); }

bool Session::answerAlert(int button, std::string_view text)
{
    const bool answered = m_host->dialogs.answer(button, text);
    // Doing the frame's end here lets a scripted run see the outcome of its answer without another
    // step.
    endFrame();
    return answered;
}

std::string Session::liveSave() const { return natives::getGameData(); }
const std::string& Session::storedSave() const { return m_services->saves.stored(); }

void Session::replaceSave(std::string_view text)
{
    m_services->saves.replace(text);
    m_services->saves.deliver();
}

const std::filesystem::path& Session::home() const { return m_host->folders.home(); }
HostMethods& Session::methods() { return m_host->methods; }

} // namespace desktop
