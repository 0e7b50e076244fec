#pragma once

#include "desktop/Alert.h"
#include "desktop/HostMethods.h"
#include "desktop/Options.h"

#include <memory>

namespace engine {
class Node;
}

namespace desktop {

struct Host;

/// One run of the game on the desktop host: open it, launch it, then step it by hand or end a window's frames.
/// The game's singletons live for the process, so a process launches once.
class Session {
public:
    /// Opens the profile and connects the host. Null when that fails; `problem` then says why, in words for the player.
    static std::unique_ptr<Session> open(const Options& options, std::string& problem);

    /// Quits, if that has not happened yet.
    ~Session();

    /// Starts the game and delivers the stored save. No frame has run yet.
    bool launch();

    /// Stores the save, whether or not the game has asked.
    void saveNow();

    /// Stores the save and waits for the disk. False when the profile could not be written.
    bool quit();

    /// Whether the game has asked the host to close it.
    bool isExitRequested() const;

    // Without a window

    /// One frame, and the host's work at its end.
    void step();
    void wait(double seconds);

    /// That work alone: stores the save if the game has asked, and shows the alert that is due.
    void endFrame();

    /// Goes to the background, moves the clock on and comes back.
    void skip(double seconds);

    /// Also stores the save.
    void enterBackground();
    void enterForeground();

    // What the host shows and holds

    /// The director's overlay: the open alert or the busy indicator. Null while there is neither.
    engine::Node* overlay() const;

    /// The alert in front; null when none is open.
    const Alert* alert() const;

    /// The first button is 1. False when no alert is open or it has no such button.
    bool answerAlert(int button, std::string_view text = {});

    /// The game's document as it is now, and as the host last stored it.
    std::string liveSave() const;
    const std::string& storedSave() const;

    /// Stores a text as the player's save and delivers it to the game.
    void replaceSave(std::string_view text);

    const std::filesystem::path& home() const;
    HostMethods& methods();
    Host& host() { return *m_host; }

private:
    struct Services;

    explicit Session(std::unique_ptr<Host> host);

    void reportWriteFailure();

    std::unique_ptr<Host> m_host;
    std::unique_ptr<Services> m_services;
    bool m_writeFailureShown = false;
    bool m_running = false;
};

} // namespace desktop
