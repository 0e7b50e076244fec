#pragma once

#include "engine/widgets/Control.h"

#include <array>

namespace engine {

class Label;

enum class ButtonState { Normal, Pressed, Disabled };

/// How a whole button, with its title and children, is drawn in one state. Its own scale, colour and touch area stay.
struct ButtonLook {
    float scale = 1;
    Color tint;
    bool gray = false;
};

/// What menu items and control buttons share, and all that most code needs of either: an image and a look for each
/// state, a title, and taps. A state without an image of its own shows the normal one.
class Button : public Control {
public:
    /// The method may take the sender (as a `Node*`) or nothing. The target is not held.
    template <class T, class Method>
    void onTap(T* target, Method method)
    {
        addHandler(ControlEvent::TouchUpInside, target, method);
    }
    /// The function may capture the button, or any of its ancestors, as a plain pointer.
    void onTap(std::function<void()> function);

    /// Shows this frame or picture file in every state. The looks stay.
    void setPicture(std::string_view name);
    /// The same for one state.
    void setPicture(ButtonState state, std::string_view name);

    /// Any node serves, and is centred on the button. Null makes the state show the normal image.
    void setImage(ButtonState state, Node* image);
    /// The image that shows in this state.
    Node* getImage(ButtonState state = ButtonState::Normal) const;

    void setLook(ButtonState state, ButtonLook look) { m_looks[index(state)] = look; }
    ButtonLook getLook(ButtonState state) const { return m_looks[index(state)]; }

    /// Makes the state show the normal image, whatever that is or becomes, in this look.
    void deriveFromNormal(ButtonState state, ButtonLook look);

    /// One title serves all states. A button without a title label gets a plain one.
    void setTitle(std::string_view text);
    void setTitleLabel(Label* label);
    Label* getTitleLabel() const { return m_title; }

    ButtonState getState() const;

    void setContentSize(Size size) override;
    void visit(DrawList& list, const DrawState& inherited) override;

protected:
    Button();

    /// Makes the image for `setPicture`.
    virtual Node* createImage(std::string_view name) const = 0;
    /// Called after the normal image has changed.
    virtual void fitToImage(Node& normal) = 0;
    /// Called for each image whenever it or the button's size has changed.
    virtual void layOutImage(Node& image) const;
    virtual float getPressedZoom() const { return 1; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { setPressed(isFingerOnControl(touch)); }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void onEnabledChanged() override { showState(); }

private:
    static constexpr size_t kStateCount = 3;

    static size_t index(ButtonState state) { return static_cast<size_t>(state); }

    void setPressed(bool pressed);
    void showState();

    Ref<Node> m_face; ///< Holds the images, so that a new one does not come to lie over the other children.
    std::array<Ref<Node>, kStateCount> m_images;
    std::array<ButtonLook, kStateCount> m_looks;
    Ref<Label> m_title;
    bool m_pressed = false;
    bool m_drawnGray = false;
};

} // namespace engine
