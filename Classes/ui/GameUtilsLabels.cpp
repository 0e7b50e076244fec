// Numbers and times on labels.

#include "engine/widgets/Label.h"
#include "ui/GameUtilsUi.h"
#include "ui/labels/CCLabelNumberValueTo.h"

#include <fmt/format.h>

using namespace engine;

namespace GameUtils {

namespace {
// The setters here end in this function, which is where a null label is dropped. With no
// `maxWidth`, the label keeps the scale it had, still subject to `maxScale`.
void show(Label* label, std::string_view text, float maxWidth = 0, float maxScale = 0)
{
    if (!label)
        return;
    // The text goes first, because the width measured below must be that of the new text.
    label->setText(text);
    if (maxWidth > 0)
        label->setScale(maxWidth / std::max(label->getContentSize().width, maxWidth));
    if (maxScale > 0 && label->getScale() > maxScale)
        label->setScale(maxScale);
}
} // namespace

void setIntValueWithLabel(Label* label, int number) { setLongValueWithLabel(label, number); }
void setLongValueWithLabel(Label* label, int64_t number) { show(label, std::to_string(number)); }
void setAddIntValueWithLabel(Label* label, int number) { show(label, fmt::format("+{}", number)); }
void setXIntValueWithLabel(Label* label, int number) { show(label, fmt::format("X{}", number)); }
void setRateValueWithLabel(Label* label, int percent) { show(label, fmt::format("{}%", percent)); }
// Widened before the subtraction, so that the lowest int cannot overflow.
void setPriceValueWithLabel(Label* label, int price) { show(label, fmt::format("${}.99USD", int64_t{price} - 1)); }

int intValueWithLabel(const Label* label) { return label ? strToInt(label->getText()) : 0; }

void setFormatValueWithLabel(Label* label, int64_t value, float maxWidth, bool commas)
{
    setFormatValueWithLabel(label, value, maxWidth, 0, commas);
}

void setFormatValueWithLabel(Label* label, int64_t value, float maxWidth, float maxScale, bool commas)
{
    show(label, commas ? getFormatWithValue(value) : std::to_string(value), maxWidth, maxScale);
}

bool setStrValueWithLabel(Node* node, std::string_view text, float maxWidth)
{
    // A null node or one of another class becomes a null label, which show() ignores.
    auto* label = dynamic_cast<Label*>(node);
    show(label, text, maxWidth);
    return label != nullptr;
}

void setTimeFormatWithLabel(Label* label, int seconds, float maxWidth, float maxScale, int format)
{
    show(label, formatTime(seconds, format), maxWidth, maxScale);
}

void setTimeFormatWithLabel(Label* label, int seconds, float maxWidth, float maxScale)
{
    show(label, formatTimeInWords(seconds), maxWidth, maxScale);
}

void setTimeFormatWithLabel2(Label* label, int seconds, float maxWidth, float maxScale)
{
    setTimeFormatWithLabel(label, seconds, maxWidth, maxScale, kTimeMinutes);
}

void runLabelNumberTo(Label* label, int64_t target, float duration, float maxWidth, bool commas)
{
    if (!label)
        return;
    // Two counts at once would both write the text.
    label->stopAllActions();
    // With no time to count in, the target is shown at once.
    if (duration <= 0) {
        setFormatValueWithLabel(label, target, maxWidth, commas);
        return;
    }
    std::string shown = label->getText();
    // The text is the only record of the starting number, and its commas would get in the way of
    // parsing: "1,234" has to read as 1234.
    std::erase(shown, ',');
    label->runAction(CCLabelNumberValueTo::create(duration, strToLongLong(shown), target, maxWidth, commas));
}

} // namespace GameUtils
