/*
 * Plays at random: each action answers an open alert, waits, drags or taps. One draw from 0 to 99
 * chooses the action, and every choice comes from the driver's own generator, so the seed decides
 * the sequence of draws.
 */
#include "engine/base/Text.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"

using namespace engine;

namespace drive {

namespace {
// Of a hundred actions; the rest are taps on things that take touches.
constexpr int kWaits = 12;
constexpr int kDrags = 10;
// The shares are laid end to end: a draw of 0 to 11 waits, 12 to 21 drags, 22 to 39 taps anywhere,
// and 40 to 99 taps something touchable.
constexpr int kTapsAnywhere = 18;

constexpr float kLongestWait = 2;
constexpr int kLongestDragFrames = 20;

/// What is in front is what a player would tap, and most of the rest is covered by it.
constexpr int kFrontNodes = 8;

Vec2 pointIn(const Rect& box, Random& chance)
{
    return box.origin + Vec2{chance.uniform(0, box.size.width), chance.uniform(0, box.size.height)};
}

Vec2 pointOnSomethingTouchable(const Rect& window, Random& chance)
{
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [](const Node* node) { return node->getTouchListeners().empty(); });
    if (nodes.empty())
        return pointIn(window, chance);
    const int count = static_cast<int>(nodes.size());
    // Half of the time the choice is among the first eight nodes and otherwise among all of them.
    // This relies on shownNodes() listing the front ones first.
    const int choices = chance.between(0, 1) == 0 ? std::min(count, kFrontNodes) : count;
    return middleOf(*nodes[chance.between(0, choices - 1)]);
}
} // namespace

Problem Driver::monkey(Words arguments)
{
    for (int left = parseInt(arguments[0]); left > 0; --left)
        actAtRandom();
    return std::nullopt;
}

void Driver::actAtRandom()
{
    if (const desktop::Alert* alert = m_session.alert()) {
        // Buttons are numbered from 1, so with two buttons the draw is 1 or 2.
        m_session.answerAlert(m_chance.between(1, static_cast<int>(alert->buttons.size())));
        return m_session.step();
    }
    const Rect window{{}, director().getWindowSize()};
    const int draw = m_chance.between(0, 99);
    if (draw < kWaits) {
        m_session.wait(m_chance.uniform(0, kLongestWait));
    } else if (draw < kWaits + kDrags) {
        // The two points are drawn in statements of their own, because the order in which function
        // arguments are evaluated is left open and would change what a seed gives.
        const Vec2 from = pointOnSomethingTouchable(window, m_chance);
        const Vec2 to = pointIn(window, m_chance);
        drag(from, to, m_chance.between(1, kLongestDragFrames));
    } else if (draw < kWaits + kDrags + kTapsAnywhere) {
        tap(pointIn(window, m_chance));
    } else {
        tap(pointOnSomethingTouchable(window, m_chance));
    }
}

} // namespace drive
