#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"

/// A number between two limits, changed one step at a time by a minus and a plus button, which grey out at the
/// limits. Each change sends `ValueChanged`.
class MyControlStepper : public engine::Control {
public:
    static MyControlStepper* create(std::string_view minusPicture, std::string_view plusPicture, float gap)
    {
        return engine::create<MyControlStepper>(minusPicture, plusPicture, gap);
    }

    MyControlStepper(std::string_view minusPicture, std::string_view plusPicture, float gap);

    void setMinimumValue(double value);
    void setMaximumValue(double value);
    double getMinimumValue() const { return m_minimum; }
    double getMaximumValue() const { return m_maximum; }
    void setValue(double value, bool sendEvent);
    double getValue() const { return m_value; }

    engine::MenuItem* getMinusButton() const { return m_minus; }
    engine::MenuItem* getPlusButton() const { return m_plus; }

protected:
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return false; }

private:
    void step(double by);
    void showLimits();

    engine::Ref<engine::MenuItem> m_minus;
    engine::Ref<engine::MenuItem> m_plus;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_value = 0;
};
