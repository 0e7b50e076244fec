/*
 * Tells taps from scrolling: the constructor hooks four handlers to one listener on the tile, and
 * m_touches holds the ids of the touches that are down. The first of them sets the start point,
 * and the last to lift decides whether it was a tap. Straying from the start by the slop, while
 * one touch is down, spoils the tap until all are gone.
 */
#include "casino/lobby/TileTouch.h"

#include "core/CGameConfig.h"

using namespace engine;

namespace {
constexpr float kMoveSlop = 10;
}

TileTouch::TileTouch(Node* tile, Rect area, std::function<void(Vec2)> onTap, bool swallow)
    : m_tile(tile), m_area(area), m_onTap(std::move(onTap))
{
    TouchListener* listener = TouchListener::create();
    listener->setSwallowing(swallow);
    // The handlers capture this, so the object must stay at its address for as long as the
    // listener can call them.
    listener->onBegan = [this](const Touch& touch) { return began(touch); };
    listener->onMoved = [this](const Touch& touch) { moved(touch); };
    listener->onEnded = [this](const Touch& touch) { ended(touch); };
    listener->onCancelled = [this](const Touch& touch) { cancelled(touch); };
    tile->addTouchListener(listener);
}

bool TileTouch::contains(Vec2 worldPoint) const { return m_area.contains(m_tile->convertToNodeSpace(worldPoint)); }

bool TileTouch::began(const Touch& touch)
{
    if (!m_tile->isShown() || !contains(touch.location))
        return false;
    if (m_touches.empty()) {
        m_start = touch.location;
        m_pressed = true;
        m_moved = false;
    }
    m_touches.push_back(touch.id);
    return true;
}

void TileTouch::moved(const Touch& touch)
{
    if (m_touches.size() == 1 && distance(touch.location, m_start) >= CGameConfig::autoLength(kMoveSlop))
        m_moved = true;
}

void TileTouch::ended(const Touch& touch)
{
    forget(touch.id);
    // With two fingers down, lifting one decides nothing yet.
    if (!m_touches.empty())
        return;
    const bool tapped = m_pressed && !m_moved && contains(touch.location);
    // Cleared before the callback runs, so that it finds the gesture finished.
    m_pressed = m_moved = false;
    if (tapped)
        m_onTap(touch.location);
}

void TileTouch::cancelled(const Touch& touch)
{
    forget(touch.id);
    if (m_touches.empty())
        m_pressed = m_moved = false;
}

void TileTouch::forget(int id) { std::erase(m_touches, id); }
