#include "ui/controls/MyControlStepper.h"

#include <algorithm>

using namespace engine;

MyControlStepper::MyControlStepper(std::string_view minusPicture, std::string_view plusPicture, float gap)
    : m_minus(MenuItem::create(minusPicture)), m_plus(MenuItem::create(plusPicture))
{
    m_minus->setPosition(-gap / 2, 0);
    m_plus->setPosition(gap / 2, 0);
    m_minus->onTap([this] { step(-1); });
    m_plus->onTap([this] { step(1); });
    addChild(m_minus);
    addChild(m_plus);
    showLimits();
}

void MyControlStepper::setMinimumValue(double value)
{
    m_minimum = value;
    m_maximum = std::max(m_maximum, m_minimum);
    setValue(m_value, false);
}

void MyControlStepper::setMaximumValue(double value)
{
    m_maximum = std::max(value, m_minimum);
    setValue(m_value, false);
}

void MyControlStepper::setValue(double value, bool sendChange)
{
    const double clamped = std::clamp(value, m_minimum, m_maximum);
    const bool changed = clamped != m_value;
    m_value = clamped;
    showLimits();
    if (sendChange && changed)
        sendEvent(ControlEvent::ValueChanged);
}

void MyControlStepper::step(double by) { setValue(m_value + by, true); }

void MyControlStepper::showLimits()
{
    m_minus->setEnabled(m_value > m_minimum);
    m_plus->setEnabled(m_value < m_maximum);
}
