/*
 * Keeps the typed text in m_text and shows it through a label, with a thin layer as the caret.
 * Typing and deleting go through edit, which reports a real change; setText alone is silent. Both
 * end in refresh, which shows the text or the placeholder and puts the caret beside it. A tap
 * takes the keyboard focus, and leaving the scene gives it up.
 */
#include "engine/widgets/EditBox.h"

#include "engine/base/Text.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/widgets/Label.h"

namespace engine {

namespace {
constexpr float kPadding = 12;
constexpr float kTextShareOfHeight = 0.55f;
constexpr Color kTextColor = Color::gray(48);
constexpr uint8_t kPlaceholderOpacity = 110;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;

/// The first `limit` characters that can stand on one line.
std::string toOneLine(std::string_view text, size_t limit)
{
    std::string line;
    for (size_t count = 0; !text.empty() && count < limit;) {
        // Code points below the space, such as line breaks and tabs, are dropped and do not count:
        // a, a line break, b and c with a limit of 2 give ab.
        if (const char32_t character = takeCodePoint(text); character >= ' ') {
            appendUtf8(line, character);
            ++count;
        }
    }
    return line;
}
} // namespace

EditBox::EditBox(Size size, std::string_view background)
    : m_label(Label::create({}, {}, size.height * kTextShareOfHeight)), m_caret(LayerColor::create(kBlack, kOpaque))
{
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setCascadeOpacity(true);
    if (!background.empty()) {
        auto* field = NineSliceSprite::create(background);
        field->setContentSize(size);
        field->setPosition(size.center());
        addChild(field);
    }

    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kPadding, size.height / 2);
    // Long text shrinks instead of leaving the field: a width of 200 leaves 176 between the
    // paddings.
    m_label->setFitBox({size.width - 2 * kPadding, size.height});
    addChild(m_label);
    m_caret->setVisible(false);
    addChild(m_caret);
    setTextColor(kTextColor);
    refresh();
}

void EditBox::setText(std::string_view text)
{
    m_text = toOneLine(text, m_maxLength);
    refresh();
}

void EditBox::setPlaceholder(std::string_view text)
{
    m_placeholder = text;
    refresh();
}

void EditBox::setFont(std::string_view font, float size)
{
    m_label->setFont(font);
    m_label->setFontSize(size);
    refresh();
}

void EditBox::setTextColor(Color color)
{
    m_label->setColor(color);
    m_caret->setColor(color);
}

void EditBox::setMaxLength(size_t length)
{
    m_maxLength = length;
    // Cuts a text that is longer than the new limit, without an event.
    setText(m_text);
}

void EditBox::insertText(std::string_view text) { edit(m_text + std::string(text)); }

void EditBox::deleteBackward()
{
    // UTF-8 characters differ in length, so a walk from the front finds where the last one starts.
    // In "aé" that is byte 1, and one byte of three stays. An empty text stays empty and sends
    // nothing.
    size_t lastStart = 0;
    for (std::string_view rest = m_text; !rest.empty(); takeCodePoint(rest))
        lastStart = m_text.size() - rest.size();
    edit(m_text.substr(0, lastStart));
}

void EditBox::onFocusChanged(bool focused)
{
    m_caret->setVisible(focused);
    if (focused)
        schedule("blink", kBlinkSeconds, [this] { m_caret->setVisible(!m_caret->isVisible()); });
    else
        unschedule("blink");
}

void EditBox::onTouchEnded(const Touch& touch)
{
    if (isFingerOnControl(touch))
        keyboard().setFocus(this);
}

void EditBox::onExit()
{
    Control::onExit();
    if (keyboard().getFocus() == this)
        keyboard().setFocus(nullptr);
}

void EditBox::edit(std::string_view text)
{
    const std::string before = m_text;
    setText(text);
    // Typing into a full box changes nothing and so sends nothing.
    if (m_text != before)
        sendEvent(ControlEvent::ValueChanged);
}

void EditBox::refresh()
{
    m_label->setText(m_text.empty() ? m_placeholder : m_text);
    m_label->setOpacity(m_text.empty() ? kPlaceholderOpacity : kOpaque);

    // Measured only now, since the caret takes its height and place from the new text.
    const Rect text = m_label->getBoundingBox();
    m_caret->setContentSize({kCaretWidth, text.size.height});
    m_caret->setPosition(m_text.empty() ? text.left() : text.right(), text.bottom());
}

} // namespace engine
