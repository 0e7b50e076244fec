/*
 * Sets the label's text to a number between two values according to the action's progress.
 */
#include "ui/labels/CCLabelNumberValueTo.h"

#include "engine/base/Arithmetic.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "ui/GameUtilsUi.h"

using namespace engine;

CCLabelNumberValueTo::CCLabelNumberValueTo(float duration, int64_t from, int64_t to, float maxWidth, bool commas)
    : Action(duration), m_from(from), m_to(to), m_maxWidth(maxWidth), m_commas(commas)
{
}

void CCLabelNumberValueTo::update(float progress)
{
    const double distance = static_cast<double>(m_to) - static_cast<double>(m_from);
    // From 100 to 200, progress 0.25 shows 125. The last step uses m_to itself, as a double cannot
    // hold every large int64_t exactly.
    const int64_t value = progress == 1 ? m_to : saturatingAdd(m_from, saturate<int64_t>(distance * progress));
    GameUtils::setFormatValueWithLabel(dynamic_cast<Label*>(getTarget()), value, m_maxWidth, m_commas);
}
