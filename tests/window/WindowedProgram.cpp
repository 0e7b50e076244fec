/*
 * Runs a program on a private Xvfb display, steers it with xdotool and reads its window back
 * through Xlib. Starting goes in a fixed order: the server names its display, the program is
 * launched on it, and the window's id and size are looked up; all input and screenshots then rely
 * on these three values. What the program does is seen by polling, either its output file or its
 * picture, until a deadline. The program is ended before the display it draws on.
 */
#include "tests/window/WindowedProgram.h"

#include "engine/scene/Director.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* kScreen = "2048x1536x24";
constexpr const char* kLeakOptions = "LSAN_OPTIONS=suppressions=" PLOWREEL_LEAK_SUPPRESSIONS;
constexpr auto kPollInterval = 20ms;
/// About a frame, so that the game sees each step of a slow drag on its own.
constexpr auto kStepInterval = 16ms;
constexpr auto kNotchInterval = 40ms;
/// Descriptors below this may be taken by the program's standard streams.
constexpr int kFirstFreeDescriptor = 10;

// The mouse tool is given whole pixels, so 10.6 becomes "11".
std::string toText(float pixel) { return std::to_string(static_cast<int>(std::lround(pixel))); }

} // namespace

// Each early return destroys the half-built session, whose destructor ends whatever was already
// started.
std::unique_ptr<WindowedProgram> WindowedProgram::start(const std::filesystem::path& program,
                                                        const std::vector<std::string>& arguments, std::string& problem)
{
    std::unique_ptr<WindowedProgram> session(new WindowedProgram);
    if (!session->startDisplay(problem))
        return nullptr;

    std::vector<std::string> command{program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    session->m_program = std::make_unique<ChildProcess>(
        ChildProcess::Options{.arguments = command,
                              .environment = {"DISPLAY=" + session->m_displayName, "SDL_VIDEODRIVER=x11",
                                              "SDL_AUDIODRIVER=dummy", "WAYLAND_DISPLAY=", kLeakOptions},
                              .output = session->m_folder.path() / "output.txt"});
    if (!session->m_program->isStarted()) {
        problem = "cannot start " + program.string();
        return nullptr;
    }
    if (!session->waitForWindow(problem))
        return nullptr;
    return session;
}

bool WindowedProgram::startDisplay(std::string& problem)
{
    // The server picks a free display itself and names it on the pipe once it takes connections.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        problem = "no pipe";
        return false;
    }
    // Gives the lowest free descriptor from 10 up, as a copy of the pipe's write end; the original
    // is closed at once, so that one copy is left to hand over.
    const int passed = fcntl(ends[1], F_DUPFD_CLOEXEC, kFirstFreeDescriptor);
    close(ends[1]);
    m_display = std::make_unique<ChildProcess>(
        ChildProcess::Options{.arguments = {"Xvfb", "-displayfd", "3", "-screen", "0", kScreen, "-nolisten", "tcp"},
                              .output = m_folder.path() / "display.txt",
                              .passedFd = passed});
    // The test must not keep the write end open: only when the last copy is closed does a server
    // that dies early show as end of file below, instead of as a wait for the whole deadline.
    close(passed);

    std::string number;
    pollfd reader{.fd = ends[0], .events = POLLIN, .revents = 0};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    char byte = 0;
    while (m_display->isStarted() && std::chrono::steady_clock::now() < deadline) {
        // Waits in short slices, so that a silent server cannot hold the loop past the deadline.
        if (poll(&reader, 1, static_cast<int>(kPollInterval.count())) <= 0)
            continue;
        if (read(ends[0], &byte, 1) != 1 || byte == '\n')
            break;
        number += byte;
    }
    close(ends[0]);
    // `byte` still holds the last character read, so only a complete line passes: "99" and a line
    // feed give display ":99", while an end of file after "9" is a failure.
    if (byte != '\n' || number.empty()) {
        problem = "Xvfb did not start (is it installed?) " + readFile("display.txt");
        return false;
    }
    m_displayName = ":" + number;
    return true;
}

bool WindowedProgram::waitForWindow(std::string& problem)
{
    const std::vector<std::string> environment{"DISPLAY=" + m_displayName};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // This wait paces the loop and also ends it as soon as the program exits, so a crash at the
    // start is reported without waiting out the deadline.
    while (!m_program->waitForExit(kPollInterval)) {
        const std::optional<std::string> found =
            runTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_program->getPid())}, environment);
        if (found && !found->empty()) {
            // The search prints one id a line; with several visible windows the first is taken.
            m_window = found->substr(0, found->find('\n'));
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    if (m_window.empty()) {
        problem = "the program showed no window: " + getOutput();
        return false;
    }

    // The answer holds lines such as WIDTH=1024 and HEIGHT=768, and stof stops at the line's end.
    // A side that is not found becomes 0.
    const std::optional<std::string> geometry =
        runTool({"xdotool", "getwindowgeometry", "--shell", m_window}, environment);
    for (const char* side : {"WIDTH=", "HEIGHT="}) {
        const size_t at = geometry ? geometry->find(side) : std::string::npos;
        const float value = at == std::string::npos ? 0 : std::stof(geometry->substr(at + std::strlen(side)));
        (side[0] == 'W' ? m_size.width : m_size.height) = value;
    }
    return true;
}

