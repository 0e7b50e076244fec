#include "engine/platform/InputRouter.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// From fractions of the frame, counted from its top left.
Vec2 locate(Vec2 fraction) { return director().convertToWindow(director().getFrameSize().at(fraction)); }

} // namespace

void InputRouter::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEMOTION:
        m_pointer = locateMouse(event.motion.x, event.motion.y);
        return touchDispatcher().touchMoved(kMouseTouch, m_pointer);
    case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_TEXTINPUT: return keyboard().insertText(event.text.text);
    case SDL_KEYDOWN: return handleKey(event.key.keysym.sym);
    }
}

void InputRouter::update()
{
    m_pinch.update();

    const bool typing = keyboard().getFocus() != nullptr;
    if (typing != static_cast<bool>(SDL_IsTextInputActive()))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vec2 InputRouter::locateMouse(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    return locate({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

void InputRouter::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    m_pinch.stop();
    m_pointer = locateMouse(event.x, event.y);
    m_buttonDown = event.state == SDL_PRESSED;
    if (m_buttonDown)
        touchDispatcher().touchBegan(kMouseTouch, m_pointer);
    else
        touchDispatcher().touchEnded(kMouseTouch, m_pointer);
}

void InputRouter::handleWheel(const SDL_MouseWheelEvent& event)
{
    if (!m_buttonDown && event.preciseY != 0)
        m_pinch.turn(m_pointer, event.preciseY);
}

void InputRouter::handleFinger(const SDL_TouchFingerEvent& event)
{
    constexpr SDL_FingerID kFingerIdMask = 0xffff;

    // A touchpad moves the mouse instead.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const int id = kFirstFingerTouch + static_cast<int>(event.fingerId & kFingerIdMask);
    const Vec2 location = locate({event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        touchDispatcher().touchBegan(id, location);
    else if (event.type == SDL_FINGERMOTION)
        touchDispatcher().touchMoved(id, location);
    else
        touchDispatcher().touchEnded(id, location);
}

void InputRouter::handleKey(SDL_Keycode key)
{
    if (key == SDLK_BACKSPACE)
        keyboard().deleteBackward();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)
        keyboard().setFocus(nullptr);
}

} // namespace engine
