/*
 * Turns a ring of items by moving each one down and putting those that leave the bottom back on
 * top. refresh() takes the items from the delegate, and scrollTo() gives them all one common move
 * that brings the chosen item to the centre. update() wraps them frame by frame until the chosen
 * item's action calls scrollFinish().
 */
#include "ui/widgets/GUISpinView.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr int kTurns = 8;
constexpr float kRunSeconds = 2.5f;
constexpr float kPauseSeconds = 0.2f;
constexpr float kSettleSeconds = 0.2f;
/// The overshoot stays this much short of a whole item.
constexpr int kOvershootMargin = 10;
} // namespace

// The delegate is asked for its items from in here, so it must be ready to make them. Null gives
// an empty drum.
GUISpinView::GUISpinView(Rect rect, float itemHeight, GUISpinViewDelegate* delegate)
    : m_delegate(delegate), m_rect(rect), m_itemHeight(itemHeight)
{
    m_container = Node::create();
    m_container->setAnchorPoint({0.5f, 0.5f});
    m_container->setPosition(rect.origin + Vec2{rect.size.width / 2, rect.size.height / 2});
    addChild(m_container);
    refresh();
}

void GUISpinView::refresh()
{
    m_container->removeAllChildren();
    m_count = m_delegate ? m_delegate->itemsCountForSpinView(this) : 0;
    for (int i = 0; i < m_count; ++i) {
        Node* item = m_delegate->createItemForSpinView(this, i);
        if (!item)
            continue;
        item->setAnchorPoint({0, 0.5f});
        // With five items of 100 in a window of 300, items 0 to 2 lie at 0, -100 and -200, and
        // items 3 and 4 wait at 200 and 100.
        float y = -m_itemHeight * static_cast<float>(i);
        // An item that would start below the window waits above its top instead.
        if (y + m_itemHeight / 2 < -m_rect.size.height / 2)
            y = m_itemHeight * static_cast<float>(m_count - i);
        item->setPosition({0, y});
        m_container->addChild(item, 0, i);
    }
}

void GUISpinView::scrollTo(int index)
{
    m_target = index;
    Node* target = index >= 0 && index < m_count ? m_container->getChildByTag(index) : nullptr;
    if (!target)
        return;
    // Five items of 100 with the target at -200 give 200 - 4000 = -3800. The target would end at
    // -4000, and eight wraps of 500 bring it to 0.
    const float distance = -target->getPosition().y - static_cast<float>(m_count * kTurns) * m_itemHeight;
    // At least 1, since the remainder below cannot be taken by zero. An item of 100 gives 90, so
    // -45 to 44 for a random value that is not negative.
    const int span = std::max(1, static_cast<int>(m_itemHeight) - kOvershootMargin);
    const float overshoot = static_cast<float>(GameUtils::getRandValue() % span - span / 2);
    for (Node* item : m_container->getChildren()) {
        item->stopAllActions();
        std::vector<Action*> steps{easeSineOut(moveBy(kRunSeconds, {0, distance + overshoot})), delay(kPauseSeconds),
                                   moveBy(kSettleSeconds, {0, -overshoot})};
        // One item reports for all, so the delegate hears once. Its extra delay keeps the wrapping
        // on a little after the drum has settled.
        if (item == target)
            steps.insert(steps.end(), {delay(kSettleSeconds), call(this, &GUISpinView::scrollFinish)});
        item->runAction(sequence(steps));
    }
    m_spinning = true;
    scheduleUpdate();
}

void GUISpinView::update(float /*seconds*/) { wrapItems(); }

void GUISpinView::wrapItems()
{
    // A shift by the whole ring keeps the spacing of the items.
    for (Node* item : m_container->getChildren())
        if (item->getPosition().y + m_itemHeight / 2 < -m_rect.size.height / 2)
            item->setPositionY(item->getPosition().y + static_cast<float>(m_count) * m_itemHeight);
}

void GUISpinView::scrollFinish()
{
    // Done before the delegate is told, so that a scrollTo() from within spinFinished() is not
    // switched off again here.
    unscheduleUpdate();
    m_spinning = false;
    if (m_delegate)
        m_delegate->spinFinished(m_target);
}
