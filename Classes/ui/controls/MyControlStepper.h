#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

/// A number between two limits, changed one step at a time by a minus and a plus sprite, whose own bounds are their
/// hit areas. A held sprite repeats faster and faster; one that cannot step further is grey. Each change sends
/// `ValueChanged`, also a tap at a limit that changes nothing.
class MyControlStepper : public engine::Control {
public:
    enum Part { kPartMinus = 0, kPartPlus = 1, kPartNone = 2 };

    static constexpr engine::Color kGrey{128, 128, 128};

    /// Null without both sprites. Their inner edges stand `gap` apart around the control's origin.
    static MyControlStepper* create(engine::Sprite* minusSprite, engine::Sprite* plusSprite, float gap);
    static MyControlStepper* create(std::string_view minusPicture, std::string_view plusPicture, float gap)
    {
        return create(engine::Sprite::create(minusPicture), engine::Sprite::create(plusPicture), gap);
    }

    ~MyControlStepper() override;

    bool initWithMinusSpriteAndPlusSprite(engine::Sprite* minusSprite, engine::Sprite* plusSprite, float gap);

    void setMinimumValue(double value);
    void setMaximumValue(double value);
    double getMinimumValue() const { return m_minimum; }
    double getMaximumValue() const { return m_maximum; }
    void setValue(double value, bool sendEvent) { setValueWithSendingEvent(value, sendEvent); }
    void setValueWithSendingEvent(double value, bool sendEvent);
    double getValue() const { return m_value; }
    void setStepValue(double step) { m_step = step; }
    double getStepValue() const { return m_step; }
    void setWraps(bool wraps);
    bool getWraps() const { return m_wraps; }
    void setContinuous(bool continuous) { m_continuous = continuous; }
    bool isContinuous() const { return m_continuous; }
    void setAutorepeat(bool autorepeat) { m_autorepeat = autorepeat; }

    void setMinusSprite(engine::Sprite* sprite);
    void setPlusSprite(engine::Sprite* sprite);
    void setMinusLabel(engine::Label* label);
    void setPlusLabel(engine::Label* label);
    engine::Sprite* getMinusSprite() const { return m_minusSprite; }
    engine::Sprite* getPlusSprite() const { return m_plusSprite; }
    engine::Label* getMinusLabel() const { return m_minusLabel; }
    engine::Label* getPlusLabel() const { return m_plusLabel; }

    int getPressedPart() const { return m_pressedPart; }

    /// Each tick of a held button: it steps on ticks 0, 3, 6 and 9, then on every tick from 12.
    void update(float seconds) override;

protected:
    bool isTouchInside(const engine::Touch& touch) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled() override;

private:
    /// In the control's space.
    bool isTouchMinus(engine::Vec2 point) const;
    bool isTouchPlus(engine::Vec2 point) const;
    static bool hits(const engine::Sprite* sprite, engine::Vec2 point);
    void updateLayoutUsingTouchLocation(engine::Vec2 point);
    void startAutorepeat();
    void stopAutorepeat();
    void refreshButtons();

    engine::Ref<engine::Sprite> m_minusSprite;
    engine::Ref<engine::Sprite> m_plusSprite;
    engine::Ref<engine::Label> m_minusLabel;
    engine::Ref<engine::Label> m_plusLabel;
    double m_value = 0;
    bool m_continuous = true;
    bool m_autorepeat = true;
    bool m_wraps = false;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_step = 1;
    bool m_touchInside = false;
    int m_pressedPart = kPartNone;
    int m_autorepeatTicks = 0;
};
