/*
 * Supplies what Button leaves open: nine-slice images, a size taken from the normal image while
 * there is none, a zoom while pressed and a pause after a tap. The pause works through isResting,
 * which Control asks before it tracks a touch.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace engine {

namespace {
constexpr float kPressedZoom = 1.06f;
}

ControlButton* ControlButton::create(std::string_view background)
{
    auto* button = engine::create<ControlButton>();
    button->setPicture(background);
    return button;
}

Node* ControlButton::createImage(std::string_view name) const { return NineSliceSprite::create(name); }

void ControlButton::fitToImage(Node& normal)
{
    if (getContentSize() == Size{})
        setContentSize(normal.getContentSize());
}

void ControlButton::layOutImage(Node& image) const
{
    if (dynamic_cast<NineSliceSprite*>(&image))
        image.setContentSize(getContentSize());
    Button::layOutImage(image);
}

float ControlButton::getPressedZoom() const { return m_zoomOnTouch ? kPressedZoom : 1; }

bool ControlButton::isResting() const
{
    if (!m_lastTapFrame)
        return false;
    // Time is counted in frames: at 1/60 s each and a delay of 0.2, a touch 11 frames after the
    // tap (0.183) rests and one after 13 (0.217) counts.
    const auto frames = static_cast<double>(director().getFrameCount() - *m_lastTapFrame);
    return frames * director().getAnimationInterval() < m_touchDelay;
}

void ControlButton::onTouchEnded(const Touch& touch)
{
    if (isFingerOnControl(touch))
        m_lastTapFrame = director().getFrameCount();
    Button::onTouchEnded(touch);
}

} // namespace engine
