#include "engine/platform/Window.h"

#include "engine/base/Log.h"
#include "engine/platform/InputRouter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Director.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace engine {

namespace {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr float kDotsPerInchAtLowDensity = 160;

/// How soon a minimised game notices a signal.
constexpr int kMinimisedNapMilliseconds = 250;

std::atomic<bool> signalled = false;

void catchSignals()
{
    signalled = false;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { signalled = true; });
}

bool startVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    // Finding no display, SDL falls back on a driver that shows nothing. That is of use only to one who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(std::unique_ptr<gl::Context> context);
    ~SdlWindow() override { textures().setDecodingAhead(false); }

    void run() override;
    void quit() override { m_quitting = true; }

private:
    void handle(const SDL_Event& event);
    void setMinimised(bool minimised);
    void measureFrame() const;
    void runFrame();
    void draw();

    std::unique_ptr<gl::Context> m_context;
    gl::Renderer m_renderer;
    InputRouter m_input;
    DrawList m_list{{}};
    steady_clock::time_point m_lastAdvance;
    bool m_minimised = false;
    bool m_quitting = false;
};

SdlWindow::SdlWindow(std::unique_ptr<gl::Context> context)
    : m_context(std::move(context)), m_input(m_context->getWindow())
{
    SDL_SetWindowMinimumSize(m_context->getWindow(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // In software a draw call is cheap, but every pixel pays for all the textures of its batch.
    if (m_context->isSoftware())
        m_list.setTexturesPerBatch(1);
    textures().setDecodingAhead(true);
    measureFrame();
    catchSignals();
}

void SdlWindow::run()
{
    m_lastAdvance = steady_clock::now();
    while (!m_quitting && !signalled) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (m_minimised)
            SDL_WaitEventTimeout(nullptr, kMinimisedNapMilliseconds);
        else
            runFrame();
    }
}

void SdlWindow::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        return quit();
    if (event.type != SDL_WINDOWEVENT)
        return m_input.handle(event);

    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: return quit();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return measureFrame();
    case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
    }
}

void SdlWindow::setMinimised(bool minimised)
{
    if (std::exchange(m_minimised, minimised) == minimised)
        return;
    if (minimised) {
        director().enterBackground();
        if (onMinimise)
            onMinimise();
    } else {
        director().enterForeground();
        m_lastAdvance = steady_clock::now();
    }
}

void SdlWindow::measureFrame() const
{
    int width = 0;
    int height = 0;
    int widthInDesktopUnits = 0;
    SDL_GL_GetDrawableSize(m_context->getWindow(), &width, &height);
    SDL_GetWindowSize(m_context->getWindow(), &widthInDesktopUnits, nullptr);
    if (std::min({width, height, widthInDesktopUnits}) <= 0)
        return;
    director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    director().setDotsPerInch(kDotsPerInchAtLowDensity * width / widthInDesktopUnits);
}

void SdlWindow::runFrame()
{
    const steady_clock::time_point now = steady_clock::now();
    const int updates = director().advance(Seconds(now - std::exchange(m_lastAdvance, now)).count());
    if (updates == 0) {
        // The display is faster than the game, or sets no pace at all.
        std::this_thread::sleep_for(Seconds(director().getTimeToNextUpdate()));
        return;
    }
    for (int i = 0; i < updates; ++i)
        m_input.update();
    if (onFrame)
        onFrame();
    draw();
}

void SdlWindow::draw()
{
    m_list.reset(director().getWindowSize());
    director().draw(m_list);

    m_context->makeCurrent();
    m_renderer.play(m_list, director().getViewport());
    SDL_GL_SwapWindow(m_context->getWindow());
}

} // namespace

std::unique_ptr<Window> Window::open(const Options& options)
{
    if (!startVideo()) {
        log::error("There is no display to open a window on. Start from a desktop session, or set DISPLAY.");
        return nullptr;
    }
    auto context =
        gl::Context::open(options.title.c_str(), static_cast<int>(options.size.width),
                          static_cast<int>(options.size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!context) {
        log::error("This display cannot draw with OpenGL ES 2. Install its graphics driver, or Mesa's. ({})",
                   SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlWindow>(std::move(context));
}

void Window::showError(const std::string& title, const std::string& message)
{
    if (startVideo())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

bool Window::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// The desktop's message bus, which SDL opens along with the window, never frees all that it allocates.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif
