/*
 * Turns the touch callbacks of Control into a pressed flag, and that flag with the enabled flag
 * into one state, which picks the visible image and the look. A change of image or of the flag
 * ends in showState, while looks are read afresh in visit, so setting one needs no further call.
 * Images hang under m_face; the title hangs on the button itself.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Label.h"

namespace engine {

namespace {
constexpr std::string_view kTitleFont = "bold";
constexpr float kTitleSize = 26;

// The node itself is left out: visit reads the button's own flag, and writing it here would keep
// the button gray after its look had changed.
void setGrayBelow(const Node& node, bool gray)
{
    for (Node* child : node.getChildren()) {
        child->setGray(gray);
        setGrayBelow(*child, gray);
    }
}
} // namespace

Button::Button() : m_face(Node::create())
{
    setAnchorPoint({0.5f, 0.5f});
    for (Node* node : {static_cast<Node*>(this), m_face.get()}) {
        node->setCascadeOpacity(true);
        node->setCascadeColor(true);
    }
    addChild(m_face);
}

void Button::onTap(std::function<void()> function)
{
    addHandler(only(ControlEvent::TouchUpInside, [call = std::move(function)](Control*, ControlEvent) { call(); }));
}

void Button::setPicture(std::string_view name)
{
    setImage(ButtonState::Pressed, nullptr);
    setImage(ButtonState::Disabled, nullptr);
    setPicture(ButtonState::Normal, name);
}

void Button::setPicture(ButtonState state, std::string_view name) { setImage(state, createImage(name)); }

void Button::setImage(ButtonState state, Node* image)
{
    // One node may serve several states, so the old one leaves the tree only when no state holds
    // it any more.
    const Ref<Node> previous = std::exchange(m_images[index(state)], image);
    if (previous && std::ranges::count(m_images, previous.get(), &Ref<Node>::get) == 0)
        previous->removeFromParent();
    if (image) {
        image->setIgnoreAnchorForPosition(false);
        image->setAnchorPoint({0.5f, 0.5f});
        image->setCascadeOpacity(true);
        m_face->addChild(image);
        // Fitting may resize the button, so it comes before the image is centred on that size.
        if (state == ButtonState::Normal)
            fitToImage(*image);
        layOutImage(*image);
    }
    // visit spreads gray only when it changes, so an image that arrives in between has to get it
    // here.
    if (m_drawnGray)
        setGrayBelow(*m_face, true);
    showState();
}

Node* Button::getImage(ButtonState state) const
{
    return m_images[index(m_images[index(state)] ? state : ButtonState::Normal)];
}

void Button::deriveFromNormal(ButtonState state, ButtonLook look)
{
    if (state != ButtonState::Normal)
        setImage(state, nullptr);
    setLook(state, look);
}

void Button::setTitle(std::string_view text)
{
    if (!m_title) {
        setTitleLabel(Label::create({}, kTitleFont, kTitleSize));
        m_title->setPosition(getContentSize().center());
    }
    m_title->setText(text);
    m_title->setVisible(true);
}

void Button::setTitleLabel(Label* label)
{
    if (label == m_title)
        return;
    removeChild(std::exchange(m_title, label));
    addChild(label);
}

ButtonState Button::getState() const
{
    if (!isEnabled())
        return ButtonState::Disabled;
    return m_pressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::setContentSize(Size size)
{
    // The title moves by as much as the centre, which keeps its offset: from 100 x 40 to 200 x 60
    // it shifts by 50 and 10. This needs the old size, so it precedes the base call.
    if (m_title)
        m_title->setPosition(m_title->getPosition() + size.center() - getContentSize().center());
    Node::setContentSize(size);
    for (Node* image : m_images) {
        if (image)
            layOutImage(*image);
    }
}

void Button::layOutImage(Node& image) const { image.setPosition(getContentSize().center()); }

void Button::visit(DrawList& list, const DrawState& inherited)
{
    if (!isVisible())
        return;
    const ButtonLook& look = m_looks[index(getState())];
    if (const bool gray = look.gray || isGray(); std::exchange(m_drawnGray, gray) != gray)
        setGrayBelow(*this, gray);

    DrawState state = getDrawState(inherited);
    state.color = modulate(state.color, look.tint);
    const float scale = m_pressed && look.scale == 1 ? getPressedZoom() : look.scale;
    // The origin keeps the centre in place: at width 100 and scale 1.06 it is -3, so the middle
    // stays at 50 and the edges go to -3 and 103.
    if (scale != 1)
        state.toWorld = state.toWorld * Transform{{scale, 0}, {0, scale}, getContentSize().center() * (1 - scale)};
    drawWithChildren(list, state);
}

bool Button::onTouchBegan(const Touch&)
{
    setPressed(true);
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void Button::onTouchEnded(const Touch& touch)
{
    // Released first, so that the handlers no longer find the button pressed.
    setPressed(false);
    sendEvent(isFingerOnControl(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Button::onTouchCancelled()
{
    setPressed(false);
    sendEvent(ControlEvent::TouchCancel);
}

void Button::setPressed(bool pressed)
{
    m_pressed = pressed;
    showState();
}

void Button::showState()
{
    const Node* shown = getImage(getState());
    for (Node* image : m_images) {
        if (image)
            image->setVisible(image == shown);
    }
}

} // namespace engine
