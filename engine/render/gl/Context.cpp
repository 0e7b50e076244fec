/*
 * Opens an SDL window together with an OpenGL ES 2 context and takes both down as a pair. The
 * attributes are set first, because SDL reads them when it creates the window and the context.
 */
#include "engine/render/gl/Context.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine::gl {

std::unique_ptr<Context> Context::open(const char* title, int width, int height, unsigned windowFlags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Loaded for good: a graphics driver that is unloaded with its last window leaks what it has allocated.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        return nullptr;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          windowFlags | SDL_WINDOW_OPENGL);
    if (!window)
        return nullptr;
    if (const SDL_GLContext handle = SDL_GL_CreateContext(window))
        return std::make_unique<Context>(window, handle);
    // No `Context` was made to own the window, so it has to go here.
    SDL_DestroyWindow(window);
    return nullptr;
}

Context::~Context()
{
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(m_handle);
    SDL_DestroyWindow(m_window);
}

void Context::makeCurrent() const { SDL_GL_MakeCurrent(m_window, m_handle); }

bool Context::isSoftware() const
{
    // `glGetString` answers for the current context, so this one is made current, and it stays so
    // afterwards.
    makeCurrent();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name counts as a graphics card.
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "SwiftShader"));
}

} // namespace engine::gl
