/*
 * Notes the node's position in onStart and sets each frame to that position plus a fresh offset,
 * so offsets do not add up and onStop can restore the exact place.
 */
#include "casino/slots/Shake.h"

#include "core/GameUtils.h"
#include "engine/scene/Node.h"

using namespace engine;

Shake* Shake::create(float duration, Vec2 strength) { return engine::create<Shake>(duration, strength); }

void Shake::onStart() { m_start = getTarget()->getPosition(); }

void Shake::update(float /*progress*/)
{
    const auto offset = [](float strength) {
        // Works in hundredths: a strength of 2.5 draws whole numbers within -250 to 250, giving
        // offsets within -2.5 to 2.5. Below 0.01 the range is 0 and the axis stays still.
        const int range = static_cast<int>(strength * 100);
        return range > 0 ? static_cast<float>(GameUtils::getRandValue(-range, range)) / 100 : 0.0f;
    };
    getTarget()->setPosition(m_start + Vec2{offset(m_strength.x), offset(m_strength.y)});
}

void Shake::onStop() { getTarget()->setPosition(m_start); }
