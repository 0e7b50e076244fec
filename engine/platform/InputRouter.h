#pragma once

#include "engine/input/WheelPinch.h"

#include <SDL.h>

namespace engine {

/// Hands SDL's mouse, finger and key events to the touch dispatcher and the keyboard.
class InputRouter {
public:
    explicit InputRouter(SDL_Window* window) : m_window(window) {}

    void handle(const SDL_Event& event);

    /// Once for each update of the game.
    void update();

private:
    static constexpr int kMouseTouch = 0;
    static constexpr int kFirstWheelTouch = 1;
    static constexpr int kFirstFingerTouch = 3;

    Vec2 locateMouse(int x, int y) const;
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    static void handleFinger(const SDL_TouchFingerEvent& event);
    static void handleKey(SDL_Keycode key);

    SDL_Window* m_window;
    WheelPinch m_pinch{kFirstWheelTouch};
    Vec2 m_pointer;
    bool m_buttonDown = false;
};

} // namespace engine