// Each action is a separate run of the tool. A button stays down between runs because the X server
// holds its state, which is what lets a drag be made of press, moves and release. The tool's
// result is not passed on, so callers judge by the output or the picture.
void WindowedProgram::useMouse(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    runTool(command, {"DISPLAY=" + m_displayName});
}

void WindowedProgram::moveTo(engine::Vec2 pixel) const
{
    useMouse({"mousemove", "--window", m_window, toText(pixel.x), toText(pixel.y)});
}

void WindowedProgram::press() const { useMouse({"mousedown", "1"}); }

void WindowedProgram::release() const { useMouse({"mouseup", "1"}); }

void WindowedProgram::click(engine::Vec2 pixel) const
{
    moveTo(pixel);
    press();
    release();
}

void WindowedProgram::drag(engine::Vec2 from, engine::Vec2 to, float step) const
{
    moveTo(from);
    press();
    // Rounded up, so no step is longer than asked: 10 pixels at a step of 4 make 3 steps of 3.3.
    // The last one lands on `to`, and a drag of no length still makes one move.
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / step)));
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(kStepInterval);
        moveTo(from + (to - from) * (static_cast<float>(i) / steps));
    }
    // Lets the last move be seen before the button goes up.
    std::this_thread::sleep_for(kStepInterval);
    release();
}

// X reports a wheel as buttons, 4 for away and 5 for towards the player, so each notch is a click.
void WindowedProgram::turnWheel(engine::Vec2 pixel, int notches) const
{
    constexpr const char* kAway = "4";
    constexpr const char* kTowards = "5";
    moveTo(pixel);
    useMouse({"click", "--repeat", std::to_string(std::abs(notches)), "--delay", std::to_string(kNotchInterval.count()),
              notches > 0 ? kAway : kTowards});
}

std::optional<engine::Image> WindowedProgram::takeShot() const
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(m_displayName.c_str()), XCloseDisplay);
    if (!display)
        return std::nullopt;
    const auto width = static_cast<unsigned>(m_size.width);
    const auto height = static_cast<unsigned>(m_size.height);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    // The rectangle must lie within the window as it is now, and the window must be visible;
    // otherwise X raises an error, which ends the process by default. `m_size` is read once at the
    // start, so this counts on a window that does not shrink.
    const std::unique_ptr<XImage, decltype(destroy)> shot(
        XGetImage(display.get(), std::stoul(m_window), 0, 0, width, height, AllPlanes, ZPixmap), destroy);
    if (!shot)
        return std::nullopt;

    engine::Image image({.width = static_cast<int>(width), .height = static_cast<int>(height)});
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        // Dividing by the mask scales a channel of any width and place to 0 to 255 without a
        // shift: 0x800000 under the mask 0xff0000 gives 128, and a full channel gives 255.
        return static_cast<uint8_t>((pixel & mask) * 255 / mask);
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shot.get(), x, y);
            image.at(x, y) = {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                              channel(pixel, shot->blue_mask), 255};
        }
    }
    return image;
}

bool WindowedProgram::waitForPicture(std::string_view name, const std::function<bool(const engine::Image&)>& test,
                                     std::chrono::milliseconds patience) const
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::optional<engine::Image> shot = takeShot();
        if (shot && test(*shot))
            return true;
        // Checked after the test, so even a patience of zero gets one look.
        if (std::chrono::steady_clock::now() >= deadline) {
            if (shot)
                engine::writePng(*shot, (buildFolder() / fmt::format("{}.png", name)).string());
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::string WindowedProgram::readFile(const char* name) const
{
    // A file that cannot be opened reads as empty text.
    std::ifstream stream(m_folder.path() / name);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string WindowedProgram::getOutput() const { return readFile("output.txt"); }

bool WindowedProgram::waitForOutput(std::string_view text, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Looked at once more after the end, for what was written just before it.
        const bool ended = m_program->waitForExit(kPollInterval).has_value();
        // Searches everything written since the start, so a text from an earlier step matches at
        // once, and "Earned 196" would match "Earned 1960". Wait for a text that only the awaited
        // step writes.
        if (getOutput().find(text) != std::string::npos)
            return true;
        if (ended || std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

WindowedProgram::~WindowedProgram()
{
    // First the program, while its display still runs.
    if (m_program)
        m_program->end();
    // Stopped in its tracks, the server would leave its lock and socket files behind.
    if (m_display) {
        m_display->signal(SIGTERM);
        if (!m_display->waitForExit(kPatience))
            m_display->end();
    }
}

std::optional<int> WindowedProgram::quit()
{
    m_program->signal(SIGTERM);
    const std::optional<int> status = m_program->waitForExit(kPatience);
    // Called whether or not the program exited in time, and again by the destructor, so ending a
    // child twice must be harmless.
    m_program->end();
    return status;
}

engine::Vec2 toFramePixel(engine::Vec2 point)
{
    const engine::Director& director = engine::director();
    // The scene counts up from the bottom, the mouse down from the top. With the viewport at (0,
    // 50), 2 pixels a point and a frame 800 high, the point (10, 20) is (20, 90) from the bottom
    // and so (20, 710) for the mouse.
    const engine::Vec2 fromBottom = director.getViewport().origin + point * director.getPixelsPerPoint();
    return {fromBottom.x, director.getFrameSize().height - fromBottom.y};
}
