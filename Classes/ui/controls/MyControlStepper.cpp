/*
 * Steps a value between two limits by a minus and a plus sprite. Touches set m_pressedPart, which
 * colours the sprites and tells the repeating update() which way to step. A release over a sprite
 * steps too, so a tap shorter than the repeat delay still counts. Steps of the repeat go through
 * setValueWithSendingEvent(), which keeps the value within the limits, refreshes the colours and
 * sends the event.
 */
#include "ui/controls/MyControlStepper.h"

using namespace engine;

namespace {
constexpr float kRepeatDelay = 0.3f;
constexpr float kRepeatInterval = 0.1f;
constexpr int kSlowTicks = 3;
constexpr int kLastSlowTick = 11;
constexpr float kSignSize = 40;
constexpr Color kWrapSignColour{55, 55, 55};
} // namespace

MyControlStepper* MyControlStepper::create(Sprite* minusSprite, Sprite* plusSprite, float gap)
{
    MyControlStepper* stepper = engine::create<MyControlStepper>();
    // Null unless both sprites are given.
    return stepper->initWithMinusSpriteAndPlusSprite(minusSprite, plusSprite, gap) ? stepper : nullptr;
}

MyControlStepper::~MyControlStepper() { stopAutorepeat(); }

bool MyControlStepper::initWithMinusSpriteAndPlusSprite(Sprite* minusSprite, Sprite* plusSprite, float gap)
{
    if (!minusSprite || !plusSprite)
        return false;
    m_value = 0;
    // With both limits at 0 the value has no room to move until the owner sets others.
    m_minimum = 0;
    m_maximum = 0;
    m_step = 1;
    m_continuous = true;
    m_autorepeat = true;
    m_wraps = false;
    setEnabled(true);

    // Each sprite is anchored at its inner edge, which centres the gap on x = 0.
    // updateLayoutUsingTouchLocation() depends on this, as it tells the sides apart by the sign of
    // x.
    minusSprite->setAnchorPoint({1, 0.5f});
    minusSprite->setPosition({-gap / 2, 0});
    plusSprite->setAnchorPoint({0, 0.5f});
    plusSprite->setPosition({gap / 2, 0});
    setMinusSprite(minusSprite);
    setPlusSprite(plusSprite);

    const auto sign = [](std::string_view text, const Sprite& sprite) {
        Label* label = Label::create(text, "CourierNewPSMT", kSignSize);
        const Size size = sprite.getContentSize();
        const Vec2 anchor = sprite.getAnchorPoint();
        // Goes from the sprite's anchor to its centre. For sprites 60 wide at scale 1, the plus
        // sign moves 0.5 * 60 = 30 to the right of its sprite's position and the minus sign 30 to
        // the left.
        label->setPosition(sprite.getPosition() + Vec2{(0.5f - anchor.x) * size.width * sprite.getScaleX(),
                                                       (0.5f - anchor.y) * size.height * sprite.getScaleY()});
        label->setVisible(false);
        return label;
    };
    setMinusLabel(sign("-", *minusSprite));
    setPlusLabel(sign("+", *plusSprite));
    refreshButtons();
    return true;
}

void MyControlStepper::setMinusSprite(Sprite* sprite)
{
    // The old sprite leaves the tree before its pointer is replaced. Null just takes it away,
    // which refreshButtons() and hits() allow for.
    if (m_minusSprite)
        m_minusSprite->removeFromParent();
    m_minusSprite = sprite;
    if (sprite)
        addChild(sprite);
}

void MyControlStepper::setPlusSprite(Sprite* sprite)
{
    if (m_plusSprite)
        m_plusSprite->removeFromParent();
    m_plusSprite = sprite;
    if (sprite)
        addChild(sprite);
}

void MyControlStepper::setMinusLabel(Label* label)
{
    if (m_minusLabel)
        m_minusLabel->removeFromParent();
    m_minusLabel = label;
    if (label)
        addChild(label);
}

void MyControlStepper::setPlusLabel(Label* label)
{
    if (m_plusLabel)
        m_plusLabel->removeFromParent();
    m_plusLabel = label;
    if (label)
        addChild(label);
}

void MyControlStepper::setMinimumValue(double value)
{
    m_minimum = value;
    // The current value is set again, as it may lie outside the new limit.
    setValue(m_value, false);
}

void MyControlStepper::setMaximumValue(double value)
{
    m_maximum = value;
    setValue(m_value, false);
}

void MyControlStepper::setWraps(bool wraps)
{
    m_wraps = wraps;
    if (wraps) {
        for (Label* label : {m_minusLabel.get(), m_plusLabel.get()})
            if (label)
                label->setColor(kWrapSignColour);
    }
    setValue(m_value, true);
}

void MyControlStepper::setValueWithSendingEvent(double value, bool sendEvent)
{
    // Wrapping goes to the far limit itself and drops the excess: from 0 to 10 in steps of 3, 9 +
    // 3 = 12 becomes 0, or 10 without wrapping.
    if (value < m_minimum)
        value = m_wraps ? m_maximum : m_minimum;
    else if (value > m_maximum)
        value = m_wraps ? m_minimum : m_maximum;
    m_value = value;
    refreshButtons();
    if (sendEvent)
        this->sendEvent(ControlEvent::ValueChanged);
}

