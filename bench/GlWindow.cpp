/*
 * Opens one hidden OpenGL window for the process and draws the director's scene in it. open() sets
 * up SDL, the context and then the renderer; play() lists the scene and hands it over, and
 * finish() waits for the result.
 */
#include "bench/GlWindow.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace engine;

GlWindow* GlWindow::open()
{
    // Runs on the first call only. A failure is kept too: later calls get null without another
    // try.
    static GlWindow* const window = []() -> GlWindow* {
        // SDL would otherwise turn an interrupt into a quit event, and the process would not end
        // on it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Drawn into memory unless SDL_VIDEODRIVER names another driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        const Size frame = director().getFrameSize();
        auto context = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                           ? gl::Context::open("", static_cast<int>(frame.width), static_cast<int>(frame.height),
                                               SDL_WINDOW_HIDDEN)
                           : nullptr;
        if (!context) {
            log::error("No OpenGL to draw with: {}", SDL_GetError());
            return nullptr;
        }
        auto& opened = immortal<GlWindow>();
        opened.context = std::move(context);
        opened.renderer.emplace();
        // As the game's window does: in software every pixel pays for all the textures of its batch.
        if (opened.context->isSoftware())
            opened.list.setTexturesPerBatch(1);
        textures().setDecodingAhead(true);
        return &opened;
    }();
    return window;
}

void GlWindow::play()
{
    // The list is used again for each frame, so it is emptied before the scene is added.
    list.reset(director().getWindowSize());
    director().draw(list);
    renderer->play(list, director().getViewport());
}

void GlWindow::finish() { glFinish(); }
