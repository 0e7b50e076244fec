#pragma once

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Renderer.h"

/// A hidden window of the director's frame size with the game's renderer, drawn by whatever OpenGL the machine has:
/// with no display, Mesa's in software. It lasts for the process. Null, with a log line, when there is none.
struct GlWindow {
    static GlWindow* open();

    /// Shows the director's scene as the game's window does, and waits until the driver has drawn it.
    void drawFrame()
    {
        play();
        finish();
    }

    /// Lists the scene and hands the list to the driver, which uploads what is new at once and draws later.
    void play();
    static void finish();

    std::unique_ptr<engine::gl::Context> context;
    std::optional<engine::gl::Renderer> renderer;
    engine::DrawList list{{}};
};
