/*
 * Draws the director's scene offscreen and reads the result back as an image. `takeScreenshot`
 * records a draw list and hands it to one lasting Camera, whose constructor starts video, opens a
 * hidden context and binds a framebuffer. `shoot` then sizes the framebuffer's attachments, plays
 * the list into it and copies the pixels out. These steps act on whichever context is current, so
 * `makeCurrent` has to come before them.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {

namespace {

/// Draws into memory, with a context of its own that keeps its textures from one picture to the next.
class Camera {
public:
    Camera();

    std::optional<Image> shoot(const DrawList& list, const ImageFormat& format, const Rect& viewport);

private:
    bool resizeCanvas(const ImageFormat& format) const;

    // Declared before the renderer, so it is built first and would be destroyed last.
    std::unique_ptr<gl::Context> m_context;
    std::optional<gl::Renderer> m_renderer;
    GLuint m_colors = 0;
    GLuint m_stencil = 0;
};

bool startVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hints must be set before video starts. Override priority beats a driver named in the
    // environment; if video is already running, its driver is kept.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Camera::Camera() : m_context(startVideo() ? gl::Context::open("", 1, 1, SDL_WINDOW_HIDDEN) : nullptr)
{
    if (!m_context) {
        log::error("Cannot draw without a display; EGL and Mesa's drivers are needed: {}", SDL_GetError());
        return;
    }
    m_renderer.emplace();

    GLuint canvas = 0;
    glGenFramebuffers(1, &canvas);
    // Left bound for good: `resizeCanvas` attaches to it, and drawing and reading back rely on it
    // without naming it again.
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    glGenTextures(1, &m_colors);
    glGenRenderbuffers(1, &m_stencil);
}

bool Camera::resizeCanvas(const ImageFormat& format) const
{
    glBindTexture(GL_TEXTURE_2D, m_colors);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, format.width, format.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colors, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, format.width, format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    // A width or height of zero leaves the framebuffer incomplete, hence false.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

std::optional<Image> Camera::shoot(const DrawList& list, const ImageFormat& format, const Rect& viewport)
{
    if (!m_context || !m_renderer)
        return std::nullopt;
    m_context->makeCurrent();
    // The size limit is tested first, so no storage is requested for an oversized picture.
    if (std::max(format.width, format.height) > ImageFormat::kLongestSide || !resizeCanvas(format)) {
        log::error("Cannot draw a picture of {} x {} pixels", format.width, format.height);
        return std::nullopt;
    }
    m_renderer->play(list, viewport);

    // OpenGL hands over the bottom row first.
    Image image(format);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // With five rows, 0 swaps with 4 and 1 with 3; the middle row stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    // Drawing may leave any alpha in the canvas; the picture must not be see-through.
    for (Pixel& pixel : image.pixels)
        pixel.a = kOpaque;
    return image;
}

} // namespace

std::optional<Image> takeScreenshot()
{
    DrawList list(director().getWindowSize());
    director().draw(list);
    const Size frame = director().getFrameSize();
    return immortal<Camera>().shoot(list, {static_cast<int>(frame.width), static_cast<int>(frame.height)},
                                    director().getViewport());
}

bool saveScreenshot(const std::string& path)
{
    const std::optional<Image> image = takeScreenshot();
    return image && writePng(*image, path);
}

} // namespace engine
