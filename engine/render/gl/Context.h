#pragma once

#include <memory>

struct SDL_Window;

namespace engine::gl {

/// A window of SDL's with an OpenGL ES 2 context and a stencil buffer. SDL's video must have been started.
class Context {
public:
    /// Current at once. Null when that cannot be had; `SDL_GetError` then says why.
    static std::unique_ptr<Context> open(const char* title, int width, int height, unsigned windowFlags);

    Context(SDL_Window* window, void* handle) : m_window(window), m_handle(handle) {}
    Context(const Context&) = delete;
    ~Context();

    SDL_Window* getWindow() const { return m_window; }
    void makeCurrent() const;

    /// Whether the processor does the drawing, for want of a graphics card.
    bool isSoftware() const;

private:
    SDL_Window* m_window;
    void* m_handle;
};

} // namespace engine::gl
