#pragma once

#include <cstddef>

/// Keeps the GL calls that the renderer makes, to play them again alone: what a frame costs the driver, without the
/// game. It stands in front of the driver's own entry points, so a program that links it pays a test and a jump on each
/// call, and the game does not link it.
namespace engine::gl::recording {

/// Starts keeping the current context's calls, in place of those kept before. The context's state as it is now comes
/// first, so that playing them again starts from the same state.
void start();

/// Stops keeping them. False when they cannot be played again: they made or dropped a texture, a buffer or a program.
bool stop();

/// Makes the kept calls again, in order.
void replay();

/// The same without the uploads of pictures, which are in place already: the drawing alone. Unlike `replay`, this
/// works after any calls, since all that was drawn still exists.
void replayDrawing();

/// How many calls were kept, the state's among them.
size_t callCount();

} // namespace engine::gl::recording
