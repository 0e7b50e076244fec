#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The game's window on the desktop. It feeds the director with time and its frame size, the touch dispatcher with
/// the mouse and the fingers, and the keyboard with keys. Open it, launch the application, then run it.
class Window {
public:
    struct Options {
        std::string title;
        Size size{1136, 640}; ///< In the desktop's units; a high-density display gives it more pixels.
    };

    /// Null, with a log line that says what to do about it, when there is no display or it cannot draw.
    static std::unique_ptr<Window> open(const Options& options);

    /// A message box of the desktop's own, for what stops the game from starting. Without a display it does nothing.
    static void showError(const std::string& title, const std::string& message);

    /// Opens the address in the player's browser, without a shell.
    static bool openUrl(const std::string& url);

    virtual ~Window() = default;

    /// Called after each frame's updates.
    std::function<void()> onFrame;

    /// Called when the window has been minimised and the game has been sent to the background.
    std::function<void()> onMinimise;

    /// Runs the game until the window is closed, SIGINT or SIGTERM arrives, or `quit` is called.
    virtual void run() = 0;
    virtual void quit() = 0;
};

} // namespace engine
