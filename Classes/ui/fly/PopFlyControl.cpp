/*
 * Carries icons through two lists, first as poppers and then as flyers, and reports arrivals. A
 * finished popper passes its position and speed to a new flyer, so the path continues without a
 * jump. The control holds one delegate, so the latest one also hears of icons thrown earlier.
 */
#include "ui/fly/PopFlyControl.h"

using namespace engine;

PopFlyControl::Popper::Popper(Node* batch, const Throw& icon)
    : pop(batch, icon.start, icon.frameName, icon.type, icon.amount), end(icon.end), frameName(icon.frameName)
{
    // This sets a random velocity, so it must come before the throw's own values.
    pop.setForZons();
    pop.throwMode = icon.throwMode;
    pop.rotate = icon.rotate;
    pop.velocity = icon.velocity;
    pop.acceleration = icon.acceleration;
}

void PopFlyControl::genFly(const Throw& icon) { m_poppers.emplace_front(m_batch, icon); }

void PopFlyControl::genFly(Throw icon, CFlyDelegate* delegate)
{
    m_delegate = delegate;
    icon.rotate = false;
    genFly(icon);
}

void PopFlyControl::update()
{
    updatePoppers();
    updateFlyers();
}

void PopFlyControl::updatePoppers()
{
    m_poppers.remove_if([this](const Popper& popper) {
        const PopAndWait& pop = popper.pop;
        if (pop.isDone()) {
            auto& flyer =
                m_flyers.emplace_front(m_batch, pop.getPosition(), popper.end, popper.frameName, pop.type, pop.amount);
            flyer.rotate = pop.rotate;
            flyer.setExSpedd(pop.velocity);
        }
        return pop.isDone();
    });
    for (Popper& popper : m_poppers)
        popper.pop.update();
}

void PopFlyControl::updateFlyers()
{
    m_flyers.remove_if([this](const PopFlyTwoPos& flyer) {
        // The arriving icon is still listed during this call, so isFlyOver() is false even for the
        // last one.
        if (!flyer.isAlive() && m_delegate)
            m_delegate->onFlyOver(flyer.type, flyer.amount);
        return !flyer.isAlive();
    });
    for (PopFlyTwoPos& flyer : m_flyers)
        flyer.update();
}
