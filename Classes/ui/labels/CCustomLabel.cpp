/*
 * Lays out two labels in a row, the second placed by the measured width of the first.
 */
#include "ui/labels/CCustomLabel.h"

#include "core/CGameConfig.h"

using namespace engine;

namespace {
constexpr Size kSize{50, 40};
constexpr float kGap = 1;

void show(Label& label, std::string_view text, Color color, float x)
{
    label.setText(text);
    label.setColor(color);
    label.setAnchorPoint({0, 0});
    label.setPosition(x, 0);
}
} // namespace

CCustomLabel::CCustomLabel() : m_first(Label::create("0", "font24.fnt")), m_second(Label::create("/3", "font24.fnt"))
{
    setContentSize(CGameConfig::autoSize(kSize));
    addChild(m_first);
    addChild(m_second);
}

void CCustomLabel::setlabelInfo(std::string_view text1, Color color1, std::string_view text2, Color color2)
{
    show(*m_first, text1, color1, 0);
    // The first text must be set before its width is read: a width of 12 puts the second at 13.
    show(*m_second, text2, color2, m_first->getContentSize().width + kGap);
}

// This does not move the second text; setlabelInfo() places it by the first one's width at that
// time.
void CCustomLabel::modifyFnt(std::string_view font1, std::string_view font2)
{
    if (!font1.empty())
        m_first->setFont(font1);
    if (!font2.empty())
        m_second->setFont(font2);
}
