#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/window/ChildProcess.h"

#include <functional>
#include <memory>

/// A program in a real window, on an X display of its own that no one else uses, played with a real mouse. The
/// display and the program end with this.
class WindowedProgram {
public:
    static constexpr std::chrono::seconds kPatience{30};

    /// Starts the display, then the program, and waits until its window shows. Says why if it answers null.
    static std::unique_ptr<WindowedProgram> start(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments, std::string& problem);

    WindowedProgram(const WindowedProgram&) = delete;
    ~WindowedProgram();

    /// The window's inside, in pixels.
    engine::Size getSize() const { return m_size; }

    // The mouse, at pixels of the window counted from its top left.
    void moveTo(engine::Vec2 pixel) const;
    void press() const;
    void release() const;
    void click(engine::Vec2 pixel) const;
    /// Presses at `from`, glides to `to` in steps of about `step` pixels, a frame or so apart, and lets go there.
    void drag(engine::Vec2 from, engine::Vec2 to, float step = 4) const;
    /// Turns the wheel at `pixel`: positive notches away from the player, as to zoom in.
    void turnWheel(engine::Vec2 pixel, int notches) const;

    /// What the window shows now, as the display holds it.
    std::optional<engine::Image> takeShot() const;

    /// Waits until the window shows what `test` accepts. When it never does, the last picture is kept as `name`.png in
    /// the build folder, for a look at what went wrong.
    bool waitForPicture(std::string_view name, const std::function<bool(const engine::Image&)>& test,
                        std::chrono::milliseconds patience = kPatience) const;

    /// All that the program has written to its standard output and error.
    std::string getOutput() const;
    /// Waits until it has written `text`. False if it ends first, or takes too long.
    bool waitForOutput(std::string_view text, std::chrono::milliseconds patience = kPatience);

    /// Asks it to quit, as a desktop does on logging out, and waits for it. Its exit status, or none if it did not
    /// end in time, and was killed.
    std::optional<int> quit();

private:
    WindowedProgram() = default;
    bool startDisplay(std::string& problem);
    bool waitForWindow(std::string& problem);
    void useMouse(const std::vector<std::string>& arguments) const;
    std::string readFile(const char* name) const;

    TempFolder m_folder;
    std::unique_ptr<ChildProcess> m_display;
    std::string m_displayName;
    std::unique_ptr<ChildProcess> m_program;
    std::string m_window;
    engine::Size m_size;
};

/// Where a point of the running scene shows in the frame, in pixels from the top left, as the mouse counts them.
/// A twin of the program's scene without a window, at the same frame size, tells where to point.
engine::Vec2 toFramePixel(engine::Vec2 point);