void MyControlStepper::refreshButtons()
{
    if (!m_minusSprite || !m_plusSprite)
        return;
    // Grey means either pressed or at the limit. Comparing with == works for a value that went
    // past, because it was assigned the limit itself.
    m_minusSprite->setColor(m_value == m_minimum || m_pressedPart == kPartMinus ? kGrey : kWhite);
    m_plusSprite->setColor(m_value == m_maximum || m_pressedPart == kPartPlus ? kGrey : kWhite);
}

// Touches

bool MyControlStepper::hits(const Sprite* sprite, Vec2 point)
{
    if (!sprite)
        return false;
    // Worked out in the stepper's own coordinates, as the sprites are its children. A sprite of 60
    // by 40 at (-5, 0) with anchor (1, 0.5) has its origin at (-65, -20).
    const Size size{sprite->getContentSize().width * sprite->getScaleX(),
                    sprite->getContentSize().height * sprite->getScaleY()};
    const Vec2 anchor = sprite->getAnchorPoint();
    const Vec2 origin = sprite->getPosition() - Vec2{anchor.x * size.width, anchor.y * size.height};
    return Rect{origin, size}.contains(point);
}

bool MyControlStepper::isTouchMinus(Vec2 point) const { return hits(m_minusSprite, point); }
bool MyControlStepper::isTouchPlus(Vec2 point) const { return hits(m_plusSprite, point); }

bool MyControlStepper::isTouchInside(const Touch& touch) const
{
    const Vec2 point = convertToNodeSpace(touch.location);
    return isTouchMinus(point) || isTouchPlus(point);
}

void MyControlStepper::updateLayoutUsingTouchLocation(Vec2 point)
{
    // At a limit, a touch on the side that leads past it gets no part, so the repeat does not
    // step. The part is chosen only when a touch begins or moves; a finger held still keeps its
    // part while the value changes.
    if (point.x < 0 && m_value > m_minimum)
        m_pressedPart = kPartMinus;
    else if (point.x >= 0 && m_value < m_maximum)
        m_pressedPart = kPartPlus;
    else
        m_pressedPart = kPartNone;
    refreshButtons();
}

bool MyControlStepper::onTouchBegan(const Touch& touch)
{
    if (!isTouchInside(touch) || !isEnabled() || !isVisible())
        return false;
    updateLayoutUsingTouchLocation(convertToNodeSpace(touch.location));
    m_touchInside = true;
    if (m_autorepeat)
        startAutorepeat();
    return true;
}

void MyControlStepper::onTouchMoved(const Touch& touch)
{
    if (isTouchInside(touch)) {
        updateLayoutUsingTouchLocation(convertToNodeSpace(touch.location));
        // The repeat restarts only when the finger comes back in. Restarting on each move would
        // renew the delay, and a moving finger might never get a step.
        if (!m_touchInside) {
            m_touchInside = true;
            if (m_autorepeat)
                startAutorepeat();
        }
        return;
    }
    m_touchInside = false;
    m_pressedPart = kPartNone;
    refreshButtons();
    stopAutorepeat();
}

void MyControlStepper::onTouchEnded(const Touch& touch)
{
    stopAutorepeat();
    // The sprite under the finger decides here, not m_pressedPart, so a release in the gap or
    // outside steps nothing. After a hold, this step comes on top of the repeated ones.
    const Vec2 point = convertToNodeSpace(touch.location);
    if (isTouchMinus(point))
        setValue(m_value - m_step, true);
    else if (isTouchPlus(point))
        setValue(m_value + m_step, true);
    m_pressedPart = kPartNone;
    refreshButtons();
}

// Unlike a release, a cancelled touch does not step the value.
void MyControlStepper::onTouchCancelled()
{
    stopAutorepeat();
    m_touchInside = false;
    m_pressedPart = kPartNone;
    refreshButtons();
}

void MyControlStepper::startAutorepeat()
{
    // The first update raises this to 0, a tick that steps.
    m_autorepeatTicks = -1;
    // Drops a timer that may still be running, so that the new one begins with its full delay.
    unschedule(&MyControlStepper::update);
    schedule(&MyControlStepper::update, Timing(kRepeatInterval, Timing::kForever, kRepeatDelay));
}

void MyControlStepper::stopAutorepeat() { unschedule(&MyControlStepper::update); }

void MyControlStepper::update(float /*seconds*/)
{
    ++m_autorepeatTicks;
    // Up to tick 11 only every third tick steps, namely 0, 3, 6 and 9; from tick 12 on each one
    // does. At 0.1 seconds a tick, a held button goes from a step every 0.3 seconds to one every
    // 0.1.
    if (m_autorepeatTicks % kSlowTicks != 0 && m_autorepeatTicks <= kLastSlowTick)
        return;
    // With m_continuous off, the steps of a hold change the value and the colours without sending
    // an event.
    if (m_pressedPart == kPartMinus)
        setValueWithSendingEvent(m_value - m_step, m_continuous);
    else if (m_pressedPart == kPartPlus)
        setValueWithSendingEvent(m_value + m_step, m_continuous);
}
